// The chip SDK's nexthops: where a frame goes after a lookup or an ACL redirect.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_nh_param_brguc_sub_type : uint8_t {
    CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC = 1,
};

enum ctc_misc_nh_type : uint8_t {
    CTC_MISC_NH_TYPE_TO_CPU = 2,
    CTC_MISC_NH_TYPE_OVER_L2_WITH_TS = 3,
};

/// A member of a multicast nexthop: one local port of the group.
struct ctc_mcast_nh_param_group_t {
    uint32_t mc_grp_id;
    uint8_t member_flag; ///< 1: a local port
    uint8_t reserved[3];
    uint32_t member;
};
ASSERT_SIZE(ctc_mcast_nh_param_group_t, 12);

struct ctc_misc_nh_cpu_reason_t {
    uint16_t cpu_reason_id;
    uint8_t lport_en;
};
ASSERT_SIZE(ctc_misc_nh_cpu_reason_t, 4);

struct ctc_misc_nh_over_l2edit_t {
    uint16_t gport;
    uint8_t ecn;
    uint8_t reserved;
    uint32_t flag;
    uint8_t dscp;
};
ASSERT_OFFSET(ctc_misc_nh_over_l2edit_t, flag, 4);
ASSERT_SIZE(ctc_misc_nh_over_l2edit_t, 12);

struct ctc_misc_nh_param_t {
    uint8_t type; ///< ctc_misc_nh_type
    uint8_t reserved[3];
    union {
        ctc_misc_nh_cpu_reason_t cpu_reason;
        ctc_misc_nh_over_l2edit_t over_l2edit;
    } misc_param;
};
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param, 4);
ASSERT_SIZE(ctc_misc_nh_param_t, 16);

/// An internal-loopback nexthop: what it takes is sent round again through an internal local port.
struct ctc_loopback_nexthop_param_t {
    uint32_t reserved[3];
    uint16_t lpbk_lport;
    uint16_t reserved2;
};
ASSERT_SIZE(ctc_loopback_nexthop_param_t, 16);
ASSERT_OFFSET(ctc_loopback_nexthop_param_t, lpbk_lport, 12);

extern "C" {
/// The bridging nexthop of a gport or trunk; the same one each time.
int ctc_nh_get_l2uc(uint32_t gport, uint8_t sub_type, uint32_t* nhid);
/// Adds one member; a nexthop that does not exist is made.
int ctc_nh_add_mcast(uint32_t nhid, ctc_mcast_nh_param_group_t* member);
int ctc_nh_remove_mcast(uint32_t nhid);
int ctc_nh_add_misc(uint32_t nhid, ctc_misc_nh_param_t* nh_param);
int ctc_nh_remove_misc(uint32_t nhid);
int ctc_nh_add_iloop(uint32_t nhid, ctc_loopback_nexthop_param_t* iloop);
int ctc_nh_remove_iloop(uint32_t nhid);
}
