// Static MACs in a VNI's FID: behind a local interface, or behind a remote endpoint reached through the IP-tunnel
// nexthop of an encapsulating NNI, which the add makes on demand and marks as carrying static MACs.
#pragma once

#include <cstdint>

/// Adds `mac` to the VNI's FID (bound on first use) behind the interface: an NNI's first nexthop or a UNI's first
/// gport. Takes no lock: caller holds the vOLT lock. -4 for a null MAC; the lookups' or the SDK's code.
int switch_add_vxlan_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni, uint32_t vxlan_interface_id);

/// Removes (`mac`, FID of the VNI) from the FDB under the vOLT lock; a VNI without a FID is bound to one first.
/// -4 for a null MAC, the binding's code, else the SDK's result.
int switch_delete_vxlan_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni);

/// Adds `mac` to the VNI's FID behind the remote endpoint `outer_dip` (network order) reached from `outer_sip` on
/// `port` (a logical port, or a trunk for `port_type` 1) in `outer_vlan` toward `outer_dmac`, carrying `pkt_vni`;
/// the NNI of that tunnel is found or made. Under key type 2 it does nothing. Takes the vOLT lock. -4 for a bad
/// argument; the failing step's code.
int switch_add_vxlan_nni_static_mac(int32_t unit, const uint8_t* mac, int32_t port_type, uint16_t port, uint32_t vni,
                                    uint32_t pkt_vni, int32_t outer_vlan, const uint32_t* outer_sip,
                                    const uint32_t* outer_dip, const uint8_t* outer_dmac);

/// switch_delete_vxlan_static_mac, except under key type 2; always 0. The NNI and its mark stay.
int switch_delete_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni);
