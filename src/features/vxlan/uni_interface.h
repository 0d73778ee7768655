// The UNI add: user traffic of one logical port, optionally narrowed to an S-VLAN or an S-VLAN and C-VLAN pair,
// classified into a VNI's FID, given a way back out to the port, and flooded to. Either one class entry for all of
// the port's gports (no logic ports, inner tag kept) or, per gport, a logic port, an entry and a destination for
// the logic port. No lock: caller holds the vOLT lock.
#pragma once

#include "features/vxlan/records.h"

#include <cstdint>
#include <span>

/// The class that names the port's gports in a class-mode mapping: port x (vOLT + 1) + 100, cut to 16 bits.
uint16_t switch_vxlan_uni_class_of(uint32_t port, uint32_t volt_id);

/// Maps the port into the VNI (bound on first use), with all of the port's gports (`specify` 0) or only the
/// `specify`-th, and gives the new interface's id. -4 for a bad unit, a null description or a selector beyond the
/// gports; a port translation's code before anything is made; else the failing step's code with what this call
/// made in the chip undone (-14 without interface ids, -2 without memory). Flooding, S-VLAN membership and storm
/// settings cannot fail it.
int switch_add_vxlan_uni_interface(int32_t unit, uint32_t vni, const vxlan_uni_interface* desc, uint16_t specify);

/// Removes what a UNI add made: its class entries, then each gport's nexthop, giving its id back, and logic port.
/// A slot that holds 0 was never made.
void delete_vxlan_uni_parts(uint32_t unit, std::span<const uint32_t, VXLAN_INTF_MAX_GPORT> scl_entry_ids,
                            std::span<const uint32_t, VXLAN_INTF_MAX_GPORT> nexthop_ids,
                            std::span<const uint32_t, VXLAN_INTF_MAX_GPORT> logic_ports);
/// Removes one gport's nexthop, giving its id back, and releases its logic port; a 0 was never made.
void delete_vxlan_uni_gport_parts(uint32_t unit, uint32_t nexthop_id, uint32_t logic_port);
