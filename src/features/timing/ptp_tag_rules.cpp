#include "features/timing/ptp_tag_rules.h"

#include "base/report.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "core/model/port_translation.h"
#include "features/port/fpga_port.h"
#include "features/timing/ptp.h"
#include "features/timing/ptp_rule_common.h"

#include <ctc/nexthop.h>
#include <host/system.h>

#include <cstring>

namespace {

constexpr uint32_t kLogicalPortMask = 0xFF;
constexpr uint16_t kPtpToCpuEthertype = 0x83F7;
constexpr Gport kNoGport = 0xFFFFFFFF;

bool valid_enable(uint32_t enable)
{
    return enable == kPtpCreate || enable == kPtpDelete;
}

/// The port's first gport, or kNoGport when it does not translate.
Gport first_gport(LogPort port)
{
    PortGports gports;
    if (switch_port_gports(port, &gports) != SWITCH_E_NONE || gports.empty()) {
        return kNoGport;
    }
    return gports.front();
}

void with_ethertype(fp_rule* rule, uint16_t ethertype)
{
    rule->qulify.bitmap |= FP_QUALIFY_ETHERTYPE;
    rule->qulify.ethertype = ethertype;
}

/// Frames from the FPGA with the row's tag MAC, redirected to `target`.
fp_rule fpga_to_target(const switch_ptp_smac2port_t& row, uint32_t target)
{
    fp_rule rule = ptp_rule_on(switch_fpga_port_gport(), kFullPortMask, false);
    rule.qulify.bitmap |= FP_QUALIFY_SRCMAC;
    std::memcpy(rule.qulify.srcmac, row.mac, sizeof row.mac);
    with_ethertype(&rule, kPtpEthertype);
    rule.action.flags |= FP_ACTION_REDIRECT;
    rule.action.redirect_port = target;
    return rule;
}

/// The port's PTP frames toward the FPGA; the action is the caller's.
fp_rule port_to_fpga(LogPort port)
{
    fp_rule rule = ptp_rule_on(static_cast<uint32_t>(port), kLogicalPortMask, true);
    with_ethertype(&rule, kPtpEthertype);
    return rule;
}

void trace_row(LogPort port, Gport gport, const switch_ptp_smac2port_t& row, Site site)
{
    REPORT_AT(site, Report::fp, "log_port = %d, phy_port = %#x\n\r", port, gport);
    trace_mac(Report::fp, "mac = ", row.mac, "");
}

int build_fpga_to_port(const switch_ptp_smac2port_t& row, LogPort port, Gport gport, uint32_t enable,
                       Site site = Site::here())
{
    trace_row(port, gport, row, site);
    fp_rule rule = fpga_to_target(row, gport);
    ptp_apply_rule(enable, &rule, site);
    return SWITCH_E_NONE;
}

/// The nexthop that gives a frame toward the FPGA the row's tag MAC.
ctc_misc_nh_param_t tag_mac_nexthop(const switch_ptp_smac2port_t& row)
{
    ctc_misc_nh_param_t param{};
    param.type = CTC_MISC_NH_TYPE_REPLACE_L2HDR;
    param.misc_param.l2edit.dst_gport = switch_fpga_port_gport();
    param.misc_param.l2edit.flag = CTC_MISC_NH_L2EDIT_REPLACE_MAC_SA;
    std::memcpy(param.misc_param.l2edit.mac_sa, row.mac, sizeof row.mac);
    return param;
}

int build_port_to_fpga(const switch_ptp_smac2port_t& row, LogPort port, uint32_t enable, Site site = Site::here())
{
    REPORT_AT(site, Report::param, "log_port: %d, pbm:%d\r\n", port, port);
    fp_rule rule = port_to_fpga(port);
    rule.action.flags |= FP_ACTION_REDIRECT_NH;
    fp_rule* installed = nullptr;
    const bool present = switch_find_fp_rule(0, &rule, &installed) == kFpRuleFound;
    if (enable == kPtpDelete) {
        const uint32_t nexthop = present ? installed->action.redirect_nexthop : 0;
        if (ptp_apply_rule(enable, &rule, site) == SWITCH_E_NONE && present) {
            ptp_release_misc_nexthop(nexthop, site);
        }
        return SWITCH_E_NONE;
    }
    if (present) {
        return SWITCH_E_NONE; // installed once, with its nexthop
    }
    TRY(ptp_add_misc_nexthop(tag_mac_nexthop(row), &rule.action.redirect_nexthop, site));
    if (ptp_apply_rule(enable, &rule, site) < 0) {
        ptp_release_misc_nexthop(rule.action.redirect_nexthop, site);
    }
    return SWITCH_E_NONE;
}

struct SlotPort {
    LogPort port;
    Gport gport;
};

/// The logical port and first gport of an uplink slot whose card takes part; false when there is nothing to do,
/// with `*status` the result to give.
bool slot_port_of(int32_t slot, SlotPort* slot_port, int* status, Site site = Site::here())
{
    *status = SWITCH_E_NONE;
    if (static_cast<uint32_t>(get_config_card_type(static_cast<int16_t>(slot))) != kPtpCardCode) {
        return false;
    }
    slot_port->port = switch_slot_id_to_log_port_id(slot);
    if (slot_port->port < 0) {
        REPORT_AT(site, Report::warning, "1588: get slot %d to log_port error.\n\r", slot);
        return false;
    }
    PortGports gports;
    if (const int translated = switch_port_gports(slot_port->port, &gports); translated != SWITCH_E_NONE) {
        REPORT_AT(site, Report::warning, "1588: get slot log_port: %d to phy error.\n\r", slot_port->port);
        *status = translated;
        return false;
    }
    slot_port->gport = gports.empty() ? kNoGport : gports.front();
    return true;
}

/// The first row of the uplink slot, or -1 for a slot that is neither uplink slot.
int first_slot_row(int32_t slot)
{
    const auto slot_id = static_cast<uint32_t>(slot);
    if (slot_id == SWITCH_UPLINK_SLOTID_A) {
        return kFirstUplinkCardRow;
    }
    if (slot_id == SWITCH_UPLINK_SLOTID_B) {
        return kFirstUplinkCardRow + kUplinkCardRows;
    }
    return -1;
}

/// Runs one per-port builder on the port of every own row, then of every uplink-card row; results ignored.
void build_every_row(int (*build)(LogPort, uint32_t), uint32_t enable, Site site = Site::here())
{
    const PtpRows own = switch_ptp_own_rows(site);
    for (int row = own.first; row < own.first + own.count; ++row) {
        build(static_cast<LogPort>(g_ptp_smac2port_map[row].log_port), enable);
    }
    for (int row = kFirstUplinkCardRow; row < kFirstUplinkCardRow + kAllUplinkCardRows; ++row) {
        build(static_cast<LogPort>(g_ptp_smac2port_map[row].log_port), enable);
    }
}

} // namespace

