// ARP trapping on the overlay's uplinks. An ARP rule of (uplink port, VNI, outer VLAN, local address) is a
// decapsulating NNI of the VNI marked as an ARP interface, and the port's rule that copies ARP frames entering it
// to the CPU, installed with the port's first ARP interface and removed with its last. No lock of their own: the
// diagnostic commands hold the driver lock, and the VNI delete calls the removal under the vOLT lock.
#pragma once

#include <cstdint>

/// Copies ARP frames entering uplink `port` to the CPU. -4, unreported, for a port that is not an uplink of this
/// card; else the rule engine's code, reported.
int switch_add_vxlan_arp_acl(uint32_t unit, int32_t port);
/// Removes that rule, whatever the port's class. -7 when it is not installed; else the rule engine's code.
int switch_delete_vxlan_arp_acl(uint32_t unit, int32_t port);

/// Copies ARP frames entering any port to the CPU, and stops it. The rule engine's code, warned. Nothing in the
/// driver calls them.
int switch_add_vxlan_global_arp_acl(uint32_t unit);
int switch_delete_vxlan_global_arp_acl(uint32_t unit);

/// Ends the VNI's tunnels that reach uplink `port` in `outer_vlan` at the local address `*outer_dip` (network
/// order), and installs the port's ARP rule with its first ARP interface. -4 for a port that is not an uplink
/// (unreported), a unit outside 0 to 1, a VLAN outside 0 to 4095 or a null address; the rule's code, with nothing
/// made; the interface add's code, with the rule left installed; else 0.
int switch_add_vxlan_arp_rule(int32_t unit, int32_t port, uint32_t vni, int32_t outer_vlan, const uint32_t* outer_dip);
/// Removes the ARP interface with those fields, and the port's ARP rule with the port's last one. The same checks;
/// -7 when there is no such interface; else 0.
int switch_delete_vxlan_arp_rule(int32_t unit, int32_t port, uint32_t vni, int32_t outer_vlan,
                                 const uint32_t* outer_dip);
