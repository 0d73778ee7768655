#include "core/classify/rule_install.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "base/rollback.h"
#include "core/classify/rule_key.h"
#include "core/classify/rule_list.h"
#include "core/classify/rule_ports.h"
#include "core/classify/rule_priority.h"
#include "core/classify/rule_resources.h"
#include "core/classify/rule_translation.h"
#include "core/model/port_gports.h"

#include <ctc/nexthop.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr uint32_t kTosEditDscp = 0x100;
constexpr uint32_t kTosEditEcn = 0x2000;

int translate(fp_rule& rule, const RuleFamily& family, ctc_acl_entry_t& entry)
{
    entry.priority = rule.priority; // applied once the rule is listed
    TRY(translate_actions(rule, family, entry));
    return bind_entries(rule, family, entry);
}

/// The rule as it is listed: an IPv6 rule on every port of this card is bound to all ports, also when it is
/// searched, so that the rule that installed it finds it again.
fp_rule as_listed(const fp_rule& rule)
{
    fp_rule listed = rule;
    if (has_qualify(rule, FP_QUALIFY_IPV6) && fp_rule_covers_every_port(rule)) {
        listed.entry_list.flag = PORT_GLOBAL;
    }
    return listed;
}

/// Gives back what the builder handed over with a rule that ends in no rule.
void drop_handed_stat(fp_rule& rule, const fp_rule* installed)
{
    if (has_action(rule, FP_ACTION_STAT) && (installed == nullptr || installed->stat.stat_id != rule.stat.stat_id)) {
        rule.holdings = FP_HOLDS_STAT_ID;
        switch_ctc_acl_free_source(&rule);
    }
    rule.holdings = 0;
}

