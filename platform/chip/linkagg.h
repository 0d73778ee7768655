// The stand-in's channel groups: their members in the order of addition. Trunks are a name space apart.
#pragma once

#include "chip/table.h"

#include <ctc/linkagg.h>

#include <cstdint>
#include <vector>

namespace chip {

/// By group id; a created group starts with no member.
/// By trunk id: the member gports in the order of addition.
inline auto& trunks = table<uint8_t, std::vector<uint32_t>>("trunks");

/// The last trunk hash set.
inline auto& trunk_hash = setting<ctc_linkagg_psc_t>("trunk hash");

inline auto& channel_groups = table<uint8_t, std::vector<uint16_t>>("channel groups");

} // namespace chip
