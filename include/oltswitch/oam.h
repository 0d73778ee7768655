/* BFD sessions and Ethernet CFM / Y.1731 in the chip's OAM engine, the OAM frames the host sends, and the host's
 * handlers of OAM events.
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
    uint32_t dmti;          /* desired minimum transmit interval, low 16 bits */
    uint32_t rmri;          /* required minimum receive interval, low 16 bits */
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

/* A CFM MEP of the host, packed. The single local add writes the SDK's index of its MEP into lmep_index, and
 * each add of a remote MEP writes rmep_index. */
typedef struct __attribute__((packed)) switch_cfm_mep_t {
    uint8_t meptype; /* 0 Y.1731, else 802.1ag */
    uint8_t md_level;
    uint8_t maid[48];
    uint8_t maid_len;
    uint8_t reserved0[16];
    uint8_t interval;
    uint8_t reserved1;
    uint8_t chipID;
    uint16_t mepID;     /* 0: no local MEP */
    uint16_t rmepID;    /* 0: no remote MEP */
    uint16_t lport;     /* a logical port, trunk id or gport, by port_type */
    uint32_t port_type; /* 0 logical port, 1 trunk, else lport is a gport */
    uint16_t vlan;
    uint8_t mac_da[6];
    uint8_t reserved2[6];
    uint32_t lmep_index;
    uint32_t rmep_index;
    uint8_t direction; /* 1 an up MEP */
} switch_cfm_mep_t;

/* One update of a CFM local MEP: types 1 to 22 and 24 with update_value1. */
typedef struct switch_cfm_update_t {
    uint32_t reserved0;
    uint32_t lmep_update_type;
    uint32_t reserved1;
    uint32_t update_value1;
    uint32_t update_value2;
    uint32_t update_value3;
    uint32_t update_value4;
} switch_cfm_update_t;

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
    uint32_t port;    /* the logical port, or the trunk id when is_trunk */
    uint8_t state[4]; /* local state, local diagnostic, remote state, remote diagnostic */
    uint16_t entry_data[2];
} switch_ccm_event_t;

/* The OAM handlers run with their list's lock held, which the registrations take inside the driver lock: a
 * handler must return soon, and must not call any hw_driver_* entry nor register a handler. SWITCH_HANDLED hides
 * the event from the handlers after it. */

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

/* CFM. A logical port without an OAM chip port on this card (the other main card's, or an uplink card's on the
 * standby) gives 0 and changes nothing; a port that is no uplink of this card gives SWITCH_E_PARAM. SWITCH_E_PARAM
 * for a null record or a flag out of range, before anything changes; SWITCH_E_INTERNAL when the chip refuses.
 * A record's port is a logical port (`port_type` 0), a trunk (1) or a chip port (other). */
int hw_driver_cfm_port_enable(int unit, uint32_t lport, uint32_t cfm_dir, uint32_t cfm_enable); /* dir 1 to 3 */
int hw_driver_cfm_port_lm_enable(int unit, uint32_t lport, uint32_t lm_enable);
int hw_driver_cfm_set_bridge_mac(int unit, const uint8_t* cfm_mac);
/* Adds (`addflag` 1) or removes (0) the MAID of `megid_len` bytes, at most 48; type_flag 0 for Y.1731. */
int hw_driver_cfm_set_maid(int unit, uint32_t type_flag, const uint8_t* cfm_megid, uint32_t megid_len, int addflag);
/* Adds the record's local MEP when mepID is not 0, then its remote MEP when rmepID is not 0 (a local MEP that was
 * added stays when the remote one fails). Only rmep_index is written back. */
int hw_driver_set_cfm_oam_para(int unit, switch_cfm_mep_t* cfm_oam);
/* Removes the remote and then the local MEP, stopping at the first refusal. */
int hw_driver_del_cfm_oam_para(int unit, switch_cfm_mep_t* cfm_oam);
int hw_driver_add_cfm_lmep(int unit, switch_cfm_mep_t* cfm_oam);
int hw_driver_del_cfm_lmep(int unit, switch_cfm_mep_t* cfm_oam);
int hw_driver_add_cfm_rmep(int unit, switch_cfm_mep_t* cfm_oam);
int hw_driver_del_cfm_rmep(int unit, switch_cfm_mep_t* cfm_oam);
/* Starts (1) or stops (0) the local MEP's CCMs. */
int hw_driver_cfm_local_mep_ccm_enable(int unit, uint32_t cfm_enable, switch_cfm_mep_t* cfm_oam);
/* Another update type than 1 to 22 or 24 changes nothing and gives 0. */
int hw_driver_cfm_lmep_update(int unit, switch_cfm_mep_t* cfm_oam, const switch_cfm_update_t* update_info);
/* Adds (`addflag` 1) or removes (0) a MIP of VLAN `vid` and level `md_level` on the port's chip port. */
int hw_driver_set_cfm_oam_mip(int unit, uint32_t lport, uint32_t vid, uint32_t md_level, uint32_t gchip,
                              uint32_t addflag);
/* Hands the SDK's MEP-information query `query` to the SDK; always 0, a refusal only traced. */
int hw_driver_oam_get_mep_info(int unit, void* query);
/* Fills the SDK's time record `time` from the SDK's clock; SWITCH_E_INTERNAL for a null `time`. */
int hw_driver_get_systime(int unit, void* time);

/* Non-zero makes the CFM port and loss-measurement enables, the bridge MAC, the MAIDs and the CCM switch address
 * chip `g_api_lchip`. Both 0 at start; the driver never writes them. */
extern uint8_t g_ctcs_api_en;
extern uint8_t g_api_lchip;

/* Sends an Ethernet OAM frame (16 to 9640 bytes, placed whole) to logical port `port` (`port_type` 0), trunk `port`
 * (1) or chip port `port` (any other type). `vlan_flag` 1 marks an up MEP's frame of `vlan`; opcode 47 (DMM) passes
 * `dm_offset` as the time stamp's offset. -1000 shorter, -1001 longer; a logical port without an OAM chip port
 * gives its lookup's result and sends nothing. */
int hw_driver_oam_pkt_send(int unit, int port_type, const uint8_t* data, int length, uint32_t opcode, uint32_t port,
                           uint32_t vlan, uint32_t dm_offset, uint32_t priority, uint32_t vlan_flag);

OLTSWITCH_END_DECLS
