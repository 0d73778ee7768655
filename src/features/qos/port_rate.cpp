#include "features/qos/port_rate.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/qos/scheduling.h"

#include <ctc/qos.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kFirstPort = 1;

/// The gports that a rate of `port` is set on: none for a port above 41, of the other main card or without
/// gports. -4 for a port below 1.
int rate_gports(uint32_t port, PortGports* gports, Site site = Site::here())
{
    if (port > static_cast<uint32_t>(kLastLogPort)) {
        return SWITCH_E_NONE;
    }
    TRY(check_min("port", port, kFirstPort, site));
    const auto log_port = static_cast<LogPort>(port);
    if (switch_log_port_is_remote(log_port) != 0 || switch_port_gports(log_port, gports) != SWITCH_E_NONE) {
        gports->clear();
    }
    return SWITCH_E_NONE;
}

ctc_qos_policer_t port_policer(Gport gport)
{
    return {.type = CTC_QOS_POLICER_TYPE_PORT, .dir = 0, .enable = 0, .reserved = 0, .id = gport, .policer = {}};
}

/// What a failed policer write does to the walk over the port's gports.
enum class OnFailure : uint8_t { go_on, stop };

/// Gives each gport of `port` the port policer `policer`, or switches it off when `enable` is false. A failure is
/// noted at warning level and the walk goes on, or is reported and returned; either in the name of `site`.
int set_port_policers(uint32_t port, bool enable, const ctc_qos_policer_param_t& policer, OnFailure on_failure,
                      Site site)
{
    constexpr const char* kCall = "ctc_qos_set_policer(&policer_param)";
    PortGports gports;
    TRY(rate_gports(port, &gports, site));
    for (const Gport gport : gports) {
        ctc_qos_policer_t policer_param = port_policer(gport);
        if (enable) {
            policer_param.enable = 1;
            policer_param.policer = policer;
        }
        const int status = ctc_qos_set_policer(&policer_param);
        if (on_failure == OnFailure::stop) {
            TRY(fatal_if_failed(status, kCall, site));
        } else {
            noted_if_failed(Report::warning, status, kCall, site);
        }
    }
    return SWITCH_E_NONE;
}

// The two profiles of a CPU reason: its queue depth, the CPU port's shape and the reason's own shape.
constexpr uint32_t kUnlimitedCells = 5000;
constexpr uint32_t kUnlimitedRate = 0x7F8000;
constexpr uint32_t kLimitedCells = 1024;
constexpr uint32_t kLimitedCpuPortRate = 2000;
constexpr uint32_t kLimitedReasonRate = 300;
constexpr uint32_t kLimitedReasonBurst = 256;

} // namespace

int switch_ctc_set_port_egress_rate(uint32_t /*unit*/, uint32_t port, uint32_t rate, uint32_t burst)
{
    PortGports gports;
    TRY(rate_gports(port, &gports));
    for (const Gport gport : gports) {
        ctc_qos_shape_t qos_shape{};
        qos_shape.type = CTC_QOS_SHAPE_PORT;
        auto& shape = qos_shape.shape.port_shape;
        shape.gport = gport;
        if (rate != 0 || burst != 0) {
            shape.enable = 1;
            shape.pir = rate;
            shape.pbs = burst;
        }
        SDK_NOTE(warning, ctc_qos_set_shape(&qos_shape));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_ingress_rate(uint32_t /*unit*/, uint32_t port, uint32_t rate, uint32_t burst)
{
    const ctc_qos_policer_param_t policer{.policer_mode = CTC_QOS_POLICER_MODE_RFC2697,
                                          .is_color_aware = 0,
                                          .drop_color = CTC_QOS_COLOR_RED,
                                          .reserved = 0,
                                          .cir = rate,
                                          .cbs = burst,
                                          .pir = rate,
                                          .pbs = burst};
    return set_port_policers(port, rate != 0 || burst != 0, policer, OnFailure::go_on, HERE);
}

int switch_ctc_set_port_policer(uint32_t /*unit*/, uint32_t port, uint32_t cir, uint32_t cbs, uint32_t pir,
                                uint32_t pbs, uint32_t mode, uint32_t color_aware, uint32_t drop_color)
{
    const ctc_qos_policer_param_t policer{.policer_mode = static_cast<uint8_t>(mode),
                                          .is_color_aware = static_cast<uint8_t>(color_aware),
                                          .drop_color = static_cast<uint8_t>(drop_color),
                                          .reserved = 0,
                                          .cir = cir,
                                          .cbs = cbs,
                                          .pir = pir,
                                          .pbs = pbs};
    return set_port_policers(port, cir != 0 || cbs != 0, policer, OnFailure::stop, HERE);
}

int switch_ctc_qos_set_cpu_limit_enable(uint32_t reason, uint32_t enable)
{
    const uint32_t cpu_reason = low16(reason);
    switch (low16(enable)) {
    case 0:
        switch_ctc_qos_set_queue_cell(cpu_reason, kUnlimitedCells);
        switch_ctc_set_cpu_port_ratelimite(kUnlimitedRate, kUnlimitedRate);
        switch_ctc_set_cpu_queue_ratelimite(cpu_reason, kUnlimitedRate, kUnlimitedRate);
        break;
    case 1:
        switch_ctc_qos_set_queue_cell(cpu_reason, kLimitedCells);
        switch_ctc_set_cpu_port_ratelimite(kLimitedCpuPortRate, kLimitedCpuPortRate);
        switch_ctc_set_cpu_queue_ratelimite(cpu_reason, kLimitedReasonRate, kLimitedReasonBurst);
        break;
    default:
        break;
    }
    return SWITCH_E_NONE;
}
