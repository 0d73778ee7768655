#include "chip/nexthop.h"

#include "chip/gate.h"

namespace {

constexpr uint32_t kGportBits = 0x3FFFF; ///< local port, chip and extension fields of a gport

} // namespace

int ctc_nh_get_l2uc(uint32_t gport, uint8_t sub_type, uint32_t* nhid)
{
    return chip::call([&]() -> int {
        if (sub_type != CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC || (gport & ~kGportBits) != 0) {
            return CTC_E_INVALID_PARAM;
        }
        *nhid = chip::l2uc_nexthop(gport);
        return CTC_E_NONE;
    });
}

int ctc_nh_add_mcast(uint32_t nhid, ctc_mcast_nh_param_group_t* member)
{
    return chip::call([&]() -> int {
        chip::McastNexthop* nexthop = chip::mcast_nexthops.find(nhid);
        if (nexthop == nullptr) {
            return chip::mcast_nexthops.add(nhid, {member->mc_grp_id, {member->member}});
        }
        if (nexthop->group_id != member->mc_grp_id) {
            return CTC_E_INVALID_PARAM;
        }
        return nexthop->members.insert(member->member).second ? CTC_E_NONE : CTC_E_ENTRY_EXIST;
    });
}

int ctc_nh_remove_mcast(uint32_t nhid)
{
    return chip::call([&] { return chip::mcast_nexthops.remove(nhid); });
}

int ctc_nh_add_misc(uint32_t nhid, ctc_misc_nh_param_t* nh_param)
{
    return chip::call([&] { return chip::misc_nexthops.add(nhid, *nh_param); });
}

int ctc_nh_remove_misc(uint32_t nhid)
{
    return chip::call([&] { return chip::misc_nexthops.remove(nhid); });
}
