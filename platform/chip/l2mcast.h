// The stand-in's layer-2 multicast addresses, by MAC and FID, each with its group id and member gports.
#pragma once

#include "chip/table.h"

#include <array>
#include <cstdint>
#include <set>
#include <tuple>
#include <utility>

namespace chip {

using McastKey = std::pair<std::array<uint8_t, 6>, uint16_t>; ///< MAC and FID

struct McastAddress {
    uint16_t group_id = 0;
    std::set<uint32_t> members;

    auto fields() const { return std::tie(group_id, members); }
};

/// Room for every group id of the chip.
inline auto& mcast_addresses = table<McastKey, McastAddress>("L2 multicast addresses", 16384);

} // namespace chip
