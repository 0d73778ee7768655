// The member gports of L2 multicast addresses, named by vOLT VLAN. The first member creates the address, the last
// one to leave deletes it. Callers hold the driver lock; each operation takes the multicast table lock for its
// whole body and the vOLT lock around its FID lookup.
#pragma once

#include "base/site.h"
#include "base/types.h"

#include <oltswitch/multicast.h>

#include <cstdint>

/// Adds the member to (mac, FID of the vOLT VLAN), creating the address with a new group id. The group id; -4 for a
/// null mac or member; -1 for a MAC without the group bit, a port_type other than 1, a vOLT VLAN without FID (any
/// vOLT or VLAN out of range among them) or an address that cannot be created; -6 when the group has 84 members,
/// this one among them or not; else the SDK's code, and an address that this call created is gone again.
int switch_ctc_add_mcast_port(VoltId volt_id, int32_t unit, const uint8_t* mac, uint16_t vid, const port_info* member);

/// As switch_ctc_add_mcast_port; an address that it creates takes `group_id`, reserved first (-1 when the pool
/// refuses it). An existing address keeps its id.
int switch_ctc_add_mcast_port_with_groupid(VoltId volt_id, int32_t unit, const uint8_t* mac, uint16_t vid,
                                           const port_info* member, uint32_t group_id);

/// Takes the member out. 1 when the address then had no member and was deleted, else 0; the add's failures, the
/// SDK's code, or the address delete's code.
int switch_ctc_remove_mcast_port(VoltId volt_id, int32_t unit, const uint8_t* mac, uint16_t vid,
                                 const port_info* member);

/// The FID of (volt_id, vid) under the vOLT lock, which it takes; -1, reported in the name of `site`, when the VLAN
/// has none.
int mcast_vlan_fid(VoltId volt_id, uint16_t vid, Fid* fid, Site site = Site::here());
