// The remote tunnel endpoints of a VNI's flooding group: each is an encapsulating NNI from the local endpoint
// (under key type 2 one that also ends the endpoint's tunnels), found or made on the add and kept on the removal
// while it carries static MACs. Each takes the vOLT lock for its whole work; caller holds the driver lock.
#pragma once

#include <cstdint>

/// Floods the VNI to the endpoint `*outer_dip` (network order) behind `port` (a logical uplink, or a trunk for
/// `port_type` 1) in `outer_vlan` toward `outer_dmac`. -4 for a unit outside 0 to 1, a VLAN outside 0 to 4095, a
/// null address or MAC; the interface add's code; else the join's code, with the interface removed when this call
/// made it.
int switch_vxlan_tunnel_add_nni_bum_entry(int32_t unit, uint32_t port_type, uint16_t port, uint32_t vni,
                                          int32_t outer_vlan, const uint32_t* outer_dip, const uint8_t* outer_dmac);

/// Takes the endpoint out of the VNI's flooding group, matched by type, outer VLAN and addresses, and removes its
/// interface unless it carries static MACs. The same checks; 0 when there is no such endpoint (warned); else the
/// failing step's code.
int switch_ctc_delete_vxlan_tunnel_bum_entry(int32_t unit, uint32_t vni, int32_t outer_vlan, const uint32_t* outer_dip);
