// The stand-in's statistics ids and MAC counters, with counters that tests set.
#pragma once

#include "chip/table.h"

#include <ctc/stats.h>

#include <array>
#include <utility>

namespace chip {

struct StatsId {
    ctc_stats_statsid_t created;
    ctc_stats_basic_t counters;
};

inline auto& stats_ids = table<uint32_t, StatsId>("statistics ids");

using MacCounters = std::array<uint64_t, CTC_STATS_MAC_COUNTERS>;

/// By gport and direction; a port that never counted has no entry. Tests set the counters.
inline auto& mac_counters = table<std::pair<uint32_t, uint8_t>, MacCounters>("MAC counters");

} // namespace chip
