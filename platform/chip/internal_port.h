// The stand-in's internal local ports, 174 to 255 on each chip: the driver numbers 48 to 173 and 304 to 501 itself.
#pragma once

#include "chip/id_pool.h"
#include "chip/table.h"

#include <cstdint>

namespace chip {

constexpr uint32_t kFirstInternalPort = 174;
constexpr uint32_t kInternalPortCount = 82;

/// By global chip id, made at the first allocation on that chip.
inline auto& internal_ports = table<uint8_t, IdPool>("internal ports");

} // namespace chip
