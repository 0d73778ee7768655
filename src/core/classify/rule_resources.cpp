/*
 * Gives back a rule's policer, mirror session, statistics id and redirect nexthop, driven by the
 * bits in `holdings`. Each resource goes in two steps: the SDK object is undone first, then its id
 * returns to the pool. A bit is cleared once its step is done, which makes a repeated call pick up
 * only what is left. Failures do not stop the walk; the first one is kept for the result.
 */
#include "core/classify/rule_resources.h"

#include "base/id_pools.h"
#include "base/report.h"

#include <ctc/mirror.h>
#include <ctc/nexthop.h>
#include <ctc/qos.h>
#include <ctc/stats.h>

namespace {

/// Undoes one SDK step that the rule holds, if it holds it; a failure is reported as `call` at `site`.
template <typename Undo>
void undo(fp_rule& rule, uint32_t holding, const char* call, Site site, FirstFailure& failure, Undo sdk_call)
{
    if ((rule.holdings & holding) == 0) {
        return;
    }
    // The bit survives a failed call, and give_back checks it: if removing a mirror session fails,
    // its session id stays taken too, so no other rule can be given an id that the SDK still uses.
    const int status = noted_if_failed(Report::error, sdk_call(), call, site);
    failure.note(status);
    if (status >= 0) {
        rule.holdings &= ~holding;
    }
}

/// Returns an id to its pool once nothing in the SDK uses it any more.
void give_back(fp_rule& rule, uint32_t holding, uint32_t in_use_by, switch_ctc_db_idx pool, uint32_t id,
               FirstFailure& failure)
{
    if ((rule.holdings & holding) == 0 || (rule.holdings & in_use_by) != 0) {
        return;
    }
    // The bit is cleared whatever the pool answers, so a failed return is noted but not tried
    // again.
    failure.note(switch_ctc_db_index_free(pool, id));
    rule.holdings &= ~holding;
}

void release_meter(fp_rule& rule, Site site, FirstFailure& failure)
{
    undo(rule, FP_HOLDS_POLICER, "ctc_qos_set_policer(&fp_rule->action.switch_pol_cfg)", site, failure, [&] {
        // Works on a copy, so the rule keeps its policer settings unchanged for another attempt.
        ctc_qos_policer_t disabled = rule.action.switch_pol_cfg;
        disabled.enable = 0;
        return ctc_qos_set_policer(&disabled);
    });
    // Has to precede give_back, which clears the meter id bit tested here.
    if ((rule.holdings & FP_HOLDS_METER_ID) != 0 && (rule.holdings & FP_HOLDS_POLICER) == 0) {
        TRACE(fp, "release meter_id %d\r\n", static_cast<int32_t>(rule.action.meter_id));
    }
    give_back(rule, FP_HOLDS_METER_ID, FP_HOLDS_POLICER, SWITCH_CTC_DB_IDX_METERID, rule.action.meter_id, failure);
}

void release_mirror(fp_rule& rule, Site site, FirstFailure& failure)
{
    undo(rule, FP_HOLDS_SESSION, "ctc_mirror_remove_session(&fp_rule->action.switch_flow_mirror)", site, failure,
         [&] { return ctc_mirror_remove_session(&rule.action.switch_flow_mirror); });
    give_back(rule, FP_HOLDS_SESSION_ID, FP_HOLDS_SESSION, SWITCH_CTC_DB_IDX_ACL_MIRROR_SESSION,
              static_cast<uint32_t>(rule.action.mirror_sessionid), failure);
}

void release_stat(fp_rule& rule, Site site, FirstFailure& failure)
{
    undo(rule, FP_HOLDS_STATSID, "ctc_stats_destroy_statsid(fp_rule->stat.stat_id)", site, failure,
         [&] { return ctc_stats_destroy_statsid(rule.stat.stat_id); });
    if ((rule.holdings & FP_HOLDS_STAT_ID) != 0 && (rule.holdings & FP_HOLDS_STATSID) == 0) {
        TRACE(fp, "release stat_id %d\r\n", static_cast<int32_t>(rule.stat.stat_id));
    }
    give_back(rule, FP_HOLDS_STAT_ID, FP_HOLDS_STATSID, SWITCH_CTC_DB_IDX_STATSID, rule.stat.stat_id, failure);
}

void release_redirect_ports(fp_rule& rule, Site site, FirstFailure& failure)
{
    undo(rule, FP_HOLDS_PBMP_NEXTHOP, "ctc_nh_remove_mcast(rule.action.redirect_pbmp_nexthop)", site, failure,
         [&] { return ctc_nh_remove_mcast(rule.action.redirect_pbmp_nexthop); });
    give_back(rule, FP_HOLDS_PBMP_NEXTHOP_ID, FP_HOLDS_PBMP_NEXTHOP, SWITCH_CTC_DB_IDX_NHID,
              rule.action.redirect_pbmp_nexthop, failure);
    // The group id waits for the nexthop as well, so both ids stay taken while the multicast
    // nexthop exists.
    give_back(rule, FP_HOLDS_PBMP_GROUP_ID, FP_HOLDS_PBMP_NEXTHOP, SWITCH_CTC_DB_IDX_MC_GROUPID,
              rule.action.redirect_pbmp_group, failure);
}

} // namespace

int switch_ctc_acl_free_source(fp_rule* rule)
{
    // Taken once here, so that failures in the helpers are reported at this function's place.
    const Site site = HERE;
    FirstFailure failure;
    release_meter(*rule, site, failure);
    release_mirror(*rule, site, failure);
    release_stat(*rule, site, failure);
    release_redirect_ports(*rule, site, failure);
    return failure.status();
}
