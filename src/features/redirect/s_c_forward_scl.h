// S+C forwarding by SCL hash entries of port, S-VLAN and C-VLAN instead of classification rules: the pieces,
// which nothing puts together yet. Such entries belong in the SDK's hash group of two-VLAN keys.
#pragma once

#include <cstdint>

/// The unicast nexthop of `gport`, or the SDK's code.
int switch_ctc_nexthop_get(uint32_t gport);
/// Adds, without installing it, an entry that sends the service entering `gport` to nexthop `nhid`. The SDK's
/// code.
int switch_ctc_scl_nexthop_set(uint32_t group_id, uint32_t entry_id, uint16_t svid, uint16_t cvid, uint32_t gport,
                               uint32_t nhid);
/// The gport's first SCL lookup keys on port and both VLANs, or (del) on nothing. The SDK's code.
int switch_ctc_port_2vlan_scl_key_set(uint32_t gport);
int switch_ctc_port_2vlan_scl_key_del(uint32_t gport);
