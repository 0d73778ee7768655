// The flooding (BUM) group of a VNI: the default entry of its FID, which an NNI joins with its IP-tunnel
// nexthop and a UNI on a line-card slot port with each of its gports (by its nexthop where it has one). Each
// interface is marked while it is a member. No lock: callers hold the vOLT lock.
#pragma once

#include "features/vxlan/records.h"

#include <cstdint>

/// Adds the interface's members to the FID's flood entry and marks it. -4 for an unknown interface kind; else the
/// first refusal of the SDK other than "exists", with the members that joined kept.
int switch_ctc_vxlan_fid_flood_default_entry_add_member(uint32_t unit, uint16_t fid, switch_vxlan_interface* intf);

/// switch_ctc_vxlan_fid_flood_default_entry_add_member for the VNI's FID (bound on first use) and the interface
/// with that id. The lookups' codes, reported, or the join's.
int switch_vxlan_tunnel_add_bum_entry(uint32_t unit, uint32_t vni, uint32_t vxlan_interface_id);

/// Takes a marked interface out of the VNI's flood entry: each of its nexthops, and each of its gports that no
/// other member UNI of the VNI floods through. 0 once the FID and the interface are found, whatever the SDK said.
int switch_vxlan_tunnel_remove_bum_entry(uint32_t unit, uint32_t vni, uint32_t vxlan_interface_id);
