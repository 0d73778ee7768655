// The stand-in's chip identity. The SDK takes it from its start-up configuration.
#pragma once

#include "chip/table.h"

#include <cstdint>

namespace chip {

inline auto& gchip_id = setting<uint8_t>("gchip id");

} // namespace chip
