// VLAN filtering on the gports of a logical port. No lock of its own: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Filters frames of VLANs the gport is not in: `dir` 0 ingress, 1 egress, 2 both; `enable` 0 or 1. -4 for a
/// value out of range; the translation's or the first SDK failure's code.
int switch_ctc_set_port_vlan_filter(int32_t port, uint32_t dir, uint32_t enable);
