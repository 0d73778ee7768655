#include "chip/ipmc.h"

#include "chip/gate.h"

#include <algorithm>

namespace chip {

IpmcKey ipmc_key(const ctc_ipmc_group_info_t& group)
{
    IpmcKey key{.l2mc = (group.flag & CTC_IPMC_FLAG_L2MC) != 0,
                .ip_version = group.ip_version,
                .vrfid = group.address.vrfid,
                .src = {},
                .src_mask_len = group.src_ip_mask_len,
                .group = {},
                .group_mask_len = group.group_ip_mask_len};
    std::ranges::copy(group.address.src_addr, key.src.begin());
    std::ranges::copy(group.address.group_addr, key.group.begin());
    return key;
}

} // namespace chip

namespace {

bool group_id_in_use(uint32_t group_id)
{
    return std::ranges::any_of(chip::ipmc_groups, [&](const auto& entry) { return entry.second.group_id == group_id; });
}

/// Runs `action` on each member that the record lists; the first failure ends it.
template <typename Action>
int for_each_member(const ctc_ipmc_group_info_t* group, Action action)
{
    if (group == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    if (group->member_number == 0 || group->member_number > CTC_IPMC_MAX_MEMBER_PER_GROUP) {
        return CTC_E_INVALID_PARAM;
    }
    return chip::ipmc_groups.with(chip::ipmc_key(*group), [&](chip::IpmcGroup& stored) -> int {
        for (int i = 0; i < group->member_number; ++i) {
            const ctc_ipmc_member_t& member = group->member[i];
            if (const int status =
                    action(stored, chip::IpmcMember{member.global_port, member.vlan_id, member.l3_if_type});
                status < 0) {
                return status;
            }
        }
        return CTC_E_NONE;
    });
}

} // namespace

int ctc_ipmc_add_group(const ctc_ipmc_group_info_t* group)
{
    return chip::call([&]() -> int {
        if (group == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (group_id_in_use(group->group_id)) {
            return CTC_E_ENTRY_EXIST;
        }
        return chip::ipmc_groups.add(
            chip::ipmc_key(*group),
            {.group_id = group->group_id, .flag = group->flag, .nhid = group->nhid, .members = {}});
    });
}

int ctc_ipmc_remove_group(const ctc_ipmc_group_info_t* group)
{
    return chip::call([&]() -> int {
        return group != nullptr ? chip::ipmc_groups.remove(chip::ipmc_key(*group)) : CTC_E_INVALID_PTR;
    });
}

int ctc_ipmc_add_member(const ctc_ipmc_group_info_t* group)
{
    return chip::call([&]() -> int {
        return for_each_member(group, [](chip::IpmcGroup& stored, const chip::IpmcMember& member) -> int {
            return stored.members.insert(member).second ? CTC_E_NONE : CTC_E_ENTRY_EXIST;
        });
    });
}

int ctc_ipmc_remove_member(const ctc_ipmc_group_info_t* group)
{
    return chip::call([&]() -> int {
        return for_each_member(group, [](chip::IpmcGroup& stored, const chip::IpmcMember& member) -> int {
            return stored.members.erase(member) != 0 ? CTC_E_NONE : CTC_E_MEMBER_NOT_EXIST;
        });
    });
}
