#include "features/timing/ptp_vlan.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/fixed_list.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/port/fpga_port.h"
#include "features/timing/ptp.h"
#include "features/timing/ptp_rule_common.h"

#include <ctc/nexthop.h>
#include <ctc/vlan.h>

namespace {

constexpr uint16_t kVlanMask = 0xFFF;
constexpr uint32_t kTypeEthernet = 0;
constexpr uint32_t kTypeUdp = 1;
constexpr uint16_t kPtpEventPort = 319;
constexpr uint16_t kPtpGeneralPort = 320;
constexpr uint8_t kUdpProtocol = 17;
constexpr uint32_t kPortToFpgaPriority = 60001;
constexpr uint32_t kStripEditFlags = 0x21; ///< the outer tag is edited, as the tag operation says
constexpr uint32_t kStripTagOperation = 3; ///< the outer tag goes

constexpr size_t kMostRulesOfType = 2; ///< PTP over UDP: the event and the general port
using Rules = FixedList<fp_rule, kMostRulesOfType>;

int check_arguments(LogPort log_port, uint32_t vlan, uint32_t type, Site site = Site::here())
{
    TRY(check_range("log_port", log_port, 1, kLastLogPort, site));
    TRY(check_range("vlan", vlan, 0, kLastVlan, site));
    return check_range("type", type, kTypeEthernet, kTypeUdp, site);
}

/// One rule for PTP over Ethernet, one per UDP port for PTP over UDP, each from `base`.
Rules by_type(const fp_rule& base, uint32_t type, bool with_protocol)
{
    Rules rules;
    if (type == kTypeEthernet) {
        fp_rule rule = base;
        rule.qulify.bitmap |= FP_QUALIFY_ETHERTYPE;
        rule.qulify.ethertype = kPtpEthertype;
        rules.push_back(rule);
        return rules;
    }
    for (const uint16_t udp_port : {kPtpEventPort, kPtpGeneralPort}) {
        fp_rule rule = base;
        rule.qulify.bitmap |= FP_QUALIFY_L4DSTPORT;
        rule.qulify.l4dstport = udp_port;
        if (with_protocol) {
            rule.qulify.bitmap |= FP_QUALIFY_PROTOCOL;
            rule.qulify.protocol = kUdpProtocol;
        }
        rules.push_back(rule);
    }
    return rules;
}

Rules fpga_to_port_rules(uint32_t vlan, uint32_t type)
{
    fp_rule base = ptp_rule_on(switch_fpga_port_gport(), kFullPortMask, false);
    base.qulify.bitmap |= FP_QUALIFY_VID;
    base.qulify.vid = low16(vlan);
    base.mask.vid = kVlanMask;
    base.action.flags |= FP_ACTION_REDIRECT_NH;
    return by_type(base, type, false);
}

ctc_misc_nh_param_t to_port_nexthop(Gport gport, uint32_t vlan_strip_en)
{
    ctc_misc_nh_param_t param{};
    param.type = CTC_MISC_NH_TYPE_FLEX_EDIT_HDR;
    param.misc_param.flex_edit.gport = gport;
    if (vlan_strip_en != 0) {
        param.misc_param.flex_edit.edit_flag = kStripEditFlags;
        param.misc_param.flex_edit.stag_op = kStripTagOperation;
    }
    return param;
}

/// Creates every rule or none.
int create_all(Rules& rules, Site site = Site::here())
{
    for (size_t i = 0; i < rules.size(); ++i) {
        if (const int status = ptp_apply_rule(kPtpCreate, &rules[i], site); status < 0) {
            for (size_t done = 0; done < i; ++done) {
                switch_ctc_delete_fp_rule(0, &rules[done]);
            }
            return status;
        }
    }
    return SWITCH_E_NONE;
}

int create_fpga_to_port(Rules& rules, Gport gport, uint32_t vlan_strip_en, Site site = Site::here())
{
    for (const fp_rule& rule : rules) {
        fp_rule* installed = nullptr;
        if (switch_find_fp_rule(0, &rule, &installed) == kFpRuleFound) {
            return SWITCH_E_EXISTS; // another port's steering of this VLAN and type
        }
    }
    uint32_t nexthop = 0;
    TRY(ptp_add_misc_nexthop(to_port_nexthop(gport, vlan_strip_en), &nexthop, site));
    for (fp_rule& rule : rules) {
        rule.action.redirect_nexthop = nexthop;
    }
    if (const int status = create_all(rules, site); status < 0) {
        ptp_release_misc_nexthop(nexthop, site);
        return status;
    }
    return SWITCH_E_NONE;
}

void delete_fpga_to_port(const Rules& rules, Site site = Site::here())
{
    bool released = false;
    uint32_t last_released = 0;
    for (size_t i = 0; i < rules.size(); ++i) {
        fp_rule* installed = nullptr;
        if (switch_find_fp_rule(0, &rules[i], &installed) != kFpRuleFound) {
            REPORT_AT(site, Report::warning, "idx %d entry not found\n\r", static_cast<int>(i));
            continue;
        }
        const uint32_t nexthop = installed->action.redirect_nexthop;
        REPORT_AT(site, Report::param, "idx %d nh id %d\n\r", static_cast<int>(i), nexthop);
        if (!released || nexthop != last_released) {
            ptp_release_misc_nexthop(nexthop, site);
            released = true;
            last_released = nexthop;
        }
        fp_rule key = rules[i];
        ptp_apply_rule(kPtpDelete, &key, site);
    }
}

} // namespace

