// The stand-in's nexthops that the driver makes: multicast members and misc nexthops.
#pragma once

#include "chip/table.h"

#include <ctc/nexthop.h>

#include <set>
#include <utility>

namespace chip {

struct McastNexthop {
    uint32_t group_id;
    std::set<uint32_t> members;
    auto fields() const { return std::tie(group_id, members); }
};

inline auto& mcast_nexthops = table<uint32_t, McastNexthop>("multicast nexthops");
inline auto& misc_nexthops = table<uint32_t, ctc_misc_nh_param_t>("misc nexthops");

/// The bridging nexthop that ctc_nh_get_l2uc gives for a gport.
constexpr uint32_t l2uc_nexthop(uint32_t gport)
{
    constexpr uint32_t kL2ucBase = 0x40000000;
    return kL2ucBase | gport;
}

} // namespace chip