int install(uint32_t unit, fp_rule& rule)
{
    Rollback rollback;
    rollback.add([&] {
        destroy_entries(rule);
        switch_ctc_acl_free_source(&rule);
    });
    TRY(has_qualify(rule, FP_QUALIFY_IPV6) ? switch_ctc_create_ipv6_fp_rule_internal(unit, &rule)
                                           : switch_ctc_create_fp_rule_internal(unit, &rule));
    g_switch_ctc_fp_rule_list.add(rule);
    rollback.commit();
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_create_fp_rule(uint32_t unit, fp_rule* rule)
{
    TRY(check_not_null("fp_rule", rule));
    TRY(check_range("fp_rule->stage", rule->stage, FP_STAGE_INGRESS, FP_STAGE_BOTH));

    rule->holdings = has_action(*rule, FP_ACTION_STAT) ? uint32_t{FP_HOLDS_STAT_ID} : 0;
    const uint32_t binding = rule->entry_list.flag;
    rule->entry_list.flag = as_listed(*rule).entry_list.flag;
    if (const fp_rule* installed = g_switch_ctc_fp_rule_list.find(*rule); installed != nullptr) {
        rule->entry = installed->entry;
        drop_handed_stat(*rule, installed);
        return SWITCH_E_NONE;
    }
    if (rule->entry_list.flag != binding) {
        TRACE(fp, "bind to all ports\r\n");
    }
    fp_rule attempt = *rule;
    const int status = without_exceptions([&] { return install(unit, attempt); });
    if (status == SWITCH_E_MEMORY) {
        REPORT(error, "allocate fp rule memory failed\r");
        return kNoMemoryForRule;
    }
    if (status < 0) {
        REPORT(error, "create fp rule failed\r");
        return status;
    }
    *rule = attempt;
    switch_ctc_set_entry_prio(unit, rule->entry, rule->priority);
    return SWITCH_E_NONE;
}

int switch_ctc_create_fp_rule_internal(uint32_t /*unit*/, fp_rule* rule)
{
    ctc_acl_entry_t entry{};
    TRY(build_ipv4_key(*rule, entry));
    return translate(*rule, kIpv4Family, entry);
}

int switch_ctc_create_ipv6_fp_rule_internal(uint32_t /*unit*/, fp_rule* rule)
{
    ctc_acl_entry_t entry{};
    build_ipv6_key(*rule, entry);
    return translate(*rule, kIpv6Family, entry);
}

int switch_ctc_delete_fp_rule(uint32_t /*unit*/, const fp_rule* rule)
{
    fp_rule* installed = g_switch_ctc_fp_rule_list.find(as_listed(*rule));
    if (installed == nullptr) {
        REPORT(fp, "fp rule is not found\r\n");
        return SWITCH_E_NOT_FOUND;
    }
    // The entries go first and the resources only once no entry is left, and any failure keeps the rule listed:
    // a rule forgotten with an entry still in the chip could never be removed, and resources given back while an
    // entry still uses them would be handed to the next rule.
    FirstFailure failure;
    failure.note(destroy_entries(*installed));
    if (!has_entries(*installed)) {
        failure.note(switch_ctc_acl_free_source(installed));
    }
    if (failure.status() < 0) {
        return failure.status();
    }
    g_switch_ctc_fp_rule_list.remove(installed);
    return SWITCH_E_NONE;
}

int switch_ctc_delete_fp_rule_by_entry_id(uint32_t unit, uint32_t entry)
{
    CHECK_UNIT(unit);
    fp_rule key = fp_rule_entry_key(entry);
    if (g_switch_ctc_fp_rule_list.find(key) == nullptr) {
        REPORT(error, "entry not found\r");
        return SWITCH_E_NOT_FOUND;
    }
    return switch_ctc_delete_fp_rule(unit, &key);
}

int switch_ctc_get_entry_id_by_fp_rule(uint32_t /*unit*/, const fp_rule* rule, uint32_t* entry)
{
    const fp_rule* installed = g_switch_ctc_fp_rule_list.find(as_listed(*rule));
    if (installed == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    *entry = installed->entry;
    return SWITCH_E_NONE;
}

int switch_ctc_create_edit_ipv6_tos_misc_nexthop(uint32_t gport, uint32_t nexthop_id, uint32_t tos)
{
    ctc_misc_nh_param_t nh_param{.type = CTC_MISC_NH_TYPE_OVER_L2_WITH_TS, .reserved = {}, .misc_param = {}};
    nh_param.misc_param.over_l2edit = ctc_misc_nh_over_l2edit_t{.gport = low16(gport),
                                                                .ecn = low8(tos & kEcnBits),
                                                                .reserved = 0,
                                                                .flag = kTosEditDscp | kTosEditEcn,
                                                                .dscp = low8(tos >> kDscpShift)};
    SDK_TRY_AS("ctc_nh_add_misc(nexthop_id, &nh_param)", ctc_nh_add_misc(nexthop_id, &nh_param));
    return SWITCH_E_NONE;
}

namespace {

constexpr uint32_t kTestCreate = 1;
constexpr uint32_t kTestDelete = 0;

/// Creates the rule for op 1, deletes it for op 0; any other op does nothing.
void create_or_delete(fp_rule& rule, uint32_t op)
{
    if (op == kTestCreate) {
        switch_ctc_create_fp_rule(0, &rule);
    } else if (op == kTestDelete) {
        switch_ctc_delete_fp_rule(0, &rule);
    }
}

} // namespace

int switch_ctc_acl_redirect_pbmp_test(const uint8_t* mac, uint32_t vid, uint32_t op)
{
    constexpr LogPort kPorts[] = {1, 8, 11, 16, 17, 22, 23, 28};
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = PORT_UPLINK;
    rule.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_VID;
    std::memcpy(rule.qulify.dstmac, mac, kMacSize);
    rule.qulify.vid = low16(vid);
    rule.action.flags = FP_ACTION_COPYTOCPU | FP_ACTION_REDIRECT_PBMP;
    for (const LogPort port : kPorts) {
        const Lport lport = lport_of(switch_ctc_logic_to_gport_map(static_cast<uint32_t>(port)));
        bitmap_set(rule.action.redirect_pbmp, lport, true);
    }
    create_or_delete(rule, op);
    return SWITCH_E_NONE;
}

int switch_ctc_acl_action_test(const uint8_t* mac, uint32_t op)
{
    constexpr uint32_t kTestRate = 512;
    constexpr uint32_t kTestMirrorGport = 0x8000;
    constexpr LogPort kTestPorts[] = {1, 2};
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = PORT_RANDOM;
    for (const LogPort port : kTestPorts) {
        rule.qulify.port_bitmap[port] = 1;
    }
    rule.qulify.bitmap = FP_QUALIFY_DSTMAC;
    std::memcpy(rule.qulify.dstmac, mac, kMacSize);
    rule.action.flags = FP_ACTION_COPYTOCPU | FP_ACTION_METER | FP_ACTION_MIRROR;
    rule.action.flow_meter_commit = kTestRate;
    rule.action.flow_meter_burst = kTestRate;
    rule.action.mirror_port = kTestMirrorGport;
    create_or_delete(rule, op);
    return SWITCH_E_NONE;
}