int switch_1588_fpga_vlan_to_port(LogPort log_port, uint32_t vlan, uint32_t vlan_strip_en, uint32_t type,
                                  uint32_t enable)
{
    REPORT(param, "port %d vlan %d vlan_strip_en %d type %d enable %d\n\r", log_port, vlan, vlan_strip_en, type,
           enable);
    TRY(check_arguments(log_port, vlan, type));
    if (switch_log_port_is_remote(log_port) != 0) {
        return SWITCH_E_NONE;
    }
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    if (switch_volt_port_logical_to_gport(0, log_port, gports, &count) != SWITCH_E_NONE || count == 0) {
        return SWITCH_E_PORT;
    }
    Rules rules = fpga_to_port_rules(vlan, type);
    if (enable == kPtpCreate) {
        TRY(create_fpga_to_port(rules, gports[0], vlan_strip_en));
    } else if (enable == kPtpDelete) {
        delete_fpga_to_port(rules);
    }
    ctc_vlan_add_port(low16(vlan), gports[0]);
    return SWITCH_E_NONE;
}

int switch_1588_port_to_fpga_vlan(LogPort log_port, uint32_t vlan, uint32_t vlan_add_en, uint32_t type, uint32_t enable)
{
    REPORT(param, "port %d vlan %d vlan_add_en %d type %d enable %d\n\r", log_port, vlan, vlan_add_en, type, enable);
    TRY(check_arguments(log_port, vlan, type));
    if (switch_log_port_is_remote(log_port) != 0) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    if (switch_port_gports(log_port, &gports) != SWITCH_E_NONE || gports.empty()) {
        return SWITCH_E_PORT;
    }
    fp_rule base = ptp_rule_on(static_cast<uint32_t>(log_port), kFullPortMask, false);
    base.priority = kPortToFpgaPriority;
    base.action.flags |= FP_ACTION_REDIRECT;
    base.action.redirect_port = switch_fpga_port_gport();
    if (vlan_add_en != 0) {
        base.action.flags |= FP_ACTION_OVLANADD;
        base.action.new_ovid = low16(vlan);
    }
    Rules rules = by_type(base, type, true);
    if (enable == kPtpCreate) {
        return create_all(rules);
    }
    for (fp_rule& rule : rules) {
        ptp_apply_rule(enable, &rule);
    }
    return SWITCH_E_NONE;
}

int switch_set_1588_port_vlan_mapping(LogPort log_port, uint32_t vlan, uint32_t type, uint32_t enable)
{
    REPORT(param, "port %d vlan %d type %d en %d\n\r", log_port, vlan, type, enable);
    TRY(check_range("log_port", log_port, 1, kLastLogPort));
    TRY(check_range("enable", enable, 0, 1));
    switch_ctc_fpga_port_init(); // the VLAN and the type are the rule builders' to refuse

    if (switch_log_port_is_remote(log_port) != 0) {
        return SWITCH_E_NONE;
    }
    const uint32_t strip = switch_log_port_is_uplink(log_port) != 0 ? 1 : 0;
    switch_1588_entry_t& entry = g_switch_1588_table[log_port];
    const bool same = entry.vlan == vlan && entry.vlan_strip_en == strip && entry.type == type;
    if (entry.enable == 0 && enable == 0) {
        return SWITCH_E_NONE;
    }
    if (entry.enable != 0 && enable != 0 && same) {
        return SWITCH_E_NONE;
    }
    if (entry.enable != 0) {
        switch_1588_fpga_vlan_to_port(log_port, entry.vlan, entry.vlan_strip_en, entry.type, kPtpDelete);
        switch_1588_port_to_fpga_vlan(log_port, entry.vlan, entry.vlan_strip_en, entry.type, kPtpDelete);
        entry.enable = 0; // the old rules are gone, whatever follows
    }
    if (enable != 0) {
        TRY(switch_1588_fpga_vlan_to_port(log_port, vlan, strip, type, kPtpCreate));
        if (const int status = switch_1588_port_to_fpga_vlan(log_port, vlan, strip, type, kPtpCreate);
            status != SWITCH_E_NONE) {
            switch_1588_fpga_vlan_to_port(log_port, vlan, strip, type, kPtpDelete);
            return status;
        }
    }
    entry = {.enable = enable, .vlan = vlan, .vlan_strip_en = strip, .type = type};
    return SWITCH_E_NONE;
}
