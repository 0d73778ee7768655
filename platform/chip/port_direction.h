// The stand-in's port properties that have a direction.
#pragma once

#include "chip/table.h"

#include <ctc/port.h>

#include <tuple>

namespace chip {

using PortDirectionKey = std::tuple<uint32_t, ctc_port_property_t, uint8_t>; ///< gport, property, direction

inline auto& port_directions = table<PortDirectionKey, uint32_t>("port direction properties");

} // namespace chip
