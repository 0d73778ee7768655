#include "features/l3/ecmp.h"

#include "base/check.h"
#include "base/id_pools.h"

#include <ctc/error.h>
#include <ctc/nexthop.h>
#include <ctc/parser.h>
#include <oltswitch/status.h>

#include <algorithm>

namespace {

constexpr uint32_t kFirstHashMode = 1;
constexpr int kTracedMembers = 8;
constexpr int kMembersPerTraceLine = 4;

struct HashMode {
    uint32_t kinds;
    uint32_t ip_fields;
    uint32_t l2_fields;
    uint32_t mpls_fields;
};

/// By hash mode, from 1.
constexpr HashMode kHashModes[] = {
    {CTC_PARSER_ECMP_HASH_L2, 0, CTC_PARSER_L2_ECMP_HASH_MACSA, 0},
    {CTC_PARSER_ECMP_HASH_L2, 0, CTC_PARSER_L2_ECMP_HASH_MACDA, 0},
    {CTC_PARSER_ECMP_HASH_L2, 0, CTC_PARSER_L2_ECMP_HASH_MACSA | CTC_PARSER_L2_ECMP_HASH_MACDA, 0},
    {CTC_PARSER_ECMP_HASH_IP, CTC_PARSER_IP_ECMP_HASH_IPSA, 0, 0},
    {CTC_PARSER_ECMP_HASH_IP, CTC_PARSER_IP_ECMP_HASH_IPDA, 0, 0},
    {CTC_PARSER_ECMP_HASH_IP, CTC_PARSER_IP_ECMP_HASH_IPSA | CTC_PARSER_IP_ECMP_HASH_IPDA, 0, 0},
    {CTC_PARSER_ECMP_HASH_MPLS, 0, 0, 0},
};
constexpr uint32_t kLastHashMode = std::size(kHashModes);

/// The member list's argument checks: the record holds at most 64, and a count needs a list.
int check_members(uint8_t member_cnt, const uint32_t* members, Site site)
{
    TRY(check_max("member_cnt", member_cnt, CTC_ECMP_MAX_MEMBERS, site));
    if (member_cnt != 0) {
        TRY(check_not_null("members", members, site));
    }
    return SWITCH_E_NONE;
}

void trace_members(uint8_t member_cnt, const uint32_t* members)
{
    uint32_t shown[kTracedMembers] = {};
    std::copy_n(members, std::min<int>(member_cnt, kTracedMembers), shown);
    TRACE(param, "member0=%d, member1=%d, member2=%d, member3=%d\r\n", static_cast<int32_t>(shown[0]),
          static_cast<int32_t>(shown[1]), static_cast<int32_t>(shown[2]), static_cast<int32_t>(shown[3]));
    TRACE(param, "member4=%d, member5=%d, member6=%d, member7=%d\r\n",
          static_cast<int32_t>(shown[kMembersPerTraceLine]), static_cast<int32_t>(shown[kMembersPerTraceLine + 1]),
          static_cast<int32_t>(shown[kMembersPerTraceLine + 2]), static_cast<int32_t>(shown[kMembersPerTraceLine + 3]));
}

ctc_nh_ecmp_nh_param_t group_of(uint8_t member_cnt, const uint32_t* members)
{
    ctc_nh_ecmp_nh_param_t param{};
    std::copy_n(members, member_cnt, param.nhid);
    param.nh_num = member_cnt;
    return param;
}

} // namespace

