#include "features/timing/synce.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/model/port_gports.h"

#include <ctc/error.h>
#include <ctc/ptp.h>

#include <cstdio>

namespace {

int adjust_delay(LogPort log_port, ctc_ptp_adjust_delay_type_t type, int32_t value, Site site = Site::here())
{
    REPORT_AT(site, Report::param, "log_port = %d, value = %d\r\n", log_port, value);
    const uint32_t gport = switch_ctc_logic_to_gport_map(static_cast<uint32_t>(log_port));
    if (ctc_ptp_set_adjust_delay(gport, type, static_cast<int64_t>(value)) < 0) {
        if (reporting(Report::error)) {
            std::puts("param is err\r");
        }
        return SWITCH_E_INTERNAL;
    }
    REPORT_AT(site, Report::fp, "GPORT = %d, type = %d, value = %d\r\n", gport, type, value);
    return SWITCH_E_NONE;
}

} // namespace

int switch_sync_ether_set_cfg(uint8_t clock_id, LogPort log_port, uint8_t divider, uint8_t clock_output_en,
                              uint8_t link_status_detect_en)
{
    const uint32_t gport = switch_ctc_logic_to_gport_map(static_cast<uint32_t>(log_port));
    const Lport lport = lport_of(gport);
    REPORT(param, "%% log_port = %d, gport = %d, lport = %d \n\r", log_port, gport, lport);
    if (static_cast<int32_t>(gport) < 1) {
        REPORT(warning, "log_port is err!\n\r");
    }
    ctc_sync_ether_cfg_t cfg{};
    cfg.divider = divider;
    cfg.link_status_detect_en = link_status_detect_en;
    cfg.clock_output_en = clock_output_en;
    cfg.recovered_clock_lport = lport;
    REPORT(param, "%% lport = %d, divider = %d \n\r", lport, divider);
    REPORT(param, "%% clock_output_en = %d, link_status_detect_en = %d\n\r", clock_output_en, link_status_detect_en);
    if (const int status = ctc_sync_ether_set_cfg(kLocalChip, clock_id, &cfg); status < 0) {
        REPORT(param, "%% ret = %d, %s \n", status, ctc_get_error_desc(status));
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_ptp_adjust_delay_ingress_latency(LogPort log_port, int32_t value)
{
    return adjust_delay(log_port, CTC_PTP_ADJUST_DELAY_INGRESS_LATENCY, value);
}

int switch_ptp_adjust_delay_egress_latency(LogPort log_port, int32_t value)
{
    return adjust_delay(log_port, CTC_PTP_ADJUST_DELAY_EGRESS_LATENCY, value);
}
