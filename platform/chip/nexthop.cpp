/*
 * Holds nexthops of several kinds in one table under one space of ids. The calls for a plain kind
 * hand their record and kind to shared helpers, which check for null, wrap the record and store
 * it. ECMP groups also keep a list of member ids that name other nexthops, so those must exist
 * before they join, and an update edits the list in place. Multicast nexthops lie in a table of
 * their own and grow by one member per call.
 */
#include "chip/nexthop.h"

#include "chip/gate.h"

#include <algorithm>

namespace chip {

// The kinds share this table, so an id used by one kind is not free for another.
int add_nexthop(uint32_t nhid, const Nexthop& nexthop)
{
    return nexthops.add(nhid, nexthop);
}

int update_nexthop(uint32_t nhid, const Nexthop& nexthop)
{
    const Nexthop* stored = nexthops.find(nhid);
    // An ECMP group counts as absent here, because replacing it whole would lose its member list;
    // ctc_nh_update_ecmp edits that instead. For other kinds the new nexthop brings its own kind
    // along.
    if (stored == nullptr || stored->kind == NexthopKind::ecmp) {
        return CTC_E_ENTRY_NOT_EXIST;
    }
    return nexthops.update(nhid, nexthop);
}

int remove_nexthop(uint32_t nhid, NexthopKind kind)
{
    // The kind must match, so ctc_nh_remove_misc cannot take away an ipuc nexthop that has the id.
    // A wrong kind is reported just like a missing id.
    return is_nexthop(nhid, kind) ? nexthops.remove(nhid) : CTC_E_ENTRY_NOT_EXIST;
}

} // namespace chip

namespace {

using chip::NexthopKind;

template <typename Record>
int add_of(NexthopKind kind, uint32_t nhid, const Record* param)
{
    // Null is caught before the record is dereferenced, so the calls below can pass their pointer
    // on as it came.
    return param != nullptr ? chip::add_nexthop(nhid, chip::nexthop_of(kind, *param)) : CTC_E_INVALID_PTR;
}

template <typename Record>
int update_of(NexthopKind kind, uint32_t nhid, const Record* param)
{
    return param != nullptr ? chip::update_nexthop(nhid, chip::nexthop_of(kind, *param)) : CTC_E_INVALID_PTR;
}

/// Whether each of the first `nh_num` ids of `param` names a nexthop other than an ECMP group or `ecmp_nhid`.
bool members_are_valid(const ctc_nh_ecmp_nh_param_t& param, uint32_t ecmp_nhid)
{
    // The count must be bounded before the loop uses it to index nhid.
    if (param.nh_num > CTC_ECMP_MAX_MEMBERS) {
        return false;
    }
    for (int i = 0; i < param.nh_num; ++i) {
        const chip::Nexthop* member = chip::nexthops.find(param.nhid[i]);
        // Groups do not nest. The last test matters on creation, when ecmp_nhid may still be the
        // id of a nexthop of another kind; on update that id is a group and fails the test before
        // it.
        if (member == nullptr || member->kind == NexthopKind::ecmp || param.nhid[i] == ecmp_nhid) {
            return false;
        }
    }
    return true;
}

int add_members(chip::Nexthop& group, const ctc_nh_ecmp_nh_param_t& param)
{
    const auto* first = param.nhid;
    const auto* last = param.nhid + param.nh_num;
    // One id that is already in the group refuses the whole request, before anything is inserted.
    if (std::ranges::any_of(first, last, [&](uint32_t id) { return std::ranges::count(group.members, id) != 0; })) {
        return CTC_E_ENTRY_EXIST;
    }
    // The sum is what counts: a group one short of the limit takes one more id but refuses a
    // request for two, and then takes neither.
    if (group.members.size() + param.nh_num > CTC_ECMP_MAX_MEMBERS) {
        return CTC_E_NO_RESOURCE;
    }
    // New ids go at the end, so those already there keep their places.
    group.members.insert(group.members.end(), first, last);
    return CTC_E_NONE;
}

int remove_members(chip::Nexthop& group, const ctc_nh_ecmp_nh_param_t& param)
{
    const auto* first = param.nhid;
    const auto* last = param.nhid + param.nh_num;
    // Removal is all or nothing. From members 1, 2 and 3, a request for 2 and 9 fails and leaves
    // all three, while one for 1 and 3 leaves 2. A request with no ids succeeds.
    if (!std::ranges::all_of(first, last, [&](uint32_t id) { return std::ranges::count(group.members, id) != 0; })) {
        return CTC_E_MEMBER_NOT_EXIST;
    }
    // The order of the remaining members is kept. A group that loses its last member stays in the
    // table, empty.
    std::erase_if(group.members, [&](uint32_t id) { return std::ranges::count(first, last, id) != 0; });
    return CTC_E_NONE;
}

} // namespace

int ctc_nh_add_ipuc(uint32_t nhid, const ctc_ip_nh_param_t* param)
{
    return chip::call([&]() -> int { return add_of(NexthopKind::ipuc, nhid, param); });
}

int ctc_nh_update_ipuc(uint32_t nhid, const ctc_ip_nh_param_t* param)
{
    return chip::call([&]() -> int { return update_of(NexthopKind::ipuc, nhid, param); });
}

