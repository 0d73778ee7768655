// Tunnel mappings: a vOLT's UNI port, the whole of it or narrowed to an S-VLAN or an S-VLAN and C-VLAN pair,
// mapped into a VNI through a UNI interface. Each takes the vOLT lock for its whole work; caller holds the driver
// lock.
#pragma once

#include <cstdint>

/// Maps logical `port` (1 to 41) of vOLT `volt_id` (0 to 7) into the VNI as mapping `type` (1 the port, 2 with
/// both VLANs, 3 with the S-VLAN; VLANs that the type does not key on are not kept) with every gport of the port,
/// or the `specify`-th only unless g_vxlan_slot_port_specify names one. The new interface's id; -4 for a port or
/// vOLT out of range; else the UNI add's code.
int switch_add_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, int32_t volt_id, int32_t port, uint32_t svlan,
                                    uint32_t svlan_mask, uint32_t cvlan, uint32_t type, uint32_t specify);

/// Removes the mapping's interface, matched by type, port and vOLT and the VLANs its type keys on. -4 for a port or
/// vOLT out of range; 0 when there is no such mapping (warned), or the delete's code.
int switch_delete_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, int32_t volt_id, int32_t port, uint32_t svlan,
                                       uint32_t svlan_mask, uint32_t cvlan, uint32_t type);
