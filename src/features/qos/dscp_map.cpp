#include "features/qos/dscp_map.h"

#include "base/check.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/qos/queue_maps.h"

#include <ctc/port.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kFirstPort = 1;
constexpr uint32_t kMapVolt = 0;
constexpr uint32_t kEcnCount = 4;
constexpr uint32_t kReadEcn = 0;

/// The port policies that trust DSCP and that trust the CoS.
constexpr uint32_t kTrustDscp = 3;
constexpr uint32_t kTrustCos = 2;

int check_port(uint32_t log_port, Site site = Site::here())
{
    return check_range("log_port", log_port, kFirstPort, kLastLogPort, site);
}

/// vOLT 0's gports of a checked port of this card, as their count; none for the other main card's or one that
/// does not translate.
uint32_t mapped_gports(uint32_t log_port, uint32_t (&gports)[kMaxPortGports])
{
    const auto port = static_cast<LogPort>(log_port);
    uint32_t count = 0;
    if (switch_log_port_is_remote(port) != 0 ||
        switch_volt_port_logical_to_gport(kMapVolt, port, gports, &count) != 0) {
        return 0;
    }
    return count;
}

} // namespace

int switch_port_dscp_map_enable_set(uint32_t log_port, uint32_t enable_flag)
{
    CHECK_RANGE(enable_flag, 0, 1);
    TRY(check_port(log_port));
    uint32_t gport_id_lst[kMaxPortGports] = {};
    const uint32_t count = mapped_gports(log_port, gport_id_lst);
    const uint32_t value = enable_flag == 1 ? kTrustDscp : kTrustCos;
    for (uint32_t idx = 0; idx < count; ++idx) {
        SDK_NOTE_AS(warning, "ctc_port_set_property( gport_id_lst[idx], CTC_PORT_PROP_QOS_POLICY, value)",
                    ctc_port_set_property(gport_id_lst[idx], CTC_PORT_PROP_QOS_POLICY, value));
    }
    return SWITCH_E_NONE;
}

int switch_port_dscp_map_enable_get(uint32_t log_port, uint32_t* enable_flag)
{
    TRY(check_port(log_port));
    CHECK_NOT_NULL(enable_flag);
    uint32_t gports[kMaxPortGports] = {};
    if (mapped_gports(log_port, gports) == 0) {
        return SWITCH_E_NONE;
    }
    uint32_t policy = 0;
    TRY(ctc_port_get_property(gports[0], CTC_PORT_PROP_QOS_POLICY, &policy));
    *enable_flag = policy == kTrustDscp ? 1 : 0;
    return SWITCH_E_NONE;
}

int switch_port_dscp_map_set(const uint32_t* inter_pri)
{
    CHECK_NOT_NULL(inter_pri);
    // The first refusal is the answer: a good last entry must not report a map with an entry left out as loaded.
    FirstFailure failure;
    for (uint32_t dscp = 0; dscp < kDscpCount; ++dscp) {
        for (uint32_t ecn = 0; ecn < kEcnCount; ++ecn) {
            failure.note(switch_ctc_set_dscp_queue_map(dscp, ecn, inter_pri[dscp]));
        }
    }
    return failure.status();
}

int switch_port_dscp_map_get(uint32_t* inter_pri)
{
    CHECK_NOT_NULL(inter_pri);
    int status = SWITCH_E_NONE;
    for (uint32_t dscp = 0; dscp < kDscpCount; ++dscp) {
        status = switch_ctc_get_dscp_queue_map(dscp, kReadEcn, &inter_pri[dscp]);
    }
    return status;
}
