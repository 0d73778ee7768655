/* BFD sessions in the chip's OAM engine, the Ethernet OAM frames the host sends, and the host's handlers of OAM
 * events.
 *
 * Every entry takes the driver lock. The handlers run on an SDK thread with their list's lock held: a handler must
 * call no hw_driver_* entry, since a registration waiting for the list's lock under the driver lock would then
 * deadlock with it. Handlers cannot be removed; a handler that returns SWITCH_HANDLED ends the walk of its list. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* A BFD MEP of the host. `mep_type` 3 is IP BFD, 4 MPLS BFD. */
typedef struct switch_bfd_mep_t {
    uint32_t mep_type;
    uint32_t bfd_subtype; /* MPLS: 0 an LSP found by its FTN prefix, 1 to 3 a pseudowire found by mpls_in_label */
    int32_t port_type;    /* 0 to 2 */
    uint32_t out_port;
    uint32_t subport;
    uint8_t mac[6];
    uint16_t out_vid; /* 0 to 4095 */
    uint32_t ip_type; /* 1 IPv4, 2 IPv6 */
    uint8_t ipsa[16]; /* network order, IPv4 in the first four bytes */
    uint8_t ipda[16];
    uint32_t my_disc; /* the session's key */
    uint32_t your_disc;
    uint32_t dmti; /* desired minimum transmit interval, low 16 bits */
    uint32_t rmri; /* required minimum receive interval, low 16 bits */
    uint8_t detection_type; /* IP BFD: 0 single hop */
    uint8_t local_diag;
    uint8_t local_state;
    uint8_t local_dm;
    uint16_t bfd_src_port;
    uint8_t ttl;
    uint32_t nhid; /* written by the local-MEP add of MPLS BFD */
    uint32_t mep_index;
    uint8_t ftn_ip_type; /* LSP: the prefix's family, 1 IPv4, 2 IPv6 */
    uint8_t ftn_mask_len;
    uint8_t reserved[2];
    uint8_t ftn_ip[16];
    uint32_t mpls_in_label;
    uint8_t tx_cos_exp;
} switch_bfd_mep_t;

/* One update of a BFD MEP; the update types are the SDK's. */
typedef struct switch_bfd_update_t {
    uint32_t mep_type;
    uint32_t my_disc;
    uint32_t lmep_update_type;
    uint32_t rmep_update_type;
    uint32_t update_value1;
    uint32_t update_value2;
    uint32_t update_value3;
    uint32_t update_value4;
} switch_bfd_update_t;

/* A CCM event, valid during the handler's call. */
typedef struct switch_ccm_event_t {
    uint8_t maid[48];
    uint16_t lmep;
    uint16_t rmep;
    uint8_t is_remote;
    uint32_t def; /* 0 error, 1 first frame, 2 connected, 3 loss of continuity, 4 CCM off, 5 unexpected period,
                     6 unexpected MEP, 7 unexpected level, 8 unexpected MAID */
    uint16_t vlan_id;
    uint16_t cvlan_id;
    uint8_t md_level;
    uint32_t port; /* the logical port, or the trunk id when is_trunk */
    uint8_t state[4]; /* local state, local diagnostic, remote state, remote diagnostic */
    uint16_t entry_data[2];
} switch_ccm_event_t;

/* Called on the SDK's event thread for each BFD state change. */
typedef int (*switch_bfd_handler_fn)(uint32_t my_disc, uint8_t local_state, uint8_t local_diag);
/* Called on the SDK's event thread for each CCM event; `is_trunk` 1 when report->port is a trunk id. */
typedef int (*switch_ccm_handler_fn)(switch_ccm_event_t* report, int is_trunk);
/* An OAM frame to the CPU: the 116-byte receive information, the frame after the CPU header and its length. The
 * driver keeps these handlers but delivers no OAM frames to them. */
typedef int (*switch_oam_pkt_handler_fn)(void* rx_info, uint8_t* frame, int length, int is_trunk);

/* Each appends `func` to its list: SWITCH_E_EXISTS when it is there, SWITCH_E_PARAM for a unit other than 0 or 1 or
 * a null `func`, SWITCH_E_MEMORY. */
int hw_driver_register_bfd_handler(int unit, switch_bfd_handler_fn func);
int hw_driver_register_ccm_handler(int unit, switch_ccm_handler_fn func);
int hw_driver_register_oam_pkt_to_cpu_handler(int unit, switch_oam_pkt_handler_fn func);

/* BFD. SWITCH_E_PARAM for a unit other than 0 or 1, a null record, or (local MEP) out_vid above 4095, port_type
 * outside 0 to 2 or ip_type other than 1 or 2; SWITCH_E_UNAVAIL for a mep_type other than 3 or 4; the chip's code.
 * The local add of MPLS BFD writes the LSP's or pseudowire's nexthop into nhid; SWITCH_E_INTERNAL when there is
 * none. An update of type 0 changes nothing. */
int hw_driver_bfd_lmep_add(int unit, switch_bfd_mep_t* p_bfd_lmep);
int hw_driver_bfd_lmep_del(int unit, switch_bfd_mep_t* p_bfd_lmep);
int hw_driver_bfd_lmep_update(int unit, switch_bfd_update_t* p_update_info);
int hw_driver_bfd_rmep_add(int unit, switch_bfd_mep_t* p_bfd_rmep);
int hw_driver_bfd_rmep_del(int unit, switch_bfd_mep_t* p_bfd_rmep);
int hw_driver_bfd_rmep_update(int unit, switch_bfd_update_t* p_update_info);
/* Writes the session's remote discriminator. SWITCH_E_PARAM for a null `your_disc`; the chip's code. */
int hw_driver_bfd_get_remote_disc(int unit, uint32_t mep_type, uint32_t my_disc, uint32_t* your_disc);

/* Sends an Ethernet OAM frame (16 to 9640 bytes, placed whole) to logical port `port` (`port_type` 0), trunk `port`
 * (1) or chip port `port` (any other type). `vlan_flag` 1 marks an up MEP's frame of `vlan`; opcode 47 (DMM) passes
 * `dm_offset` as the time stamp's offset. -1000 shorter, -1001 longer; a logical port without an OAM chip port
 * gives its lookup's result and sends nothing. */
int hw_driver_oam_pkt_send(int unit, int port_type, const uint8_t* data, int length, uint32_t opcode, uint32_t port,
                           uint32_t vlan, uint32_t dm_offset, uint32_t priority, uint32_t vlan_flag);

OLTSWITCH_END_DECLS
