// The host's rules that send a VLAN interface's control traffic to the CPU: ARP, neighbour discovery, router
// solicitations and advertisements, and the traffic of the card's own addresses.
#pragma once

#include <layout.h>

#include <cstdint>

extern "C" {
/// The card's own addresses, as the IP/MPLS rule takes them.
struct hal_ip_address {
    uint32_t ipv4; ///< host byte order
    uint8_t ipv6[16];
};
ASSERT_SIZE(hal_ip_address, 20);
ASSERT_OFFSET(hal_ip_address, ipv6, 4);

/// ARP and neighbour discovery for router MAC `mac` (6 bytes) on VLAN `vid`.
int hal_driver_add_arp_rule(const uint8_t* mac, uint16_t vid);
int hal_driver_add_ndp_rule(const uint8_t* mac, uint16_t vid);

/// Adds (`enable` 1) or removes the rules of the `count` records at `addresses`.
int hal_set_ip_mpls_to_cpu(uint32_t enable, const hal_ip_address* addresses, uint32_t count);

/// Router solicitations and advertisements on VLAN `vid`.
int hal_set_ipv6_rs_rule(uint32_t enable, uint16_t vid);
int hal_set_ipv6_ra_rule(uint32_t enable, uint16_t vid);
}