int switch_ctc_add_ecmp_nexthop(int unit, uint32_t* ecmp_nhid, uint32_t type, uint8_t member_cnt,
                                const uint32_t* members)
{
    const Site site = Site::here();
    REPORT(param, "unit=%d, ecmp_nhid=%d, type=%d, member_cnt=%d\r\n", unit,
           static_cast<int32_t>(ecmp_nhid != nullptr ? *ecmp_nhid : 0), static_cast<int32_t>(type), member_cnt);
    CHECK_NOT_NULL(ecmp_nhid);
    TRY(check_members(member_cnt, members, site));
    trace_members(member_cnt, members);

    SDK_TRY_AS("switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, ecmp_nhid)",
               switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, ecmp_nhid));
    ctc_nh_ecmp_nh_param_t param = group_of(member_cnt, members);
    param.type = static_cast<uint8_t>(type);
    if (const int status = ctc_nh_add_ecmp(*ecmp_nhid, &param); status < 0) {
        REPORT(error, "ctc_nh_add_ecmp failed ret=%d %s\r\n", status, ctc_get_error_desc(status));
        SDK_TRY_AS("switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, *ecmp_nhid)",
                   switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, *ecmp_nhid));
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_del_ecmp_nexthop(int unit, uint32_t ecmp_nhid)
{
    REPORT(param, "unit=%d, ecmp_nhid=%d\r\n", unit, static_cast<int32_t>(ecmp_nhid));
    if (const int status = ctc_nh_remove_ecmp(ecmp_nhid); status < 0) {
        REPORT(error, "ctc_nh_remove_ecmp failed ret=%d %s\r\n", status, ctc_get_error_desc(status));
        return SWITCH_E_INTERNAL;
    }
    SDK_TRY_AS("switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, ecmp_nhid)",
               switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, ecmp_nhid));
    return SWITCH_E_NONE;
}

int switch_ctc_update_ecmp_nexthop(int unit, uint32_t ecmp_nhid, uint32_t op_type, uint8_t member_cnt,
                                   const uint32_t* members)
{
    REPORT(param, "unit=%d, ecmp_nhid=%d, op_type=%d, member_cnt=%d\r\n", unit, static_cast<int32_t>(ecmp_nhid),
           static_cast<int32_t>(op_type), member_cnt);
    TRY(check_members(member_cnt, members, Site::here()));
    trace_members(member_cnt, members);

    ctc_nh_ecmp_nh_param_t param = group_of(member_cnt, members);
    param.upd_type = op_type == SWITCH_ECMP_OP_ADD ? CTC_NH_ECMP_ADD_MEMBER : CTC_NH_ECMP_REMOVE_MEMBER;
    if (const int status = ctc_nh_update_ecmp(ecmp_nhid, &param); status < 0) {
        REPORT(error, "ctc_nh_update_ecmp failed ret=%d %s\r\n", status, ctc_get_error_desc(status));
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_ecmp_hash_ctl(int unit, uint32_t hash_ctl)
{
    REPORT(param, "unit=%d, hash_ctl=%d\r\n", unit, static_cast<int32_t>(hash_ctl));
    CHECK_RANGE(hash_ctl, kFirstHashMode, kLastHashMode);

    switch_ctc_clear_ecmp_hash_ctl();
    const HashMode& mode = kHashModes[hash_ctl - kFirstHashMode];
    ctc_parser_ecmp_hash_ctl_t ecmp_hash_ctl{};
    ecmp_hash_ctl.hash_type_bitmap = mode.kinds;
    ecmp_hash_ctl.ip_flag = mode.ip_fields;
    ecmp_hash_ctl.l2_flag = mode.l2_fields;
    ecmp_hash_ctl.mpls_flag = mode.mpls_fields;
    SDK_TRY(ctc_parser_set_ecmp_hash_field(&ecmp_hash_ctl));
    return SWITCH_E_NONE;
}

int switch_ctc_clear_ecmp_hash_ctl()
{
    ctc_parser_ecmp_hash_ctl_t ecmp_hash_ctl{};
    ecmp_hash_ctl.hash_type_bitmap = CTC_PARSER_ECMP_HASH_IP | CTC_PARSER_ECMP_HASH_MPLS | CTC_PARSER_ECMP_HASH_L2;
    ecmp_hash_ctl.mpls_flag = CTC_PARSER_MPLS_ECMP_HASH_DEFAULT;
    SDK_TRY(ctc_parser_set_ecmp_hash_field(&ecmp_hash_ctl));
    return SWITCH_E_NONE;
}
