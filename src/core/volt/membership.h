// Port VLAN membership on vOLTs: when a logical port joins or leaves a VLAN, every vOLT that the port belongs to
// (or that an uplink lends the VLAN to) gets or loses the port in its FID of that VLAN. The FID is made on the
// first join, with its SCL and flood entries, and announced to the host's bridge; on the master card it is
// released when its last member leaves. A per-vOLT VLAN range can keep a vOLT out of VLANs.
//
// The one-vOLT operations, the walk over a port's VLANs and the queries expect the vOLT lock held; the two walks
// over a port's vOLTs take it themselves, inside the driver lock. The bridge hooks run under both locks.
#pragma once

#include "base/site.h"

#include <cstdint>

/// Joins the VLAN in the port's vOLTs: a slot port in all of them, 1 to 7 and then 0; an uplink in the lowest of
/// 1 to 7 that it belongs to or lends the VLAN to, else 0. Every vOLT is tried; the first failure is returned,
/// except -31994 (the lent VLAN's entry is there already), which counts as joined.
int switch_volt_port_vlan_set(int32_t log_port_id, uint32_t vid);
/// Leaves the VLAN in every vOLT that the port belongs to or lends it to, vOLT 0 first. Always 0.
int switch_volt_port_vlan_del(int32_t log_port_id, uint32_t vid);

/// Joins the VLAN in one vOLT. 0 also when the vOLT's range keeps the VLAN out; -4 for a vOLT above 8, a port
/// outside 0 to 41 or a VLAN above 4095 (beyond the vOLT table); -1 when the port is neither a member nor lends
/// the VLAN to the vOLT or the FID cannot be made; else the failing step's code.
int switch_volt_port_vlan_set_on_volt(uint32_t volt_id, int32_t log_port_id, uint32_t vid);
/// Leaves the VLAN in one vOLT, releasing the FID on the master when its last member leaves, and the sharing entry
/// of a lent VLAN. -4 and -1 as the join; -7 when the VLAN has no FID; else the failing step's code (a FID whose
/// chip state cannot be removed is kept).
int switch_volt_port_vlan_del_on_volt(uint32_t volt_id, int32_t log_port_id, uint32_t vid);
/// Joins the VLAN in every vOLT 0 to 7 that the port is a member of, ascending. 0.
int switch_volt_port_vlan_set_on_all_volt(int32_t log_port_id, uint32_t vid);
/// Leaves every VLAN 1 to 4095 of the vOLT. 0.
int switch_volt_del_on_port(uint32_t volt_id, int32_t log_port_id);

/// Releases the SCL entry through which the uplink lends the VLAN, if it has one, and notes it gone in the VLAN
/// map; the VLAN stays lent. 0, or the SDK's code when the entry cannot be removed, reported in the name of the
/// operation at `site`.
int switch_volt_uplink_share_entry_del(int32_t log_port_id, uint32_t vid, Site site = Site::here());

/// 1 when the port is a member of the FID of (vOLT, VLAN), 0 when not; -18 for a port outside 1 to 41, -7 when the
/// pair has no FID.
int switch_volt_is_port_in_vlan(uint32_t volt_id, uint32_t vid, int32_t log_port_id);
/// 0 when the VLAN is the port's untagged VLAN, else 1; -4 for a VLAN of 0 or below or a port outside 0 to 41.
int switch_volt_port_vlan_tag_flag_get(int32_t log_port_id, int32_t vid);

/// The VLANs that later joins of the vOLT accept (4088 and 4089 always); a maximum of 0, or a minimum above the
/// maximum, accepts all. Unchecked values; -4 for a vOLT outside 0 to 7. No lock.
int switch_volt_set_vlan_range(uint32_t volt_id, uint32_t min, uint32_t max);
int switch_volt_get_vlan_range(uint32_t volt_id, uint32_t* min, uint32_t* max);
