// Fixed rules that bring management and ARP traffic to the CPU. Each is built from its arguments alone, so the
// same arguments install it once and remove it again; the rule list is the only place they are kept. No lock of
// their own: callers hold the driver lock.
#pragma once

#include "base/types.h"

#include <cstdint>

enum switch_manage_ip_type : uint32_t {
    SWITCH_MANAGE_IPV4 = 1, ///< ARP to the address
    SWITCH_MANAGE_IPV6 = 2, ///< IPv6 multicast of the VLAN; the address is not matched
};

/// How the management frames are tagged: untagged, single-tagged or double-tagged in the VLAN.
enum switch_manage_tag : uint32_t {
    SWITCH_MANAGE_UNTAGGED = 0,
    SWITCH_MANAGE_SINGLE_TAG = 1,
    SWITCH_MANAGE_DOUBLE_TAG = 2,
};

// Every operation gives 0, -4 after the argument line (a unit outside 0 to 1 first), or the rule engine's code:
// -7 when the rule to remove is not installed.

/// The management-VLAN rule: trapped to the CPU under reason row 8, metered at 512/512, on every port.
/// `ip_addr` is 4 bytes (IPv4) or 16 (IPv6) in network order.
int switch_ctc_add_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, VlanId vid, uint32_t tag);
int switch_ctc_delete_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, VlanId vid,
                                       uint32_t tag);

/// ARP to destination `mac` in VLAN `vid`, copied to the CPU on every port.
int switch_ctc_add_arp_rule(uint32_t unit, const uint8_t* mac, VlanId vid);
int switch_ctc_delete_arp_rule(uint32_t unit, const uint8_t* mac, VlanId vid);

/// ARP to `mac` and the IPv4 address at `ip_addr`: `op` 1 installs, 0 removes, any other does nothing.
int switch_ctc_set_arp_mac_vlan_rule(uint32_t unit, const uint8_t* mac, const uint8_t* ip_addr, VlanId vid,
                                     uint32_t tag, uint32_t op);

/// ARP of VLAN `vid` on every line-card port, redirected to the CPU.
int switch_ctc_add_slot_vlan_arp_rule(uint32_t unit, VlanId vid);
int switch_ctc_delete_slot_vlan_arp_rule(uint32_t unit, VlanId vid);

/// Self tests: a rule of VLAN `vid` on `port`, copied to the CPU.
int switch_ctc_add_rule_test(uint32_t unit, VlanId vid, int32_t port);
int switch_ctc_del_rule_test(uint32_t unit, VlanId vid, int32_t port);
