/* Counters: the MAC counters of logical ports, and the counting rules of VLANs, port VLANs and multicast groups
 * in a VLAN. Counters are 64-bit. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* The MAC counters of a logical port, summed over its chip ports. Discards, fragments, jabber, collisions and
 * the reserved word are not counted and read 0; CRCErrors counts as InErrors does. */
typedef struct switch_port_stat {
    uint64_t InBytes;
    uint64_t InPkts;
    uint64_t InUnicastPkts;
    uint64_t InBroadcastPkts;
    uint64_t InMulticastPkts;
    uint64_t OutBytes;
    uint64_t OutPkts;
    uint64_t OutUnicastPkts;
    uint64_t OutBroadcastPkts;
    uint64_t OutMulticastPkts;
    uint64_t In64Pkts;
    uint64_t In65_127Pkts;
    uint64_t In128_255Pkts;
    uint64_t In256_511Pkts;
    uint64_t In512_1023Pkts;
    uint64_t In1024_1518Pkts;
    uint64_t Out64Pkts;
    uint64_t Out65_127Pkts;
    uint64_t Out128_255Pkts;
    uint64_t Out256_511Pkts;
    uint64_t Out512_1023Pkts;
    uint64_t Out1024_1518Pkts;
    uint64_t InDiscards;
    uint64_t InErrors;
    uint64_t InUndersize;
    uint64_t InOversize;
    uint64_t InPause;
    uint64_t OutDiscards;
    uint64_t OutErrors;
    uint64_t OutUndersize;
    uint64_t OutOversize;
    uint64_t OutPause;
    uint64_t CRCErrors;
    uint64_t Fragments;
    uint64_t Jabber;
    uint64_t Collision;
    uint64_t InMulticastBytes;
    uint64_t reserved;
} switch_port_stat_t;

/* The counters of a port-VLAN rule or of a statistics id: bytes first. */
typedef struct switch_stat_counter {
    uint64_t bytes;
    uint64_t packets;
} switch_stat_counter_t;

/* The counters of a multicast group in a VLAN: packets first, the reverse of switch_stat_counter_t. */
typedef struct switch_mcast_vlan_stat {
    uint64_t packets;
    uint64_t bytes;
} switch_mcast_vlan_stat_t;

/* Fills `portStat` with the counters of logical port `port`; `word` is not used. A port above 41 or of the other
 * main card gives 0 and leaves the record as it was; SWITCH_E_PARAM for port 0 or a null record, SWITCH_E_PORT
 * (not reported) for a port without chip ports. A chip port that cannot be read adds nothing. */
int hw_driver_get_port_stat(uint32_t unit, uint32_t port, switch_port_stat_t* portStat, uint32_t word);

/* Clears the MAC counters of every chip port of logical port `port`. Ports are taken as by the read. */
int hw_driver_clear_port_stat(uint32_t unit, uint32_t port);

/* `enable` non-zero counts VLAN `vid` (0 to 4095) upstream, as it enters from the line cards, and downstream, as
 * it enters from the uplinks, each with a statistics id of its own; 0 stops counting it. Counting a VLAN that is
 * counted already changes nothing. */
int hw_driver_set_vlan_statis(uint32_t unit, uint32_t vid, uint32_t enable);

/* The VLAN's counters. SWITCH_E_NOT_FOUND when the VLAN is not counted (the upstream cells are written when only
 * the downstream rule is missing), SWITCH_E_PARAM for a null cell. */
int hw_driver_get_vlan_statis(uint32_t unit, uint32_t vid, uint64_t* upPkts, uint64_t* upBytes, uint64_t* downPkts,
                              uint64_t* downBytes);

/* Counts the IPv4 multicast group `ip` (host byte order, 224.0.0.0 to 239.255.255.255) in VLAN `vid` (1 to
 * 4095) as it enters from the uplinks. At most 16 pairs are counted: the seventeenth gives SWITCH_E_INTERNAL. A
 * pair that is counted already gives 0 and changes nothing. */
int hw_driver_enable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid);

/* The pair's counters. SWITCH_E_NOT_FOUND when the pair is not counted. */
int hw_driver_get_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid, switch_mcast_vlan_stat_t* stat);

/* Stops counting the pair and frees its statistics id. SWITCH_E_NOT_FOUND when the pair is not counted. */
int hw_driver_disable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid);

/* Counts VLAN `vid` as it enters (rx) or leaves (tx) logical port `port`, which must lie between the first
 * line-card port and the last uplink-card port of this card; SWITCH_E_PORT otherwise, reported by the port
 * check alone. */
int hw_driver_rx_stat_on_port_vlan_enable(uint32_t port, uint32_t vid);
int hw_driver_tx_stat_on_port_vlan_enable(uint32_t port, uint32_t vid);

/* Stops counting; SWITCH_E_NOT_FOUND when the pair is not counted. */
int hw_driver_rx_stat_on_port_vlan_disable(uint32_t port, uint32_t vid);
int hw_driver_tx_stat_on_port_vlan_disable(uint32_t port, uint32_t vid);

/* The pair's counters; SWITCH_E_NOT_FOUND when the pair is not counted, SWITCH_E_PARAM for a null record. */
int hw_driver_rx_stat_on_port_vlan_get(uint32_t port, uint32_t vid, switch_stat_counter_t* stat);
int hw_driver_tx_stat_on_port_vlan_get(uint32_t port, uint32_t vid, switch_stat_counter_t* stat);

/* The counters of any statistics id that the driver handed out; the chip's code for an id it does not know. */
int hw_driver_get_stat_by_stat_id(uint32_t stat_id, switch_stat_counter_t* stat);

/* Kept for hosts that call them: they do nothing, write nothing, take no lock and give 0. */
int hw_driver_add_stat(uint32_t word1, uint32_t word2, uint32_t word3, uint32_t word4);
int hw_driver_get_stat(uint32_t word1, uint32_t word2, uint32_t word3);
int hw_driver_delete_stat(uint32_t word1, uint32_t word2);

OLTSWITCH_END_DECLS
