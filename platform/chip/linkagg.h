// The stand-in's channel groups: their members in the order of addition. Trunks are a name space apart.
#pragma once

#include "chip/table.h"

#include <cstdint>
#include <vector>

namespace chip {

/// By group id; a created group starts with no member.
inline auto& channel_groups = table<uint8_t, std::vector<uint16_t>>("channel groups");

} // namespace chip
