// A VNI's life: created with its FID (and, while tunnels are keyed by the local address alone, the interface that
// ends its tunnels), deleted with every interface and ARP rule it has and then its FID. Each takes the vOLT lock
// for its whole work; caller holds the driver lock.
#pragma once

#include <cstdint>

/// Creates the VNI as an ELAN (`type` 0) or an ELINE (1) whose tunnels end at the local endpoint in `outer_vlan`.
/// The inner tag is always kept: `inner_vlan_tag` is only traced. -4 for a unit or type outside 0 to 1; -1 for any
/// later failure, with the interface made here removed (the FID stays bound).
int switch_ctc_create_vxlan_vni(int32_t unit, uint32_t vni, int32_t type, uint32_t outer_vlan, uint32_t inner_vlan_tag);

/// Removes every interface of the VNI (an ARP interface with its ARP rule), then releases its FID. 0, or the
/// release's code: -7 for a VNI without one.
int switch_delete_vxlan_vni(uint32_t unit, uint32_t vni);

/// Deletes every VNI that has a FID, oldest first. Always 0; nothing in the driver calls it.
int switch_delete_vxlan_vni_all(uint32_t unit);
