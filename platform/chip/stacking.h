// The stand-in's stacking trunks, a name space apart from trunks and channel groups, and the remote chips' ports.
#pragma once

#include "chip/table.h"

#include <ctc/stacking.h>

#include <array>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace chip {

struct StackingTrunk {
    std::vector<uint32_t> members;
    std::set<uint8_t> remote_chips;

    auto fields() const { return std::tie(members, remote_chips); }
};

inline auto& stacking_trunks = table<uint8_t, StackingTrunk>("stacking trunks");

/// By remote chip: the local ports that reach it.
inline auto& stacking_rchip_ports =
    table<uint8_t, std::array<uint32_t, CTC_STACKING_PORT_BITMAP_WORDS>>("stacking remote chip ports");

} // namespace chip
