#include "features/acl/pppoe_drop.h"

#include "base/ethertype.h"
#include "base/report.h"
#include "core/classify/rule_install.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"

#include <oltswitch/status.h>

#include <cstring>

uint32_t g_ppp_trust_entry[kLogPortCount] = {};

namespace {

constexpr uint16_t kPppoeDiscovery = 0x8863;
constexpr uint8_t kBroadcast[kMacSize] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint32_t kDropPriority = 0;

bool is_own_uplink(uint32_t log_port)
{
    return log_port <= static_cast<uint32_t>(kLastLogPort) &&
           switch_log_port_is_uplink(static_cast<LogPort>(log_port)) != 0;
}

fp_rule pppoe_drop_rule(uint32_t log_port)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.stage = FP_STAGE_EGRESS;
    rule.entry_list.flag = PORT_ONE;
    rule.qulify.out_port = log_port;
    rule.priority = kDropPriority;
    rule.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_ETHERTYPE;
    std::memcpy(rule.qulify.dstmac, kBroadcast, sizeof kBroadcast);
    std::memcpy(rule.mask.dstmac, kBroadcast, sizeof kBroadcast);
    rule.qulify.ethertype = kPppoeDiscovery;
    rule.mask.ethertype = kExactEthertypeMask;
    rule.action.flags = FP_ACTION_DROP;
    return rule;
}

} // namespace

int switch_add_port_pppoe_drop_acl(uint32_t unit, uint32_t log_port)
{
    REPORT(acl, "unit:%d , port%d\r\n", static_cast<int32_t>(unit), static_cast<int32_t>(log_port));
    if (!is_own_uplink(log_port)) {
        return SWITCH_E_NONE;
    }
    if (g_ppp_trust_entry[log_port] != 0) {
        TRACE(acl, "acl entry exists %d\r\n", static_cast<int32_t>(g_ppp_trust_entry[log_port]));
        return SWITCH_E_NONE;
    }
    fp_rule rule = pppoe_drop_rule(log_port);
    if (switch_ctc_create_fp_rule(unit, &rule) != SWITCH_E_NONE) {
        return SWITCH_E_INTERNAL;
    }
    switch_ctc_get_entry_id_by_fp_rule(unit, &rule, &g_ppp_trust_entry[log_port]);
    TRACE(acl, "pppoe drop entry id:%d.\r\n", static_cast<int32_t>(g_ppp_trust_entry[log_port]));
    return SWITCH_E_NONE;
}

int switch_del_port_pppoe_drop_acl(uint32_t unit, uint32_t log_port)
{
    REPORT(acl, "unit %d port %d\n\r", static_cast<int32_t>(unit), static_cast<int32_t>(log_port));
    if (!is_own_uplink(log_port)) {
        return SWITCH_E_NONE;
    }
    if (g_ppp_trust_entry[log_port] == 0) {
        TRACE(acl, "acl entry not exists\r\n");
        return SWITCH_E_NONE;
    }
    // A rule that is already gone is forgotten; one that the chip keeps is remembered, so that a retry removes it.
    const int status = switch_ctc_delete_fp_rule_by_entry_id(unit, g_ppp_trust_entry[log_port]);
    if (status < 0 && status != SWITCH_E_NOT_FOUND) {
        return status;
    }
    g_ppp_trust_entry[log_port] = 0;
    return SWITCH_E_NONE;
}
