#include "features/timing/ptp_rule_common.h"

#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/rule_install.h"

#include <ctc/nexthop.h>
#include <oltswitch/status.h>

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

int ptp_apply_rule(uint32_t enable, fp_rule* rule)
{
    if (enable == kPtpCreate) {
        return SDK_NOTE_AS(error, "switch_ctc_create_fp_rule(unit, &fp_rule)", switch_ctc_create_fp_rule(0, rule));
    }
    if (enable == kPtpDelete) {
        return SDK_NOTE_AS(error, "switch_ctc_delete_fp_rule(unit, &fp_rule)", switch_ctc_delete_fp_rule(0, rule));
    }
    return SWITCH_E_NONE;
}

int ptp_add_misc_nexthop(const ctc_misc_nh_param_t& param, uint32_t* nhid)
{
    uint32_t id = 0;
    SDK_TRY_AS("switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &nhid)",
               switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id));
    REPORT(param, "create nh %d\n\r", id);
    if (const int status = fatal_if_failed(ctc_nh_add_misc(id, &param), "ctc_nh_add_misc(nhid, &nh_param)");
        status < 0) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, id);
        return status;
    }
    *nhid = id;
    return SWITCH_E_NONE;
}

void ptp_release_misc_nexthop(uint32_t nhid)
{
    REPORT(param, "release nh %d\n\r", nhid);
    SDK_NOTE(error, ctc_nh_remove_misc(nhid));
    SDK_NOTE(error, switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, nhid));
}
