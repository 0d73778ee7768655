#include "features/timing/ptp_rule_common.h"

#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/rule_install.h"

#include <ctc/nexthop.h>

fp_rule ptp_rule_on(uint32_t in_port, uint32_t in_port_mask, bool logical_port)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = PORT_ONE;
    rule.stage = FP_STAGE_INGRESS;
    rule.qulify.in_port = in_port;
    rule.mask.in_port = in_port_mask;
    if (logical_port && in_port < kLogPortCount) {
        rule.qulify.port_bitmap[in_port] = 1;
    }
    return rule;
}

int ptp_apply_rule(uint32_t enable, fp_rule* rule, Site site)
{
    if (enable == kPtpCreate) {
        return noted_if_failed(Report::error, switch_ctc_create_fp_rule(0, rule),
                               "switch_ctc_create_fp_rule(unit, &fp_rule)", site);
    }
    if (enable == kPtpDelete) {
        return noted_if_failed(Report::error, switch_ctc_delete_fp_rule(0, rule),
                               "switch_ctc_delete_fp_rule(unit, &fp_rule)", site);
    }
    return SWITCH_E_NONE;
}

int ptp_add_misc_nexthop(const ctc_misc_nh_param_t& param, uint32_t* nhid, Site site)
{
    uint32_t id = 0;
    TRY(fatal_if_failed(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id),
                        "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &nhid)", site));
    REPORT_AT(site, Report::param, "create nh %d\n\r", id);
    if (const int status = fatal_if_failed(ctc_nh_add_misc(id, &param), "ctc_nh_add_misc(nhid, &nh_param)", site);
        status < 0) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, id);
        return status;
    }
    *nhid = id;
    return SWITCH_E_NONE;
}

void ptp_release_misc_nexthop(uint32_t nhid, Site site)
{
    REPORT_AT(site, Report::param, "release nh %d\n\r", nhid);
    SDK_NOTE_AT(site, error, ctc_nh_remove_misc(nhid));
    SDK_NOTE_AT(site, error, switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, nhid));
}
