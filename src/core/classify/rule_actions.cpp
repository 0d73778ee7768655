#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/remote_mirror.h"
#include "core/classify/rule_translation.h"

#include <ctc/error.h>
#include <ctc/mirror.h>
#include <ctc/nexthop.h>
#include <ctc/qos.h>
#include <ctc/stats.h>
#include <oltswitch/status.h>

#include <bit>

namespace {

// Flags of the chip's 64-bit action word.
constexpr uint64_t kActionDiscard = 0x1;
constexpr uint64_t kActionSdkFlag4 = 0x4;
constexpr uint64_t kActionStats = 0x40;
constexpr uint64_t kActionMicroFlowPolicer = 0x400;
constexpr uint64_t kActionRandomLog = 0x800;
constexpr uint64_t kActionCopyToCpu = 0x1000;
constexpr uint64_t kActionRedirect = 0x2000;
constexpr uint64_t kActionDscp = 0x4000;
constexpr uint64_t kActionVlanEdit = 0x80000;
constexpr uint64_t kActionPriority = 0x4000000; // CTC_ACL_ACTION_FLAG_PRIORITY
constexpr uint64_t kActionFid = uint64_t{1} << 35;

constexpr uint32_t kReservedToCpuNexthop = 2;
constexpr uint8_t kLogPercentAll = 15;
constexpr uint8_t kTagReplace = 1;
constexpr uint8_t kTagAdd = 2;
constexpr uint8_t kFromNewValue = 2;
constexpr uint8_t kMirrorBothDirections = 2;
constexpr uint8_t kMirrorIngressOnly = 0;
constexpr uint8_t kPriorityShift = 1;
constexpr uint8_t kMemberLocalPort = 1;
constexpr uint8_t kStatLabelLookup = 2;
constexpr uint32_t kPbmpBits = kBitsPerWord * kRedirectPbmpWords;

void hold(fp_rule& rule, uint32_t holding)
{
    rule.holdings |= holding;
}

/// The action bits as installed: drop with copy-to-CPU is one redirect to the CPU.
uint32_t installed_actions(const fp_rule& rule)
{
    uint32_t flags = rule.action.flags;
    if ((flags & FP_ACTION_DROP) != 0 && (flags & FP_ACTION_COPYTOCPU) != 0) {
        flags = (flags & ~(FP_ACTION_DROP | FP_ACTION_COPYTOCPU)) | FP_ACTION_REDIRECT_TO_CPU;
    }
    return flags;
}

int redirect_to_cpu(const fp_rule& rule, const RuleFamily& family, uint32_t flags, ctc_acl_action_t& action)
{
    action.flag |= kActionRedirect;
    action.nh_id = kReservedToCpuNexthop;
    if ((flags & FP_ACTION_COSQCPUNEW) != 0) {
        TRY(check_max("fp_rule->action.cpu_cosq", rule.action.cpu_cosq, kLastCpuReasonRow, family.site()));
        action.nh_id = switch_cpu_queue_reason[rule.action.cpu_cosq].nexthop_id;
    }
    return SWITCH_E_NONE;
}

/// A multicast nexthop with one member per local port of the bitmap. The members' results are not tested.
int redirect_to_ports(fp_rule& rule, ctc_acl_action_t& action)
{
    fp_action_block& wanted = rule.action;
    TRY(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &wanted.redirect_pbmp_nexthop));
    hold(rule, FP_HOLDS_PBMP_NEXTHOP_ID);
    TRY(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_MC_GROUPID, &wanted.redirect_pbmp_group));
    hold(rule, FP_HOLDS_PBMP_GROUP_ID);
    for (uint32_t port = 0; port < kPbmpBits; ++port) {
        if (!bitmap_has(wanted.redirect_pbmp, port)) {
            continue;
        }
        ctc_mcast_nh_param_group_t member{
            .mc_grp_id = wanted.redirect_pbmp_group, .member_flag = kMemberLocalPort, .reserved = {}, .member = port};
        if (ctc_nh_add_mcast(wanted.redirect_pbmp_nexthop, &member) == 0) {
            hold(rule, FP_HOLDS_PBMP_NEXTHOP);
        }
    }
    action.flag |= kActionRedirect;
    action.nh_id = wanted.redirect_pbmp_nexthop;
    return SWITCH_E_NONE;
}

