// Changing a port's work mode, and taking it back to none.
#include "features/port/work_mode.h"

#include "base/lock.h"
#include "base/report.h"
#include "core/model/log_port_table.h"
#include "core/model/volt_lock.h"
#include "features/port/attributes.h"
#include "features/port/channel_agg.h"
#include "features/port/first_setup.h"
#include "features/port/link_poll.h"
#include "features/port/port_reach.h"
#include "features/port/serdes.h"
#include "features/security/mac_move.h"

#include <ctc/mac.h>
#include <ctc/port.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <algorithm>

const std::array<const char*, SWITCH_WORK_MODE_COUNT> g_switch_work_mode_str = {
    "NONE",       "XAUI",         "DXAUI",       "DXAUI_2LAG", "10GKR",      "10GKR_2LAG", "10GKR_4LAG",
    "10GKR_8LAG", "40GKR4",       "40GKR4_2LAG", "25GKR",      "25GKR_2LAG", "25GKR_4LAG", "25GKR_8LAG",
    "100GKR4",    "100GKR4_2LAG", "SERDES",      "SGMII",      "XFI",
};

namespace {

/// The counts that the port translation can lay out. Another count is refused before anything changes: stored,
/// it would leave the port with its MACs off and no gport to bring up, yet report success.
constexpr uint32_t kGportCounts[] = {1, 2, 4, 8, 12};
/// A port that uses two gports may take its second from the eighth bound one, so it needs eight bound: with
/// fewer, the translation would hand out an unbound entry as a gport.
constexpr uint32_t kCountWithSpread = 2;
constexpr uint32_t kGportsForSpread = 8;
constexpr int kAlreadyInMode = 1;

int check_request(uint32_t mode, uint32_t gport_cnt, Site site = Site::here())
{
    if (mode < SWITCH_WORK_MODE_XAUI || mode > SWITCH_WORK_MODE_XFI) {
        REPORT_AT(site, Report::volt, "Error! Work mode(%d) is invalid.\r\n", mode);
        return SWITCH_E_PARAM;
    }
    if (std::ranges::find(kGportCounts, gport_cnt) == std::end(kGportCounts)) {
        REPORT_AT(site, Report::volt, "Error! Work mode count(%d) is invalid.\r\n", gport_cnt);
        return SWITCH_E_PARAM;
    }
    return SWITCH_E_NONE;
}

/// SWITCH_E_NONE when the change may go ahead, kAlreadyInMode when there is nothing to do, else the refusal.
int admit_change(LogPort port, uint32_t mode, uint32_t gport_cnt, Site site = Site::here())
{
    const uint32_t bound = switch_log_port_tab_phy_ports_cnt_get(port);
    if (bound == 0) {
        REPORT_AT(site, Report::error, "Error! port map is not set. log_port_id=%d\r\n", port);
        return SWITCH_E_NOT_FOUND;
    }
    if (gport_cnt > bound) {
        REPORT_AT(site, Report::error,
                  "Error! gport_cnt %d is greater than current phy port num %d of log_port_id=%d\r\n", gport_cnt, bound,
                  port);
        return SWITCH_E_NOT_FOUND;
    }
    if (gport_cnt == kCountWithSpread && bound < kGportsForSpread) {
        REPORT_AT(site, Report::error, "Error! gport_cnt %d needs %d phy ports, log_port_id=%d has %d\r\n", gport_cnt,
                  kGportsForSpread, port, bound);
        return SWITCH_E_NOT_FOUND;
    }
    const uint32_t old_mode = switch_log_port_tab_work_mode_get(port);
    if (old_mode == mode) {
        REPORT_AT(site, Report::volt, "Exit! Port(%d) is in work mode(%d) already.\r\n", port, mode);
        return kAlreadyInMode;
    }
    if (old_mode != SWITCH_WORK_MODE_NONE && switch_log_port_is_slot(port) != 0) {
        REPORT_AT(site, Report::error, "Error! Can't change work mode of slot log_port(%d)\r\n", port);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

void autoneg_off(const PortGports& gports, Site site = Site::here())
{
    for (const Gport gport : gports) {
        if (const int rv = ctc_port_set_auto_neg(gport, 0); rv != 0) {
            REPORT_AT(site, Report::error, "ctc_port_set_auto_neg 0x%04x 0 rv=%d\r\n", gport, rv);
        }
    }
}

void macs_off(const PortGports& gports, Site site = Site::here())
{
    for (const Gport gport : gports) {
        if (const int rv = ctc_port_set_mac_en(gport, false); rv != 0) {
            REPORT_AT(site, Report::error, "ctc_port_set_mac_en 0x%04x 0 rv=%d\r\n", gport, rv);
        }
    }
}

void lanes_off(LogPort port, Site site = Site::here())
{
    for (const uint8_t serdes : serdes_of(port)) {
        if (const int rv = switch_ctc_serdes_mode_set(serdes, SWITCH_SERDES_MODE_NONE); rv != 0) {
            REPORT_AT(site, Report::error, "switch_ctc_serdes_mode_set %d 0 rv=%d\r\n", serdes, rv);
        }
    }
}

/// The port in its old mode goes quiet: auto-negotiation and MACs off, every lane to NONE, the order reset.
void quiesce(LogPort port, uint32_t old_mode, Site site = Site::here())
{
    const PortGports gports = gports_of(port);
    if (switch_work_mode_negotiates(old_mode)) {
        autoneg_off(gports, site);
    }
    macs_off(gports, site);
    lanes_off(port, site);
    g_log_port_phy_sequence_toggle_flag[port] = 0;
}

/// The lanes of the new mode. A port of the wrong class keeps them at NONE, and so do modes without lanes.
void program_lanes(LogPort port, uint32_t mode, uint32_t gport_cnt)
{
    switch (mode) {
    case SWITCH_WORK_MODE_XAUI:
        switch_port_work_mode_xaui_set(port);
        break;
    case SWITCH_WORK_MODE_DXAUI:
        switch_port_work_mode_dxaui_set(port);
        break;
    case SWITCH_WORK_MODE_10GKR:
        switch_port_work_mode_10gkr_set(port, gport_cnt);
        break;
    case SWITCH_WORK_MODE_40GKR4:
        switch_port_work_mode_40gkr4_set(port, gport_cnt);
        switch_ctc_set_port_work_sequence(port);
        break;
    case SWITCH_WORK_MODE_100GKR4:
        switch_port_work_mode_100gkr4_set(port);
        switch_ctc_set_port_work_sequence(port);
        break;
    case SWITCH_WORK_MODE_SERDES:
    case SWITCH_WORK_MODE_SGMII:
        switch_port_work_mode_sgmii_set(port);
        break;
    case SWITCH_WORK_MODE_XFI:
        switch_port_work_mode_xfi_set(port);
        break;
    default:
        break;
    }
}

/// The gports of the new mode come up with the port's stored MAC and auto-negotiation settings.
void wake(LogPort port, uint32_t mode, Site site = Site::here())
{
    const PortGports gports = gports_of(port);
    if (switch_work_mode_negotiates(mode)) {
        const uint32_t interface = mode == SWITCH_WORK_MODE_SERDES ? kInterfaceSerdes : kInterfaceSgmii;
        for (const Gport gport : gports) {
            ctc_port_set_property(gport, SWITCH_PORT_PROP_SERDES_INTERFACE, interface);
        }
    }
    const bool mac_en = switch_log_port_tab_mac_en_get(port) != 0;
    for (const Gport gport : gports) {
        if (const int rv = ctc_port_set_mac_en(gport, mac_en); rv != 0) {
            REPORT_AT(site, Report::error, "1 ctc_port_set_mac_en 0x%04x rv=%d\r\n", gport, rv);
        }
    }
    if (switch_work_mode_negotiates(mode)) {
        const uint32_t autoneg = switch_log_port_tab_autoneg_en_get(port);
        for (const Gport gport : gports) {
            if (const int rv = ctc_port_set_auto_neg(gport, autoneg); rv != 0) {
                REPORT_AT(site, Report::error, "1 ctc_port_set_auto_neg 0x%04x rv=%d\r\n", gport, rv);
            }
        }
    }
    if (switch_log_port_is_uplink(port) != 0 && !gports.empty()) {
        ctc_port_set_property(gports.front(), CTC_PORT_PROP_QOS_POLICY, CTC_QOS_TRUST_STAG_COS);
    }
}

/// Under the vOLT lock: the old mode's lanes and gports off, the new mode's on. The old mode, or the refusal.
int reshape(LogPort port, uint32_t mode, uint32_t gport_cnt, uint32_t* old_mode, Site site = Site::here())
{
    const Guard lock(g_switch_mutex_volt);
    if (const int admitted = admit_change(port, mode, gport_cnt, site); admitted != SWITCH_E_NONE) {
        return admitted;
    }
    *old_mode = switch_log_port_tab_work_mode_get(port);
    quiesce(port, *old_mode, site);
    program_lanes(port, mode, gport_cnt);
    switch_log_port_tab_work_mode_set(port, mode);
    switch_log_port_tab_used_phy_ports_cnt_set(port, gport_cnt);
    wake(port, mode, site);
    return SWITCH_E_NONE;
}

bool takes_work_mode(LogPort port)
{
    return port <= kLastLogPort && (switch_log_port_is_slot(port) != 0 || switch_log_port_is_uplink(port) != 0);
}

} // namespace

int switch_ctc_set_port_work_mode(uint32_t unit, LogPort port, uint32_t mode, uint32_t gport_cnt)
{
    REPORT(param, "unit=%d, port=%d, mode=%d\r\n", unit, port, mode);
    REPORT(volt, "log_port_id=%d, mode=%d, gport_cnt=%d\r\n", port, mode, gport_cnt);
    if (!takes_work_mode(port)) {
        return SWITCH_E_NONE;
    }
    TRY(check_request(mode, gport_cnt));
    uint32_t old_mode = SWITCH_WORK_MODE_NONE;
    if (const int reshaped = reshape(port, mode, gport_cnt, &old_mode); reshaped != SWITCH_E_NONE) {
        return reshaped == kAlreadyInMode ? SWITCH_E_NONE : reshaped;
    }
    if (old_mode == SWITCH_WORK_MODE_NONE) {
        switch_port_first_setup(unit, port, mode);
    }
    switch_ctc_port_l2_move_detect(port, SWITCH_PORT_TYPE_LOGIC);
    return SWITCH_E_NONE;
}

namespace {

/// Out of every channel group of the port: all bound gports, used or not.
void leave_channels(LogPort port)
{
    uint32_t* ports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(port, &ports, &count);
    uint32_t* aggs = nullptr;
    switch_log_port_tab_channel_agg_get(port, &aggs);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (uint32_t i = 0; aggs[channel] != 0 && i < count; ++i) {
            switch_ctc_channel_agg_remove_member(aggs[channel], ports[i]);
        }
    }
}

/// The next polling pass compares every bound gport of the port with link down.
void links_down(uint32_t unit, LogPort port)
{
    uint32_t* ports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(port, &ports, &count);
    for (uint32_t i = 0; i < count; ++i) {
        switch_ctc_set_lport_link_status_manually(static_cast<int32_t>(unit), lport_of(ports[i]), 0);
    }
}

/// The modes whose gports never auto-negotiate.
bool never_negotiates(uint32_t mode)
{
    constexpr uint32_t kFixedModes[] = {SWITCH_WORK_MODE_XAUI,   SWITCH_WORK_MODE_DXAUI,   SWITCH_WORK_MODE_10GKR,
                                        SWITCH_WORK_MODE_40GKR4, SWITCH_WORK_MODE_100GKR4, SWITCH_WORK_MODE_XFI};
    return std::ranges::find(kFixedModes, mode) != std::end(kFixedModes);
}

} // namespace

int switch_ctc_set_port_work_init(uint32_t unit, LogPort port)
{
    const PortGports gports = gports_of(port);
    if (gports.empty()) {
        return SWITCH_E_NONE;
    }
    if (!never_negotiates(switch_log_port_tab_work_mode_get(port))) {
        autoneg_off(gports);
    }
    macs_off(gports);
    if (switch_log_port_is_slot(port) != 0) {
        leave_channels(port);
    }
    lanes_off(port);
    links_down(unit, port);
    switch_log_port_tab_work_mode_set(port, SWITCH_WORK_MODE_NONE);
    switch_log_port_tab_used_phy_ports_cnt_set(port, 0);
    return SWITCH_E_NONE;
}
