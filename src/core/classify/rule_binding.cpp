#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/acl_groups.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_translation.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/volt_table.h"

#include <oltswitch/status.h>

namespace {

uint32_t label_group(const fp_rule& rule, const RuleFamily& family, uint32_t stat_group, uint32_t plain_group,
                     uint32_t egress_group)
{
    if (rule.stage == FP_STAGE_EGRESS) {
        return egress_group;
    }
    return has_action(rule, FP_ACTION_STAT) && !family.ipv6 ? stat_group : plain_group;
}

/// The ingress or egress label group of `port` in the rule's vOLT.
int port_group(const fp_rule& rule, uint32_t port, bool ingress, uint32_t* group)
{
    uint32_t ingress_group = 0;
    uint32_t egress_group = 0;
    TRY(switch_volt_acl_group_id_get(rule.volt_id, static_cast<int32_t>(port), &ingress_group, &egress_group));
    *group = ingress ? ingress_group : egress_group;
    return SWITCH_E_NONE;
}

/// The group of a rule with one chip entry (every binding but the port bitmap).
int group_of(const fp_rule& rule, const RuleFamily& family, uint32_t* group)
{
    *group = rule.group;
    if (rule.stage == FP_STAGE_BOTH) {
        return SWITCH_E_NONE;
    }
    const bool ingress = rule.stage == FP_STAGE_INGRESS;
    switch (rule.entry_list.flag) {
    case PORT_ONE:
        if (ingress && !family.ipv6 && rule.qulify.in_port == switch_fpga_port_gport()) {
            *group = g_switch_fpga_port_group_id;
            return SWITCH_E_NONE;
        }
        return port_group(rule, ingress ? rule.qulify.in_port : rule.qulify.out_port, ingress, group);
    case PORT_GLOBAL:
        *group = ingress ? global_ingress_group_id : global_egress_group_id;
        return SWITCH_E_NONE;
    case PORT_UPLINK:
        *group =
            label_group(rule, family, stat_uplink_ingress_group_id, uplink_ingress_group_id, uplink_egress_group_id);
        return SWITCH_E_NONE;
    case PORT_SLOT:
        *group = label_group(rule, family, stat_slot_ingress_group_id, slot_ingress_group_id, slot_egress_group_id);
        return SWITCH_E_NONE;
    default:
        return SWITCH_E_NONE;
    }
}

/// Adds and installs one entry with a new id; nothing is left on failure. A refused install is returned and its
/// entry removed: an entry that is added but never installed matches nothing, and the rule would be reported as
/// made.
int add_entry(const RuleFamily& family, uint32_t group, ctc_acl_entry_t& entry, uint32_t* entry_id)
{
    uint32_t id = 0;
    TRY(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_ACL_ENTRYID, &id));
    entry.entry_id = id;
    if (ctc_acl_add_entry(group, &entry) < 0) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_ACL_ENTRYID, id);
        REPORT_AT(family.site(), Report::fp, "add entry failed\r\n");
        return SWITCH_E_INTERNAL;
    }
    if (const int status = fatal_if_failed(ctc_acl_install_entry(id), "ctc_acl_install_entry(entry)", family.site());
        status < 0) {
        ctc_acl_remove_entry(id);
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_ACL_ENTRYID, id);
        return status;
    }
    *entry_id = id;
    return SWITCH_E_NONE;
}

/// One entry on each port of the bitmap that has a label group in the rule's vOLT; `entry` and `group` end with
/// the last port's. A port without a group is passed over, so a rule may end with no entry at all. A failure
/// removes the entries of the earlier ports too: the rule is not listed, so nothing would ever remove them.
int bind_each_port(fp_rule& rule, const RuleFamily& family, ctc_acl_entry_t& entry)
{
    for (LogPort port = first_slot_log_port(); port <= switch_last_own_log_port() && port < kLogPortCount; ++port) {
        uint32_t group = 0;
        if (rule.qulify.port_bitmap[port] == 0 ||
            port_group(rule, static_cast<uint32_t>(port), rule.stage == FP_STAGE_INGRESS, &group) < 0) {
            continue;
        }
        if (rule.stage == FP_STAGE_BOTH) {
            group = rule.group; // both directions: the builder's group, on the ports that have groups
        }
        uint32_t entry_id = 0;
        if (const int status = add_entry(family, group, entry, &entry_id); status < 0) {
            destroy_entries(rule);
            return status;
        }
        rule.entry_list.entry_info[port] = {.entry_id = entry_id, .group_id = group};
        rule.entry = entry_id;
        rule.group = group;
    }
    return SWITCH_E_NONE;
}

} // namespace

int bind_entries(fp_rule& rule, const RuleFamily& family, ctc_acl_entry_t& entry)
{
    if (rule.entry_list.flag == PORT_RANDOM) {
        return bind_each_port(rule, family, entry);
    }
    uint32_t group = 0;
    TRY(group_of(rule, family, &group));
    TRY(add_entry(family, group, entry, &rule.entry));
    rule.group = group;
    rule.holdings |= FP_HOLDS_ENTRY;
    return SWITCH_E_NONE;
}

int destroy_entries(fp_rule& rule)
{
    FirstFailure failure;
    if ((rule.holdings & FP_HOLDS_ENTRY) != 0) {
        const int status = switch_ctc_destroy_acl_entry(rule.entry);
        failure.note(status);
        if (status >= 0) {
            rule.holdings &= ~FP_HOLDS_ENTRY;
        }
    }
    for (fp_port_entry& port : rule.entry_list.entry_info) {
        if (port.entry_id > 0) {
            const int status = switch_ctc_destroy_acl_entry(port.entry_id);
            failure.note(status);
            if (status >= 0) {
                port = {};
            }
        }
    }
    return failure.status();
}

bool has_entries(const fp_rule& rule)
{
    if ((rule.holdings & FP_HOLDS_ENTRY) != 0) {
        return true;
    }
    for (const fp_port_entry& port : rule.entry_list.entry_info) {
        if (port.entry_id > 0) {
            return true;
        }
    }
    return false;
}

int switch_ctc_destroy_acl_entry(uint32_t entry_id)
{
    SDK_TRY_AS("ctc_acl_uninstall_entry(entry_id)", ctc_acl_uninstall_entry(entry_id));
    SDK_TRY_AS("ctc_acl_remove_entry(entry_id)", ctc_acl_remove_entry(entry_id));
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_ACL_ENTRYID, entry_id);
    return SWITCH_E_NONE;
}
