// The stand-in's port isolation: each port's restriction, the bitmaps by source id and single packet kind, and
// reflective bridging.
#pragma once

#include "chip/table.h"

#include <ctc/port_isolation.h>

#include <array>
#include <tuple>

namespace chip {

using IsolationBitmap = std::array<uint32_t, kIsolationBitmapWords>;
/// Whether the source is an isolation id or a gport, the source, one CTC_PORT_ISOLATION_* bit: a source id and a
/// gport of one number are two sources.
using IsolationKey = std::tuple<bool, uint32_t, uint8_t>;
constexpr bool kByIsolationId = true;

/// The five single kinds, which a write of several kinds (or of 0, every kind) goes to one by one.
inline constexpr uint8_t kIsolationKinds[] = {CTC_PORT_ISOLATION_UNKNOWN_UCAST, CTC_PORT_ISOLATION_UNKNOWN_MCAST,
                                              CTC_PORT_ISOLATION_KNOWN_MCAST, CTC_PORT_ISOLATION_BCAST,
                                              CTC_PORT_ISOLATION_KNOWN_UCAST};

inline auto& restrictions = table<uint32_t, ctc_port_restriction_t>("port restrictions");
inline auto& isolations = table<IsolationKey, IsolationBitmap>("isolation bitmaps");
inline auto& reflective_ports = table<uint32_t, bool>("reflective bridging");
inline auto& reflective_nexthops = setting<bool>("nexthop reflective bridging");

} // namespace chip
