// The classification entries that steer a port's traffic, optionally narrowed to an S-VLAN or an S-VLAN and
// C-VLAN pair, into a FID: an exact-match hash entry keyed by the gport or by a port class, or, for a partial
// S-VLAN mask or a hash conflict, a TCAM entry in a TCAM group of its own; and the egress entry that re-tags a
// slot's frames in PON/ONU mapping. The VXLAN overlay, storm control and mirroring use them. No lock: callers hold the
// driver lock, the overlay also the vOLT lock.
#pragma once

#include "base/site.h"

#include <cstdint>

// Mapping types of an entry: what of the traffic it matches.
constexpr uint32_t kUniSclPort = 1;      ///< the whole port
constexpr uint32_t kUniSclPort2Vlan = 2; ///< port + S-VLAN + C-VLAN
constexpr uint32_t kUniSclPortSvlan = 3; ///< port + S-VLAN

/// Sets the gport's ingress (`dir` 0) or egress (1) SCL lookup for entries of mapping type `type` (1 to 3), keyed
/// by `class_id` when that is not 0. -4 for another direction (reported) or type (not reported); else the SDK's
/// result, reported.
int switch_ctc_set_vxlan_uni_gport_scl_id_type(uint32_t unit, uint32_t gport, uint16_t class_id, uint32_t type,
                                               int32_t dir);

/// Adds and installs an entry of mapping type `type` that gives the matching traffic the FID, logic port, nexthop
/// and VLAN pointer that are not 0, keyed by `class_id` when that is not 0 (the caller has set each gport of the
/// class) and else by `gport`, whose lookup it sets. A type 2 entry with C-VLAN 0 is a type 3 entry that keeps the
/// double-VLAN edit. 0 with `*entry_id` written; -4 for a bad argument; else the failing step's code with nothing
/// left behind.
int switch_ctc_set_vxlan_uni_scl(int32_t unit, uint16_t gport, int32_t svlan, uint32_t svlan_mask, int32_t cvlan,
                                 uint16_t fid, uint16_t logic_port, uint32_t type, uint16_t nexthop_id,
                                 uint16_t class_id, uint16_t vlan_ptr, uint32_t* entry_id);

/// Adds and installs an egress entry that gives frames leaving `gport` in S-VLAN `svlan` the S-VLAN `svlan_add`,
/// and sets the gport's egress lookup for it (whose failure is not the entry's). 0 with `*entry_id` written; -4 for
/// a bad unit or a null `entry_id`; else the failing step's code with nothing left behind. Removed, like the
/// others, by switch_ctc_delete_vxlan_uni_scl.
int switch_ctc_set_vxlan_wqt_egress_scl(int32_t unit, uint16_t gport, uint32_t svlan, uint32_t svlan_add,
                                        uint32_t* entry_id);

/// Uninstalls and removes an entry made by switch_ctc_set_vxlan_uni_scl or switch_ctc_set_vxlan_wqt_egress_scl, frees
/// its id and, for a TCAM entry, destroys its group and frees the group id. The removal's result: on a failure the
/// entry keeps its id.
int switch_ctc_delete_vxlan_uni_scl(uint32_t unit, uint32_t entry_id);

/// The part of the delete that gives back a TCAM entry's own group, for callers that remove the entry themselves.
/// Does nothing for a hash entry or an unknown id.
void switch_ctc_release_vxlan_uni_scl_group(uint32_t entry_id, Site site = Site::here());

/// Replaces an entry's action by FID `fid`, logic port `logic_port` where it is not 0, and the double-VLAN edit
/// when `option` is not 0: an entry of the UNI add moved to another FID. The SDK's result, reported.
int switch_ctc_update_vxlan_uni_scl_fid(uint32_t entry_id, uint16_t fid, uint32_t option, uint16_t logic_port,
                                        Site site = Site::here());
