// Each VRF's default route to the CPU. Every caller holds the driver lock.
#pragma once

#include <cstdint>

/// Adds (`enable` non-zero) or removes the default route of `vrf_id` (0 to 63) for `ip_type` 1 (IPv4) or 2 (IPv6).
/// An add also sets the rate `pir` and burst `pbs` of the CPU reason that every VRF's default route shares; a
/// removal leaves them.
int switch_ctc_default_route_set(int unit, uint8_t ip_type, uint16_t vrf_id, uint32_t enable, uint32_t pir,
                                 uint32_t pbs);
