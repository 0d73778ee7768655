/*
 * Keeps channel groups as lists of member gports without duplicates. A group has to be created
 * before channels can join or leave it, and both steps go through one helper that checks the chip
 * and the group id first.
 */
#include "chip/linkagg.h"

#include "chip/gate.h"

#include <ctc/linkagg.h>

#include <algorithm>

namespace {

bool is_channel_group(uint8_t tid)
{
    return tid >= CTC_CHANNEL_AGG_FIRST && tid <= CTC_CHANNEL_AGG_LAST;
}

/// Runs `action` on the members of an existing channel group of chip 0.
template <typename Action>
int with_members(uint8_t lchip, uint8_t tid, Action action, const char* function = __builtin_FUNCTION())
{
    // The name of the SDK function is handed on, so the gate does not see this helper as the
    // caller.
    return chip::call(
        [&]() -> int {
            if (lchip != 0 || !is_channel_group(tid)) {
                return CTC_E_INVALID_PARAM;
            }
            return chip::channel_groups.with(tid, action);
        },
        function);
}

} // namespace

int sys_goldengate_linkagg_create_channel_agg(uint8_t lchip, ctc_linkagg_group_t* group)
{
    return chip::call([&]() -> int {
        if (lchip != 0 || group == nullptr || !is_channel_group(group->tid)) {
            return CTC_E_INVALID_PARAM;
        }
        // Whatever code add fails with, the caller gets CTC_E_CHANNEL_EXISTS.
        return chip::channel_groups.add(group->tid, {}) == CTC_E_NONE ? CTC_E_NONE : CTC_E_CHANNEL_EXISTS;
    });
}

int sys_goldengate_linkagg_add_channel(uint8_t lchip, uint8_t tid, uint16_t gport)
{
    return with_members(lchip, tid, [&](std::vector<uint16_t>& members) {
        // A vector keeps the order of addition but does not refuse duplicates by itself, hence the
        // search first.
        if (std::ranges::find(members, gport) != members.end()) {
            return CTC_E_CHANNEL_MEMBER_EXISTS;
        }
        members.push_back(gport);
        return CTC_E_NONE;
    });
}

int sys_goldengate_linkagg_remove_channel(uint8_t lchip, uint8_t tid, uint16_t gport)
{
    return with_members(lchip, tid, [&](std::vector<uint16_t>& members) {
        // std::erase closes the gap, so the remaining members keep their order.
        return std::erase(members, gport) != 0 ? CTC_E_NONE : CTC_E_CHANNEL_MEMBER_ABSENT;
    });
}
