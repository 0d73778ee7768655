// The stand-in's loopback paths: internal-loopback nexthops and the ports that cross-connect to a nexthop.
#pragma once

#include "chip/table.h"

#include <cstdint>

namespace chip {

/// By nexthop id: the internal local port that it loops through.
inline auto& iloop_nexthops = table<uint32_t, uint16_t>("iloop nexthops");
/// By gport: the nexthop that takes all that the port receives.
inline auto& cross_connects = table<uint32_t, uint32_t>("cross-connects");

constexpr uint32_t kNoCrossConnect = 0xFFFFFFFF;

} // namespace chip
