// The stand-in's trunks and channel groups, two name spaces apart: their members in the order of addition.
#pragma once

#include "chip/table.h"

#include <ctc/linkagg.h>

#include <cstdint>
#include <vector>

namespace chip {

/// By trunk id: the member gports.
inline auto& trunks = table<uint8_t, std::vector<uint32_t>>("trunks");

/// The last trunk hash set, as the chip keeps it.
inline auto& trunk_hash = setting<ctc_linkagg_psc_t>("trunk hash");

/// By group id; a created group starts with no member.
inline auto& channel_groups = table<uint8_t, std::vector<uint16_t>>("channel groups");

} // namespace chip