int set_meter(fp_rule& rule, const RuleFamily& family, ctc_acl_action_t& action)
{
    fp_action_block& wanted = rule.action;
    if (wanted.meter_id == 0) {
        if (switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_METERID, &wanted.meter_id) < 0) {
            REPORT_AT(family.site(), Report::error, "get meter_id error\r\n");
            return SWITCH_E_INTERNAL;
        }
        hold(rule, FP_HOLDS_METER_ID);
        const uint8_t drop_color = has_action(rule, FP_ACTION_DROPYR) ? CTC_QOS_COLOR_YELLOW : CTC_QOS_COLOR_RED;
        ctc_qos_policer_t pol_cfg{.type = CTC_QOS_POLICER_TYPE_FLOW,
                                  .dir = 0,
                                  .enable = 1,
                                  .reserved = 0,
                                  .id = wanted.meter_id,
                                  .policer = {.policer_mode = CTC_QOS_POLICER_MODE_RFC2698,
                                              .is_color_aware = 0,
                                              .drop_color = drop_color,
                                              .reserved = 0,
                                              .cir = wanted.flow_meter_commit,
                                              .cbs = wanted.flow_meter_burst,
                                              .pir = wanted.flow_meter_commit,
                                              .pbs = wanted.flow_meter_burst}};
        wanted.switch_pol_cfg = pol_cfg;
        TRY(fatal_if_failed(ctc_qos_set_policer(&pol_cfg), "ctc_qos_set_policer(&pol_cfg)", family.site()));
        hold(rule, FP_HOLDS_POLICER);
    }
    action.flag |= kActionMicroFlowPolicer;
    action.micro_policer_id = wanted.meter_id;
    return SWITCH_E_NONE;
}

ctc_mirror_dest_t session_of(const fp_rule& rule, const RuleFamily& family)
{
    const fp_action_block& wanted = rule.action;
    ctc_mirror_dest_t session{.session_id = low8(wanted.mirror_sessionid),
                              .dir = family.ipv6 ? kMirrorIngressOnly : kMirrorBothDirections,
                              .type = CTC_MIRROR_ACLLOG_SESSION,
                              .is_rspan = 0,
                              .dest_gport = wanted.mirror_port,
                              .rspan = {}};
    if (!family.ipv6 && wanted.mirror_nexthop != 0) {
        session.is_rspan = 1;
        session.rspan.nh_id = wanted.mirror_nexthop;
    }
    if (has_action(rule, FP_ACTION_REMOTE_MIRROR)) {
        session.is_rspan = 1;
        session.dest_gport = g_switch_remote_mirror_destination_info.loop_mirror_dst_gport;
        session.rspan.nh_id = g_switch_remote_mirror_destination_info.loop_mirror_nexthop;
    }
    return session;
}

int set_mirror(fp_rule& rule, const RuleFamily& family, ctc_acl_action_t& action)
{
    fp_action_block& wanted = rule.action;
    if (wanted.mirror_session_given != 1) {
        uint32_t session_id = 0;
        if (switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_ACL_MIRROR_SESSION, &session_id) < 0) {
            REPORT_AT(family.site(), Report::error, "get mirror_sessionid error\r\n");
            return SWITCH_E_INTERNAL;
        }
        wanted.mirror_sessionid = static_cast<int32_t>(session_id);
        hold(rule, FP_HOLDS_SESSION_ID);
    }
    ctc_mirror_dest_t switch_ctc_flow_mirror = session_of(rule, family);
    TRY(fatal_if_failed(ctc_mirror_add_session(&switch_ctc_flow_mirror),
                        "ctc_mirror_add_session(&switch_ctc_flow_mirror)", family.site()));
    wanted.switch_flow_mirror = switch_ctc_flow_mirror;
    hold(rule, FP_HOLDS_SESSION);
    action.flag |= kActionRandomLog;
    action.log_session_id = low8(wanted.mirror_sessionid);
    action.log_percent = kLogPercentAll;
    return SWITCH_E_NONE;
}

void edit_vlans(const fp_rule& rule, uint32_t flags, ctc_acl_action_t& action)
{
    ctc_acl_vlan_edit_t& edit = action.vlan_edit;
    if ((flags & FP_ACTION_PRINEW) != 0) {
        action.flag |= kActionPriority | kActionVlanEdit;
        action.priority = low8(low8(rule.action.vlan_pri) << kPriorityShift);
        edit.stag_op = kTagReplace;
        edit.scos_sl = kFromNewValue;
        edit.scos = low8(rule.action.vlan_pri);
    }
    if ((flags & (FP_ACTION_OVLANNEW | FP_ACTION_OVLANADD)) != 0) {
        action.flag |= kActionVlanEdit;
        edit.stag_op = (flags & FP_ACTION_OVLANNEW) != 0 ? kTagReplace : kTagAdd;
        edit.svid_sl = kFromNewValue;
        edit.svid = rule.action.new_ovid;
    }
    if ((flags & FP_ACTION_OVLANADD) != 0) {
        edit.stag_op = kTagAdd;
    }
    if ((flags & FP_ACTION_IVLANNEW) != 0) {
        action.flag |= kActionVlanEdit;
        edit.ctag_op = kTagReplace;
        edit.cvid_sl = kFromNewValue;
        edit.cvid = rule.action.new_ivid;
    }
}

