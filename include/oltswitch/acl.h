/* The host's own chip rules: stream QoS rules, ACL ids with entry slots, and the rules that trap management and
 * ARP traffic to the CPU. */
#pragma once

#include <oltswitch/types.h>

#include <stdint.h>

OLTSWITCH_BEGIN_DECLS

/* Logical ports 0 to 58 as the host ACL entry indexes them; only the ports of the card count. */
#define SWITCH_HOST_ACL_PORTS 59

/* Match values of a host ACL entry; the mask block has the same shape. Integers and addresses are in the
 * processor's byte order. */
typedef struct switch_host_acl_field {
    uint8_t srcmac[6];
    uint8_t dstmac[6];
    uint32_t srcip;
    uint32_t dstip;
    uint8_t srcip6[16];
    uint8_t dstip6[16];
    uint16_t vid;
    uint8_t vlan_pri;
    uint16_t ivid;
    uint16_t ethertype;
    uint8_t protocol;
    uint8_t dscp;
    uint16_t l4srcport;
    uint16_t l4dstport;
    uint8_t ttl;
    uint32_t pktres;
    uint32_t label0;
    uint32_t label1;
    uint32_t reserved;
} switch_host_acl_field_t;

/* Bits of `field_bitmap`: which match fields count. */
enum switch_host_acl_field_bit {
    SWITCH_ACL_FIELD_SRCMAC = 0x1,
    SWITCH_ACL_FIELD_DSTMAC = 0x2,
    SWITCH_ACL_FIELD_SRCIP = 0x4,
    SWITCH_ACL_FIELD_DSTIP = 0x8,
    SWITCH_ACL_FIELD_SRCIP6 = 0x10, /* not supported: SWITCH_E_PARAM */
    SWITCH_ACL_FIELD_DSTIP6 = 0x20, /* not supported: SWITCH_E_PARAM */
    SWITCH_ACL_FIELD_VID = 0x40,
    SWITCH_ACL_FIELD_VLAN_PRI = 0x80,
    SWITCH_ACL_FIELD_IVID = 0x100,
    SWITCH_ACL_FIELD_ETHERTYPE = 0x200,
    SWITCH_ACL_FIELD_PROTOCOL = 0x400,
    SWITCH_ACL_FIELD_DSCP = 0x800,
    SWITCH_ACL_FIELD_L4SRCPORT = 0x1000,
    SWITCH_ACL_FIELD_L4DSTPORT = 0x2000,
    SWITCH_ACL_FIELD_TTL = 0x4000,
    SWITCH_ACL_FIELD_PKTRES = 0x8000,
    SWITCH_ACL_FIELD_LABEL0 = 0x10000,
    SWITCH_ACL_FIELD_LABEL1 = 0x20000
};

/* Bits of `action_bitmap`. */
enum switch_host_acl_action_bit {
    SWITCH_ACL_ACTION_DROP = 0x1,
    SWITCH_ACL_ACTION_DROP_YELLOW_RED = 0x2,
    SWITCH_ACL_ACTION_FORWARD = 0x4,
    SWITCH_ACL_ACTION_COPY_TO_CPU = 0x8,
    SWITCH_ACL_ACTION_METER = 0x10,
    SWITCH_ACL_ACTION_NEW_PRIORITY = 0x20,
    SWITCH_ACL_ACTION_MIRROR = 0x40,   /* accepted, and gives no action */
    SWITCH_ACL_ACTION_REDIRECT = 0x80, /* to the one uplink flagged in `redirect_port` */
    SWITCH_ACL_ACTION_CPU_QUEUE = 0x100,
    SWITCH_ACL_ACTION_NEW_DSCP = 0x200,
    SWITCH_ACL_ACTION_NEW_OUTER_VLAN = 0x400, /* only alone */
    SWITCH_ACL_ACTION_ADD_OUTER_VLAN = 0x800, /* only alone */
    SWITCH_ACL_ACTION_REDIRECT_PBMP = 0x1000  /* not supported */
};

/* One entry of a host ACL id: frames entering a flagged `acl_port` that match get the actions. */
typedef struct switch_host_acl_entry {
    int32_t acl_pri;
    uint32_t acl_port[SWITCH_HOST_ACL_PORTS];
    uint32_t field_bitmap;
    switch_host_acl_field_t value;
    switch_host_acl_field_t mask;
    uint32_t action_bitmap;
    uint32_t flow_meter_commit;
    uint32_t flow_meter_burst;
    uint32_t vlan_pri;
    int32_t mirror_port;
    uint32_t redirect_port[SWITCH_HOST_ACL_PORTS];
    uint32_t cpu_cosq; /* a CPU reason row, 0 to 11 */
    uint32_t new_dscp;
    uint16_t new_vlan;
} switch_host_acl_entry_t;

