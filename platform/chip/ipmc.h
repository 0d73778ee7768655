// The stand-in's IP multicast groups, by their address key, with their members.
#pragma once

#include "chip/table.h"

#include <ctc/ipmc.h>

#include <array>
#include <set>
#include <tuple>

namespace chip {

struct IpmcKey {
    bool l2mc;
    uint8_t ip_version;
    uint32_t vrfid;
    std::array<uint32_t, 4> src;
    uint8_t src_mask_len;
    std::array<uint32_t, 4> group;
    uint8_t group_mask_len;

    auto operator<=>(const IpmcKey&) const = default;
};

IpmcKey ipmc_key(const ctc_ipmc_group_info_t& group);

struct IpmcMember {
    uint32_t gport;
    uint16_t vlan_id;
    uint8_t l3_if_type;

    auto operator<=>(const IpmcMember&) const = default;
};

struct IpmcGroup {
    uint32_t group_id;
    uint32_t flag;
    uint32_t nhid;
    std::set<IpmcMember> members;

    auto fields() const { return std::tie(group_id, flag, nhid, members); }
};

inline auto& ipmc_groups = table<IpmcKey, IpmcGroup>("IP multicast groups");

} // namespace chip
