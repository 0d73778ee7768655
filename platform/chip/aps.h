// The stand-in's APS bridges by id, with the path each sends on.
#pragma once

#include "chip/table.h"

#include <ctc/aps.h>

#include <tuple>

namespace chip {

struct ApsBridge {
    ctc_aps_bridge_group_t group;
    bool protecting = false; ///< sends on the protecting port

    auto fields() const { return std::tie(group, protecting); }
};

inline auto& aps_bridges = table<uint16_t, ApsBridge>("APS bridges", 2048);

} // namespace chip
