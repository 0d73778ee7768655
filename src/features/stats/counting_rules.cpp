#include "features/stats/counting_rules.h"

#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/rule_list.h"

namespace {

constexpr uint32_t kUnit = 0;

} // namespace

int take_stat_id(fp_rule& rule, const char* call, Site site)
{
    return fatal_if_failed(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &rule.stat.stat_id), call, site);
}

const fp_rule* find_counting_rule(const fp_rule& rule, Site site)
{
    fp_rule* found = nullptr;
    if (switch_find_fp_rule(kUnit, &rule, &found) != kFpRuleFound) {
        REPORT_AT(site, Report::error, "entry not found\r");
        return nullptr;
    }
    return found;
}

int read_stat_id(uint32_t stat_id, ctc_stats_basic_t* stats, const char* call, Site site)
{
    *stats = {};
    return fatal_if_failed(ctc_stats_get_stats(stat_id, stats), call, site);
}