int switch_ctc_1588_fpga_to_uplink_port(LogPort log_port, uint32_t enable)
{
    const PtpRows own = switch_ptp_own_rows();
    for (int row = own.first; row < own.first + own.count; ++row) {
        if (static_cast<LogPort>(g_ptp_smac2port_map[row].log_port) != log_port) {
            continue;
        }
        const Gport gport = first_gport(log_port);
        if (gport == kNoGport) {
            continue; // a main-card port without gports
        }
        return build_fpga_to_port(g_ptp_smac2port_map[row], log_port, gport, enable);
    }
    for (int row = kFirstUplinkCardRow; row < kFirstUplinkCardRow + kAllUplinkCardRows; ++row) {
        if (static_cast<LogPort>(g_ptp_smac2port_map[row].log_port) != log_port) {
            continue;
        }
        const Gport gport = first_gport(log_port);
        if (gport == kNoGport) {
            REPORT(error, "1588: get log_port: %d to phy_port error.\n\r", log_port);
            return SWITCH_E_INTERNAL;
        }
        return build_fpga_to_port(g_ptp_smac2port_map[row], log_port, gport, enable);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_1588_uplink_port_to_fpga(LogPort log_port, uint32_t enable)
{
    if (!valid_enable(enable)) {
        return SWITCH_E_NONE;
    }
    const PtpRows own = switch_ptp_own_rows();
    for (int row = own.first; row < own.first + own.count; ++row) {
        if (static_cast<LogPort>(g_ptp_smac2port_map[row].log_port) == log_port) {
            return build_port_to_fpga(g_ptp_smac2port_map[row], log_port, enable);
        }
    }
    for (int row = kFirstUplinkCardRow; row < kFirstUplinkCardRow + kAllUplinkCardRows; ++row) {
        if (static_cast<LogPort>(g_ptp_smac2port_map[row].log_port) != log_port) {
            continue;
        }
        if (first_gport(log_port) == kNoGport) {
            REPORT(error, "1588: get log_port: %d to phy_port error.\n\r", log_port);
            continue;
        }
        return build_port_to_fpga(g_ptp_smac2port_map[row], log_port, enable);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_1588_uplink_port_enable(LogPort log_port, uint32_t enable)
{
    PortGports gports;
    if (switch_port_gports(log_port, &gports) != SWITCH_E_NONE) {
        return SWITCH_E_INTERNAL;
    }
    const Gport gport = gports.empty() ? kNoGport : gports.front();
    REPORT(fp, "log_port = %d, phy_port = %#x\n\r", log_port, gport);
    if (gport == kNoGport) {
        REPORT(error, "1588: get log_port: %d to phy_port error.\n\r", log_port);
        return SWITCH_E_INTERNAL;
    }
    switch_ctc_1588_fpga_to_uplink_port(log_port, enable);
    switch_ctc_1588_uplink_port_to_fpga(log_port, enable);
    switch_ptp_ready_gport(gport, "ctc_port_set_min_frame_size(used_phy_gport_id_lst[0], 40)");
    return SWITCH_E_NONE;
}

int switch_ctc_1588_fpga_to_slot(int32_t slot, uint32_t enable)
{
    const int first_row = first_slot_row(slot);
    if (first_row < 0) {
        REPORT(error, "the slotid(%d) is ERR\r\n", slot);
        return SWITCH_E_INTERNAL;
    }
    SlotPort slot_port{};
    if (int status = SWITCH_E_NONE; !slot_port_of(slot, &slot_port, &status)) {
        return status;
    }
    for (int row = first_row; row < first_row + kUplinkCardRows; ++row) {
        uint32_t lports[kMaxPortGports] = {};
        uint32_t count = 0;
        switch_volt_port_logical_to_internal(0, slot_port.port, lports, &count);
        if (count == 0) {
            REPORT(warning, "1588: get slot log_port: %d/%d to internal error.\n\r", slot_port.port, row);
            continue;
        }
        REPORT(fp, "log_port=%d, phy_port=%d\n\r", slot_port.port, slot_port.gport);
        fp_rule rule = fpga_to_target(g_ptp_smac2port_map[row], lports[0]);
        ptp_apply_rule(enable, &rule);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_1588_slot_to_fpga(int32_t slot, uint32_t enable)
{
    SlotPort slot_port{};
    if (int status = SWITCH_E_NONE; !slot_port_of(slot, &slot_port, &status)) {
        return status;
    }
    fp_rule rule = port_to_fpga(slot_port.port);
    rule.action.flags |= FP_ACTION_REDIRECT;
    rule.action.redirect_port = switch_fpga_port_gport();
    if (enable == kPtpCreate) {
        SDK_TRY_AS("switch_ctc_create_fp_rule(unit, &fp_rule)", switch_ctc_create_fp_rule(0, &rule));
    } else if (enable == kPtpDelete) {
        SDK_TRY_AS("switch_ctc_delete_fp_rule(unit, &fp_rule)", switch_ctc_delete_fp_rule(0, &rule));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_1588_slot_enable(int32_t slot, uint32_t enable)
{
    switch_ctc_1588_fpga_to_slot(slot, enable);
    switch_ctc_1588_slot_to_fpga(slot, enable);
    return SWITCH_E_NONE;
}

int switch_ctc_1588_fpga_to_uplink(uint32_t enable)
{
    build_every_row(switch_ctc_1588_fpga_to_uplink_port, enable);
    return SWITCH_E_NONE;
}

int switch_ctc_1588_uplink_to_fpga(uint32_t enable)
{
    build_every_row(switch_ctc_1588_uplink_port_to_fpga, enable);
    return SWITCH_E_NONE;
}

int switch_ctc_1588_uplink_0x83f7_to_cpu(uint32_t enable)
{
    for (int row = 0; row < kOwnRowsPerCard; ++row) {
        fp_rule rule = ptp_rule_on(g_ptp_smac2port_map[row].log_port, kLogicalPortMask, true);
        with_ethertype(&rule, kPtpToCpuEthertype);
        rule.action.flags |= FP_ACTION_DROP | FP_ACTION_COPYTOCPU;
        if (valid_enable(enable)) {
            ptp_apply_rule(enable, &rule);
        }
    }
    return SWITCH_E_NONE;
}