/* Registers a host module with `acl_num` empty entry slots and returns its ACL id: 0 for the first, then 1, 2 and
 * so on. SWITCH_E_PARAM for a null name or a negative count, SWITCH_E_MEMORY without memory. */
int hw_driver_register_acl_id(const char* module_name, int32_t acl_num);
/* Installs `acl_entry` in slot `eid` of ACL id `aid`. SWITCH_E_NOT_FOUND for an id that is not registered,
 * SWITCH_E_PARAM for a slot outside the id's or an entry the chip cannot hold, SWITCH_E_EXISTS for a slot in use. */
int hw_driver_add_acl_entry(uint32_t unit, uint32_t aid, int32_t eid, const switch_host_acl_entry_t* acl_entry);
/* Removes the rule of slot `eid` of ACL id `aid`, and frees every slot that held it. SWITCH_E_NOT_FOUND for an id
 * that is not registered or an empty slot. */
int hw_driver_delete_acl_entry(uint32_t unit, uint32_t aid, int32_t eid);

/* Stream QoS rules. A stream is three packed buffers: its match items, its actions and the logical ports it is
 * bound to; `option` is the rule's priority. One stream with several DSCP alternatives is one rule for each. The
 * lengths are the buffers' sizes in bytes; 0 leaves a buffer unchecked. */
int hw_driver_set_stream_qos_item(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                  const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                  uint32_t buf_bind_len, uint32_t option);
/* Removes every rule that the stream was installed as. */
int hw_driver_delete_qos_item_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream,
                                        uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                                        const void* buf_bind, uint32_t buf_bind_len, uint32_t option);
/* Removes the stream rule with chip entry id `entry`, on all the ports it is bound to; `port` is not used. */
int hw_driver_delete_qos_item_by_entry(uint32_t unit, uint32_t entry);
int hw_driver_delete_qos_item_by_entry_port(uint32_t unit, uint32_t entry, int32_t port);
/* The entry id, or the statistics id, of the stream's first rule. SWITCH_E_NOT_FOUND when it is not installed. */
int hw_driver_lookup_entry_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                     const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                     uint32_t buf_bind_len, uint32_t* entry);
int hw_driver_lookup_stat_id_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                       const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                       uint32_t buf_bind_len, uint32_t* stat_id);
/* The statistics id of the rule with entry id `entry`, whoever installed it: a positive id, SWITCH_E_PARAM when
 * it counts nothing, SWITCH_E_NOT_FOUND when there is no such rule. */
int hw_driver_get_stat_id_by_entry(uint32_t unit, uint32_t entry);

/* Trap rules. `ip_type` 1 traps ARP to the IPv4 address at `ip_addr`, 2 the IPv6 multicast of the VLAN; `tag` 0
 * untagged, 1 single-tagged, 2 double-tagged in `vid`. Addresses are in network byte order. */
int hw_driver_add_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, uint32_t vid, uint32_t tag);
int hw_driver_delete_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, uint32_t vid,
                                      uint32_t tag);
/* `op` 1 adds, 0 removes the rule that traps ARP to `mac` and the IPv4 address in `vid`; any other `op` does
 * nothing. */
int hw_driver_set_arp_mac_vlan_rule(uint32_t unit, const uint8_t* mac, const uint8_t* ip_addr, uint32_t vid,
                                    uint32_t tag, uint32_t op);
/* Copies ARP to `mac` in `vid` to the CPU. */
int hw_driver_add_arp_rule(uint32_t unit, const uint8_t* mac, uint32_t vid);
int hw_driver_delete_arp_rule(uint32_t unit, const uint8_t* mac, uint32_t vid);
/* Redirects ARP of `vid` arriving on any line-card port to the CPU. */
int hw_driver_add_slot_vlan_arp_rule(uint32_t unit, uint32_t vid);
int hw_driver_delete_slot_vlan_arp_rule(uint32_t unit, uint32_t vid);

/* Protocol-to-CPU controls that this driver does not offer: each does nothing and takes no lock. The goose rules,
 * the unknown-unicast redirect and the OLT's own interflow answer 0; the OSPF and DHCP controls SWITCH_E_UNAVAIL. */
int hw_driver_add_goose_rule(uint32_t unit, uint32_t word1, uint32_t word2);
int hw_driver_delete_goose_rule(uint32_t unit, uint32_t word1, uint32_t word2);
int hw_driver_set_ospf_to_cpu(uint32_t unit, uint32_t enable);
int hw_driver_set_dhcp_to_cpu(uint32_t unit, uint32_t enable);
int hw_driver_set_voip_dhcp_to_cpu(uint32_t unit, uint32_t word1, uint32_t word2, uint32_t word3);
int hw_driver_delete_unknown_redirect(uint32_t unit);
int hw_driver_set_olt_self_interflow(uint32_t unit, uint32_t enable);

OLTSWITCH_END_DECLS
