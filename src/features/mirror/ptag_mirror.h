// PON-tag mirroring: the traffic of one ONU, one PON or a whole port copied to an uplink, unchanged or wrapped in
// UDP over IPv4 for a collector. A classification rule mirrors the matching frames into an internal loop port,
// which is cross-connected to the destination's bridging nexthop or to a UDP tunnel nexthop. Every mirror set up
// is recorded, so that all can be removed together.
//
// Every operation runs under the driver lock; the list has no lock of its own.
#pragma once

#include "base/host_list.h"
#include "base/terminal.h"
#include "core/model/log_port_table.h"

#include <cstdint>

constexpr int32_t kNoPtag = -1;
constexpr int32_t kAnyVlan = -1;
constexpr int32_t kAllPorts = -1;

struct switch_ptag_mirror_entry {
    uint32_t exist;
    uint32_t type; ///< 0 to the destination unchanged, 1 with an added UDP header
    uint32_t volt_id;
    int32_t ptag; ///< 0 to 0xFFF, or kNoPtag
    uint32_t ptag_mask;
    int32_t vlan; ///< below 0: any
    uint8_t ingress_smac[6];
    int32_t srcport; ///< kAllPorts: every port
    uint32_t src_gports[kMaxPortGports];
    uint32_t dst_gport;
    uint32_t src_port_ingress_scl_id[kMaxPortGports];
    uint32_t src_port_egress_scl_id[kMaxPortGports];
    uint32_t iloop_lport;
    uint32_t iloop_nexthop;
    uint32_t iloop_port_ingress_scl_id;
    uint32_t reserved;
    uint32_t dst_nexthop;
    uint32_t dir; ///< 0 ingress, 1 egress, 2 both
};

/// In the order they were set up. Emptied by the mirroring start-up step.
extern HostList<switch_ptag_mirror_entry> g_switch_ptag_mirror_list;

/// Turns (pon, onu) into a PON tag and mask (an ONU, a PON, or the whole port) and sets the mirror.
int switch_ctc_set_pon_onu_mirror(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t pon, int32_t onu,
                                  int32_t vlan, const uint8_t* ingress_smac, int32_t dstport, uint32_t dir,
                                  uint32_t type, uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip,
                                  uint32_t outer_dip, uint32_t l4srcport, uint32_t l4dstport);

/// Sets up one mirror and records it. 0 without action for a source of the other main card; -4, nothing changed,
/// for a bad vOLT, direction, source or destination, or a null `outer_dmac` with `type` not 0; the code of the
/// VLAN's FID lookup or of a translation, nothing changed; the code of the destination nexthop, the loop port or
/// the rules, with everything undone. A PON-tag source (a slot port with `ptag` 0 to 0xFFF) also has its gports
/// classify the tag into vOLT 8 and the loop port classify it again; failures there are reported only.
int switch_ctc_set_ptag_mirror(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t ptag, uint32_t ptag_mask,
                               int32_t vlan, const uint8_t* ingress_smac, int32_t dstport, uint32_t dir, uint32_t type,
                               uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip, uint32_t outer_dip,
                               uint32_t l4srcport, uint32_t l4dstport);

/// Undoes what one record set up; the caller unlinks it. -4 for a null record.
int switch_ctc_delete_ptag_mirror(uint32_t unit, switch_ptag_mirror_entry* record);
/// Removes every mirror on the list. Always 0.
int switch_ctc_disable_ptag_mirror(uint32_t unit);

/// The mirror rules into the loop gport: one for ingress or egress, two for both. -4 for a source that is neither
/// every port, a slot port nor an uplink; else the rule engine's code, with nothing left installed.
int switch_add_ptag_mirror_acl(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t ptag, uint32_t ptag_mask,
                               int32_t vlan, const uint8_t* ingress_smac, uint32_t dir, uint32_t dst_gport,
                               uint32_t dst_nexthop);
/// Removes the same rules; the first failure's code, every rule tried.
int switch_del_ptag_mirror_acl(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t ptag, uint32_t ptag_mask,
                               int32_t vlan, const uint8_t* ingress_smac, uint32_t dir, uint32_t dst_gport,
                               uint32_t dst_nexthop);

/// An egress SCL entry on `gport` that adds outer VLAN `svlan_add`. -4 for a bad unit or a null output; the
/// id pool's or the SDK's code, with nothing left.
int switch_ctc_add_ptag_port_egress_scl(uint32_t unit, uint16_t gport, uint16_t svlan_add, uint32_t* entry_id);
/// The same entry; the two middle words are not used.
int switch_ctc_add_ptag_port_ingress_scl(uint32_t unit, uint16_t gport, uint32_t unused1, uint32_t unused2,
                                         uint16_t svlan_add, uint32_t* entry_id);

/// Prints one record, or every record in list order, to `vty` or the console. 0.
int switch_ctc_show_ptag_mirror(uint32_t unit, const switch_ptag_mirror_entry* record, Terminal* vty);
int switch_ctc_show_all_ptag_mirror(uint32_t unit, Terminal* vty);