int ctc_nh_remove_ipuc(uint32_t nhid)
{
    return chip::call([&]() -> int { return chip::remove_nexthop(nhid, NexthopKind::ipuc); });
}

int ctc_nh_add_misc(uint32_t nhid, const ctc_misc_nh_param_t* param)
{
    return chip::call([&]() -> int { return add_of(NexthopKind::misc, nhid, param); });
}

int ctc_nh_update_misc(uint32_t nhid, const ctc_misc_nh_param_t* param)
{
    return chip::call([&]() -> int { return update_of(NexthopKind::misc, nhid, param); });
}

int ctc_nh_remove_misc(uint32_t nhid)
{
    return chip::call([&]() -> int { return chip::remove_nexthop(nhid, NexthopKind::misc); });
}

int ctc_nh_add_xlate(uint32_t nhid, const ctc_vlan_edit_nh_param_t* param)
{
    return chip::call([&]() -> int { return add_of(NexthopKind::xlate, nhid, param); });
}

int ctc_nh_remove_xlate(uint32_t nhid)
{
    return chip::call([&]() -> int { return chip::remove_nexthop(nhid, NexthopKind::xlate); });
}

int ctc_nh_add_ip_tunnel(uint32_t nhid, const ctc_ip_tunnel_nh_param_t* param)
{
    return chip::call([&]() -> int { return add_of(NexthopKind::ip_tunnel, nhid, param); });
}

int ctc_nh_update_ip_tunnel(uint32_t nhid, const ctc_ip_tunnel_nh_param_t* param)
{
    return chip::call([&]() -> int { return update_of(NexthopKind::ip_tunnel, nhid, param); });
}

int ctc_nh_remove_ip_tunnel(uint32_t nhid)
{
    return chip::call([&]() -> int { return chip::remove_nexthop(nhid, NexthopKind::ip_tunnel); });
}

int ctc_nh_add_ecmp(uint32_t nhid, const ctc_nh_ecmp_nh_param_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // This also bounds nh_num, on which the copy of the ids below depends.
        if (!members_are_valid(*param, nhid)) {
            return CTC_E_INVALID_PARAM;
        }
        chip::Nexthop group = chip::nexthop_of(NexthopKind::ecmp, *param);
        // From here on this list says who is in the group: updates change it and leave the record
        // from creation alone.
        group.members.assign(param->nhid, param->nhid + param->nh_num);
        return chip::add_nexthop(nhid, group);
    });
}

int ctc_nh_update_ecmp(uint32_t nhid, const ctc_nh_ecmp_nh_param_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // Checked ahead of the switch because the removal branch does not pass through
        // members_are_valid, yet walks nhid by this count too.
        if (param->nh_num > CTC_ECMP_MAX_MEMBERS) {
            return CTC_E_INVALID_PARAM;
        }
        if (!chip::is_nexthop(nhid, NexthopKind::ecmp)) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        // A reference into the table, so the helpers edit the stored group itself. The check above
        // makes sure that the id is there and is a group.
        chip::Nexthop& group = chip::nexthops.at(nhid);
        switch (param->upd_type) {
        case CTC_NH_ECMP_ADD_MEMBER:
            return members_are_valid(*param, nhid) ? add_members(group, *param) : CTC_E_INVALID_PARAM;
        case CTC_NH_ECMP_REMOVE_MEMBER:
            // The ids need only be members, not existing nexthops, so one whose nexthop has been
            // removed can still be taken out of the group.
            return remove_members(group, *param);
        default:
            return CTC_E_INVALID_PARAM;
        }
    });
}

int ctc_nh_remove_ecmp(uint32_t nhid)
{
    return chip::call([&]() -> int { return chip::remove_nexthop(nhid, NexthopKind::ecmp); });
}

int ctc_nh_get_l2uc(uint32_t gport, uint8_t sub_type, uint32_t* nhid)
{
    return chip::call([&]() -> int {
        // nhid is written only when both the sub type and the gport pass.
        if (sub_type != CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC || !chip::has_l2uc_nexthop(gport)) {
            return CTC_E_INVALID_PARAM;
        }
        *nhid = chip::l2uc_nexthop(gport);
        return CTC_E_NONE;
    });
}

int ctc_nh_add_mcast(uint32_t nhid, ctc_mcast_nh_param_group_t* member)
{
    return chip::call([&]() -> int {
        if (member->member_flag != chip::kMcastLocalPortMember) {
            return CTC_E_INVALID_PARAM;
        }
        chip::McastNexthop* nexthop = chip::mcast_nexthops.find(nhid);
        // The first call for an id creates the nexthop with its one member, and later calls join
        // it. Id 40 with group 7 and port 1, then group 7 and port 2, ends with two members; group
        // 8 on id 40 is refused below.
        if (nexthop == nullptr) {
            return chip::mcast_nexthops.add(nhid, {member->mc_grp_id, {member->member}});
        }
        if (nexthop->group_id != member->mc_grp_id) {
            return CTC_E_INVALID_PARAM;
        }
        // second is false if the port was in the set already, which then stays unchanged.
        return nexthop->members.insert(member->member).second ? CTC_E_NONE : CTC_E_ENTRY_EXIST;
    });
}

int ctc_nh_remove_mcast(uint32_t nhid)
{
    // The nexthop goes together with its whole member set.
    return chip::call([&] { return chip::mcast_nexthops.remove(nhid); });
}
