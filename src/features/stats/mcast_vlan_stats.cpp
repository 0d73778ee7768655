/*
 * Keeps one counting rule per multicast address and VLAN in the rule engine, and beside it a tally
 * that limits how many pairs are counted. Enabling, reading, clearing and disabling each rebuild
 * the same key through pair_rule and look the installed rule up by it, so no handle is stored
 * here. The tally moves only after the engine has accepted an installation or a removal, which
 * keeps it in step with the rules.
 */
#include "features/stats/mcast_vlan_stats.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"
#include "base/types.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "features/stats/counting_rules.h"

#include <oltswitch/stats.h>
#include <oltswitch/status.h>

uint32_t g_mcast_vlan_statis_cnt = 0;

namespace {

constexpr uint32_t kFirstMcastIp = 0xE0000000; ///< 224.0.0.0
constexpr uint32_t kLastMcastIp = 0xEFFFFFFF;  ///< 239.255.255.255
constexpr uint32_t kFullMask = 0xFFFFFFFF;
constexpr uint16_t kFullVidMask = 0xFFFF;

int check_pair(uint32_t unit, uint32_t ip, uint32_t vid, Site site = Site::here())
{
    TRACE(param, "vid = %d\r\n", static_cast<int32_t>(vid));
    TRACE(param, "ip = %#X\r\n", ip);
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    if (switch_check_mcast_ip(ip) == 0) {
        REPORT_AT(site, Report::error, "ip isn't mcast ip\r");
        return SWITCH_E_PARAM;
    }
    return check_range("vid", vid, kFirstVlan, kLastVlan, site);
}

/// The counting rule of a pair, on the uplinks; its statistics id is not part of what finds it.
fp_rule pair_rule(uint32_t ip, uint32_t vid)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.qulify.bitmap = FP_QUALIFY_DSTIP | FP_QUALIFY_VID;
    rule.qulify.dstip = ip;
    // Full masks make address and VLAN exact matches. The callers run check_pair first, so vid is
    // at most 4095 and low16 cuts nothing off.
    rule.mask.dstip = kFullMask;
    rule.qulify.vid = low16(vid);
    rule.mask.vid = kFullVidMask;
    rule.entry_list.flag = PORT_UPLINK;
    rule.action.flags = FP_ACTION_STAT;
    return rule;
}

/// The installed rule of a pair, which must count. -7 when there is none, -1 when it does not count.
int counting_rule_of(uint32_t ip, uint32_t vid, const fp_rule** found, Site site = Site::here())
{
    *found = find_counting_rule(pair_rule(ip, vid), site);
    if (*found == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    // Both callers go straight on to the rule's statistics id, so a rule without the counting
    // action must not pass as a success.
    if (!has_action(**found, FP_ACTION_STAT)) {
        REPORT_AT(site, Report::error, "entry %d is not stat rule\r\n", static_cast<int32_t>((*found)->entry));
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_check_mcast_ip(uint32_t ip)
{
    return ip >= kFirstMcastIp && ip <= kLastMcastIp ? 1 : 0;
}

int switch_ctc_mcast_vlan_stat_is_full()
{
    // Testing for equality is enough as long as the tally is changed through the two functions
    // below, since the increment refuses to pass the maximum.
    return g_mcast_vlan_statis_cnt == kMcastVlanStatMax ? 1 : 0;
}

int switch_ctc_mcast_vlan_stat_cnt_inc()
{
    if (g_mcast_vlan_statis_cnt >= kMcastVlanStatMax) {
        REPORT(error, "The multicast vlan stat count has reached MAX value.\r");
        return SWITCH_E_INTERNAL;
    }
    ++g_mcast_vlan_statis_cnt;
    return SWITCH_E_NONE;
}

int switch_ctc_mcast_vlan_stat_cnt_dec()
{
    if (g_mcast_vlan_statis_cnt == 0) {
        REPORT(error, "The multicast vlan stat count has been 0.\r");
        return SWITCH_E_INTERNAL;
    }
    --g_mcast_vlan_statis_cnt;
    return SWITCH_E_NONE;
}

int switch_ctc_enable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid)
{
    TRY(check_pair(unit, ip, vid));
    fp_rule rule = pair_rule(ip, vid);
    fp_rule* installed = nullptr;
    // Looked up before the limit is tested, so that enabling a counted pair again succeeds even
    // when the tally stands at 16.
    if (switch_find_fp_rule(unit, &rule, &installed) == kFpRuleFound) {
        return SWITCH_E_NONE;
    }
    if (switch_ctc_mcast_vlan_stat_is_full() != 0) {
        REPORT(error, "\r\nThe count of statistics exceeds the max(16).\r");
        return SWITCH_E_INTERNAL;
    }
    // The id is taken only after the limit test, so a refusal above has nothing to give back.
    TRY(take_stat_id(rule, "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, (unsigned int *)&rule.stat.stat_id)"));
    TRACE(fp, "stat_id = %d\r\n", static_cast<int32_t>(rule.stat.stat_id));
    // The rule engine owns the id from here on, and gives it back when the installation fails.
    if (const int status = switch_ctc_create_fp_rule(unit, &rule); status < 0) {
        TRACE(fp, "release stat_id:%d\r\n", static_cast<int32_t>(rule.stat.stat_id));
        return status;
    }
    // With 15 pairs counted the test above lets the call through and this step makes it 16; the
    // next new pair is then refused.
    return switch_ctc_mcast_vlan_stat_cnt_inc();
}

int switch_ctc_get_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid, switch_mcast_vlan_stat_t* stat)
{
    TRY(check_pair(unit, ip, vid));
    CHECK_NOT_NULL(stat);
    const fp_rule* rule_find = nullptr;
    TRY(counting_rule_of(ip, vid, &rule_find));
    ctc_stats_basic_t stats{};
    // Read into a local first, so the caller's record stays as it was when the read fails.
    TRY(read_stat_id(rule_find->stat.stat_id, &stats, "ctc_stats_get_stats(rule_find->stat.stat_id, &stats)"));
    stat->packets = stats.packet_count;
    stat->bytes = stats.byte_count;
    return SWITCH_E_NONE;
}

int switch_ctc_clear_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid)
{
    TRY(check_pair(unit, ip, vid));
    const fp_rule* rule_find = nullptr;
    TRY(counting_rule_of(ip, vid, &rule_find));
    // Only the counters go back to zero; the rule, its id and the tally stay, and counting
    // continues.
    SDK_TRY_AS("ctc_stats_clear_stats(rule_find->stat.stat_id)", ctc_stats_clear_stats(rule_find->stat.stat_id));
    return SWITCH_E_NONE;
}

int switch_ctc_disable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid)
{
    TRY(check_pair(unit, ip, vid));
    const fp_rule rule = pair_rule(ip, vid);
    fp_rule* installed = nullptr;
    if (switch_find_fp_rule(unit, &rule, &installed) != kFpRuleFound) {
        REPORT(error, "fp rule is not found\r");
        return SWITCH_E_NOT_FOUND;
    }
    // A failing removal returns here, before the tally is lowered, because the rule may still
    // occupy its place.
    SDK_TRY_AS("switch_ctc_delete_fp_rule(unit, &rule)", switch_ctc_delete_fp_rule(unit, &rule));
    return switch_ctc_mcast_vlan_stat_cnt_dec();
}
