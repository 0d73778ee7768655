// NNI interfaces given field by field, addresses in host order, for the diagnostic commands. No lock of their own:
// the commands hold the driver lock.
#pragma once

#include <cstdint>

/// Adds an NNI of the VNI with flags 0: 0, -4 for a null MAC, or the interface add's code.
int switch_add_vxlan_nni_interface_by_detail(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t vni,
                                             uint32_t pkt_vni, uint32_t outer_vlan, uint32_t outer_sip,
                                             uint32_t outer_dip, const uint8_t* outer_dmac, uint32_t type);

/// Removes the NNI of the VNI that matches every field. -4 for a null MAC; -7 when there is none; else the delete's
/// code.
int switch_delete_vxlan_nni_interface_by_detail(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t vni,
                                                uint32_t pkt_vni, uint32_t outer_vlan, uint32_t outer_sip,
                                                uint32_t outer_dip, const uint8_t* outer_dmac, uint32_t type);
