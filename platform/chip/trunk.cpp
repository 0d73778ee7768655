// The stand-in's trunks; their channel-group twins are in linkagg.cpp.
#include "chip/gate.h"
#include "chip/linkagg.h"

#include <algorithm>

namespace {

bool is_trunk(uint8_t tid)
{
    return tid <= CTC_LINKAGG_LAST_TRUNK;
}

/// Runs `action` on the members of an existing trunk.
template <typename Action>
int with_members(uint8_t tid, Action action, const char* function = __builtin_FUNCTION())
{
    // The range check comes first, so an id out of range gives CTC_E_INVALID_PARAM and a valid but
    // absent one CTC_E_ENTRY_NOT_EXIST. The default `function` is the name of the calling SDK
    // function.
    return chip::call([&]() -> int { return is_trunk(tid) ? chip::trunks.with(tid, action) : CTC_E_INVALID_PARAM; },
                      function);
}

/// The hash as the chip keeps it: the fields of the header types that its bitmap names, and zeros for the others.
ctc_linkagg_psc_t kept_hash(const ctc_linkagg_psc_t& given)
{
    const auto fields_of = [&](uint32_t type, uint32_t fields) {
        return (given.psc_type_bitmap & type) != 0 ? fields : 0;
    };
    // Starts from zeros, so whatever is not copied below stays zero. If the bitmap names only L2,
    // for example, a non-zero ip_flag is kept as 0.
    ctc_linkagg_psc_t kept{};
    kept.psc_type_bitmap = given.psc_type_bitmap;
    kept.l2_flag = fields_of(CTC_LINKAGG_PSC_TYPE_L2, given.l2_flag);
    kept.ip_flag = fields_of(CTC_LINKAGG_PSC_TYPE_IP, given.ip_flag);
    kept.mpls_flag = fields_of(CTC_LINKAGG_PSC_TYPE_MPLS, given.mpls_flag);
    return kept;
}

} // namespace

int ctc_linkagg_create(ctc_linkagg_group_t* group)
{
    return chip::call([&]() -> int {
        if (group == nullptr || !is_trunk(group->tid)) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::trunks.add(group->tid, {});
    });
}

int ctc_linkagg_destroy(uint8_t tid)
{
    return chip::call([&]() -> int { return is_trunk(tid) ? chip::trunks.remove(tid) : CTC_E_INVALID_PARAM; });
}

int ctc_linkagg_add_port(uint8_t tid, uint32_t gport)
{
    return with_members(tid, [&](std::vector<uint32_t>& members) {
        // Looked for before the room is checked, so a repeated port in a full trunk gives
        // CTC_E_ENTRY_EXIST and not CTC_E_NO_RESOURCE.
        if (std::ranges::find(members, gport) != members.end()) {
            return CTC_E_ENTRY_EXIST;
        }
        if (members.size() >= CTC_LINKAGG_MAX_MEMBERS) {
            return CTC_E_NO_RESOURCE;
        }
        members.push_back(gport);
        return CTC_E_NONE;
    });
}

int ctc_linkagg_remove_port(uint8_t tid, uint32_t gport)
{
    return with_members(tid, [&](std::vector<uint32_t>& members) {
        // Erases every copy of the port, which matters because ctc_linkagg_replace_ports accepts a
        // list with repeats.
        return std::erase(members, gport) != 0 ? CTC_E_NONE : CTC_E_MEMBER_NOT_EXIST;
    });
}

int ctc_linkagg_get_member_ports(uint8_t tid, uint32_t* gports, uint8_t* count)
{
    return with_members(tid, [&](const std::vector<uint32_t>& members) {
        if (gports == nullptr || count == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // No capacity is passed in: `count` is only written, so `gports` needs room for all
        // members, up to CTC_LINKAGG_MAX_MEMBERS.
        std::ranges::copy(members, gports);
        *count = static_cast<uint8_t>(members.size());
        return CTC_E_NONE;
    });
}

int ctc_linkagg_replace_ports(uint8_t tid, uint32_t* gports, uint8_t count)
{
    return with_members(tid, [&](std::vector<uint32_t>& members) {
        // A null list is allowed with a count of 0, which empties the trunk. Both checks come
        // before the assignment, so a refused call leaves the members as they were.
        if ((gports == nullptr && count != 0) || count > CTC_LINKAGG_MAX_MEMBERS) {
            return CTC_E_INVALID_PARAM;
        }
        members.assign(gports, gports + count);
        return CTC_E_NONE;
    });
}

int ctc_linkagg_set_psc(ctc_linkagg_psc_t* psc)
{
    return chip::call([&]() -> int {
        if (psc == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // Replaces the whole hash: header types missing from this request lose the fields that an
        // earlier one gave them.
        chip::trunk_hash = kept_hash(*psc);
        return CTC_E_NONE;
    });
}
