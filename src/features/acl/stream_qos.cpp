#include "features/acl/stream_qos.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "core/model/volt_table.h"
#include "features/acl/stream_rule.h"

namespace {

int check_stream(uint32_t unit, const void* buf_stream, const void* buf_act, const void* buf_bind, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("buf_stream", buf_stream, site));
    TRY(check_not_null("buf_act", buf_act, site));
    return check_not_null("buf_bind", buf_bind, site);
}

fp_rule fresh_record(uint32_t volt_id)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.volt_id = volt_id;
    return rule;
}

/// Installs one translated rule. A stage that the engine refuses ends the rule before the engine owns its
/// statistics id, so it is given back here.
int install(uint32_t unit, fp_rule& rule, Site site)
{
    const int status = switch_ctc_create_fp_rule(unit, &rule);
    if (status == SWITCH_E_PARAM && rule.stage > FP_STAGE_BOTH && has_action(rule, FP_ACTION_STAT)) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, rule.stat.stat_id);
    }
    return fatal_if_failed(status, "switch_ctc_create_fp_rule(unit, &fp_rule)", site);
}

/// The installed rule of the stream's first alternative: -1 for a refused stream, -7 when it is not installed,
/// reported in the name of the lookup at `site`.
int find_first_rule(uint32_t volt_id, const Stream& stream, fp_rule** found, Site site)
{
    fp_rule key = fresh_record(volt_id);
    uint32_t query_index = 0;
    if (switch_ctc_stream_to_fp_rule(stream, StreamUse::search, key, query_index) < 0) {
        return SWITCH_E_INTERNAL;
    }
    *found = nullptr;
    switch_find_fp_rule(0, &key, found);
    if (*found == nullptr) {
        REPORT_AT(site, Report::warning, "fp rule entry not found\r");
        return SWITCH_E_NOT_FOUND;
    }
    return SWITCH_E_NONE;
}

fp_rule* rule_with_entry(uint32_t entry)
{
    fp_rule key = fp_rule_entry_key(entry);
    fp_rule* found = nullptr;
    switch_find_fp_rule(0, &key, &found);
    return found;
}

int delete_by_entry(uint32_t unit, uint32_t entry, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    const fp_rule* found = rule_with_entry(entry);
    if (found == nullptr) {
        REPORT_AT(site, Report::error, "entry not found\r");
        return SWITCH_E_NOT_FOUND;
    }
    if ((found->rule_flags & FP_RULE_FLAG_QOS) == 0) {
        REPORT_AT(site, Report::error, "entry is not qos item\r");
        return SWITCH_E_NOT_FOUND;
    }
    fp_rule key = fp_rule_entry_key(entry);
    return fatal_if_failed(switch_ctc_delete_fp_rule(unit, &key), "switch_ctc_delete_fp_rule(unit, &fp_rule)", site);
}

} // namespace

int switch_ctc_add_stream_item(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                               const void* buf_act, uint32_t buf_act_len, const void* buf_bind, uint32_t buf_bind_len,
                               uint32_t option, uint32_t* entry)
{
    if (volt_id > kLastHostVolt) {
        TRACE(fp, "Error: switch_ctc_add_stream_item volt_id=%d\r\n", volt_id);
        return SWITCH_E_INTERNAL;
    }
    const Stream stream = stream_of(buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind, buf_bind_len);
    uint32_t query_index = 0;
    bool first = true;
    do {
        fp_rule rule = fresh_record(volt_id);
        rule.priority = option;
        if (switch_ctc_stream_to_fp_rule(stream, StreamUse::install, rule, query_index) < 0) {
            return SWITCH_E_INTERNAL;
        }
        TRY(install(unit, rule, Site::here()));
        if (first) {
            *entry = rule.entry;
            first = false;
        }
    } while (query_index != 0);
    return SWITCH_E_NONE;
}

int switch_ctc_set_stream_qos_item(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                   const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                   uint32_t buf_bind_len, uint32_t option)
{
    TRY(check_stream(unit, buf_stream, buf_act, buf_bind, Site::here()));
    uint32_t entry = 0;
    SDK_TRY_AS("switch_ctc_add_stream_item( volt_id, unit, buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind, "
               "buf_bind_len, option, &entry)",
               switch_ctc_add_stream_item(volt_id, unit, buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind,
                                          buf_bind_len, option, &entry));
    return SWITCH_E_NONE;
}

int switch_ctc_delete_qos_item_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream,
                                         uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                                         const void* buf_bind, uint32_t buf_bind_len, uint32_t option)
{
    TRY(check_stream(unit, buf_stream, buf_act, buf_bind, Site::here()));
    TRACE(param, "volt_id=%d, unit=%d, option=%d\r\n", volt_id, unit, option);
    const Stream stream = stream_of(buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind, buf_bind_len);
    uint32_t query_index = 0;
    do {
        fp_rule rule = fresh_record(volt_id);
        if (switch_ctc_stream_to_fp_rule(stream, StreamUse::search, rule, query_index) < 0) {
            return SWITCH_E_INTERNAL;
        }
        TRY(SDK_NOTE_AS(warning, "switch_ctc_delete_fp_rule(unit, &fp_rule)", switch_ctc_delete_fp_rule(unit, &rule)));
    } while (query_index != 0);
    return SWITCH_E_NONE;
}

int switch_ctc_delete_qos_item_by_entry(uint32_t unit, uint32_t entry)
{
    TRACE(param, "unit=%d, entry=%d\r\n", unit, entry);
    return delete_by_entry(unit, entry, Site::here());
}

int switch_ctc_delete_qos_item_by_entry_port(uint32_t unit, uint32_t entry, int32_t port)
{
    TRACE(param, "unit=%d, entry=%d, port=%d\r\n", unit, entry, port);
    return delete_by_entry(unit, entry, Site::here());
}

int switch_ctc_lookup_entry_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                      const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                      uint32_t buf_bind_len, uint32_t* entry)
{
    TRY(check_stream(unit, buf_stream, buf_act, buf_bind, Site::here()));
    CHECK_NOT_NULL(entry);
    fp_rule* found = nullptr;
    TRY(find_first_rule(volt_id, stream_of(buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind, buf_bind_len),
                        &found, Site::here()));
    *entry = found->entry;
    return SWITCH_E_NONE;
}

int switch_ctc_lookup_stat_id_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream,
                                        uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                                        const void* buf_bind, uint32_t buf_bind_len, uint32_t* stat_id)
{
    TRY(check_stream(unit, buf_stream, buf_act, buf_bind, Site::here()));
    CHECK_NOT_NULL(stat_id);
    fp_rule* found = nullptr;
    TRY(find_first_rule(volt_id, stream_of(buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind, buf_bind_len),
                        &found, Site::here()));
    if (static_cast<int32_t>(found->stat.stat_id) <= 0) {
        return SWITCH_E_PARAM;
    }
    *stat_id = found->stat.stat_id;
    return SWITCH_E_NONE;
}

int switch_ctc_get_stat_id_by_entry(uint32_t /*unit*/, uint32_t entry)
{
    const fp_rule* found = rule_with_entry(entry);
    if (found == nullptr) {
        REPORT(warning, "entry not found\r");
        return SWITCH_E_NOT_FOUND;
    }
    const auto stat_id = static_cast<int32_t>(found->stat.stat_id);
    return stat_id > 0 ? stat_id : SWITCH_E_PARAM;
}
