// The stand-in's statistics ids, with counters that tests set.
#pragma once

#include "chip/table.h"

#include <ctc/stats.h>

namespace chip {

struct StatsId {
    ctc_stats_statsid_t created;
    ctc_stats_basic_t counters;
};

inline auto& stats_ids = table<uint32_t, StatsId>("statistics ids");

} // namespace chip