int redirect_to_port(const fp_rule& rule, const RuleFamily& family, ctc_acl_action_t& action)
{
    action.flag |= kActionRedirect;
    TRY(fatal_if_failed(ctc_nh_get_l2uc(rule.action.redirect_port, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &action.nh_id),
                        "ctc_nh_get_l2uc(fp_rule->action.redirect_port, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, "
                        "&switch_acl_entry.action.nh_id)",
                        family.site()));
    return SWITCH_E_NONE;
}

/// Counts into the builder's statistics id. An id that the chip already has belongs to someone else.
int count_into_stat(fp_rule& rule, const RuleFamily& family, ctc_acl_action_t& action)
{
    const bool label_lookup =
        rule.stage == FP_STAGE_INGRESS && (rule.entry_list.flag == PORT_UPLINK || rule.entry_list.flag == PORT_SLOT);
    ctc_stats_statsid_t statsid{.type = CTC_STATS_STATSID_TYPE_ACL,
                                .dir = low8(rule.stage == FP_STAGE_BOTH ? FP_STAGE_INGRESS : rule.stage),
                                .acl_priority = label_lookup ? kStatLabelLookup : uint8_t{0},
                                .reserved = 0,
                                .stats_id = rule.stat.stat_id,
                                .statsid = {}};
    const int status = ctc_stats_create_statsid(&statsid);
    if (status == CTC_E_ENTRY_EXIST) {
        rule.holdings &= ~FP_HOLDS_STAT_ID;
    }
    TRY(fatal_if_failed(status, "ctc_stats_create_statsid(&statsid)", family.site()));
    hold(rule, FP_HOLDS_STATSID);
    action.flag |= kActionStats;
    action.stats_id = rule.stat.stat_id;
    return SWITCH_E_NONE;
}

/// The actions that only change fields or flags.
void set_marks(const fp_rule& rule, uint32_t flags, ctc_acl_action_t& action)
{
    if ((flags & FP_ACTION_COSQNEW) != 0) {
        action.flag |= kActionPriority;
        action.priority = low8(low8(rule.action.cosq) << kPriorityShift);
    }
    edit_vlans(rule, flags, action);
}

} // namespace

int translate_actions(fp_rule& rule, const RuleFamily& family, ctc_acl_entry_t& entry)
{
    const uint32_t flags = installed_actions(rule);
    const auto wants = [&](uint32_t bit) { return (flags & bit) != 0; };
    ctc_acl_action_t& action = entry.action;
    if (wants(FP_ACTION_DROP)) {
        action.flag |= kActionDiscard;
    }
    if (wants(FP_ACTION_REDIRECT_TO_CPU)) {
        TRY(redirect_to_cpu(rule, family, flags, action));
    }
    if (wants(FP_ACTION_COPYTOCPU)) {
        action.flag |= kActionCopyToCpu;
    }
    if (wants(FP_ACTION_REDIRECT_PBMP) && !family.ipv6) {
        TRY(redirect_to_ports(rule, action));
    }
    if (wants(FP_ACTION_METER)) {
        TRY(set_meter(rule, family, action));
    }
    if (wants(FP_ACTION_MIRROR | FP_ACTION_REMOTE_MIRROR)) {
        TRY(set_mirror(rule, family, action));
    }
    set_marks(rule, flags, action);
    if (wants(FP_ACTION_REDIRECT)) {
        TRY(redirect_to_port(rule, family, action));
    }
    if (wants(FP_ACTION_DSCPNEW)) {
        action.flag |= kActionDscp;
        action.dscp = low8(rule.action.new_dscp);
    }
    if (wants(FP_ACTION_FID)) {
        action.flag |= kActionFid;
        action.fid = low16(rule.action.fid);
    }
    if (wants(FP_ACTION_SDKFLAG4)) {
        action.flag |= kActionSdkFlag4;
    }
    if (wants(FP_ACTION_L3SWITCH) && !family.ipv6) {
        action.flag |= kActionRedirect;
        action.nh_id = rule.action.l3switch_nexthop;
    }
    if (wants(FP_ACTION_STAT) && !family.ipv6) {
        TRY(count_into_stat(rule, family, action));
    }
    if (wants(FP_ACTION_REDIRECT_NH)) {
        action.flag |= kActionRedirect;
        action.nh_id = rule.action.redirect_nexthop;
    }
    return SWITCH_E_NONE;
}
