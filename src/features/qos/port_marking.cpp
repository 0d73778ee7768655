#include "features/qos/port_marking.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"

#include <ctc/port.h>
#include <oltswitch/status.h>

#include <array>

namespace {

constexpr uint32_t kFirstPort = 1;
constexpr uint32_t kTrustVolt = 0;

/// The port property that switches each rewrite type.
constexpr std::array<ctc_port_property_t, 3> kReplaceProperties = {51, 53, 54};

} // namespace

int switch_ctc_qos_trust_set(uint32_t /*unit*/, uint32_t port, uint32_t trust_type)
{
    CHECK_RANGE(port, kFirstPort, kLastLogPort);
    const auto log_port = static_cast<LogPort>(port);
    if (switch_log_port_is_remote(log_port) != 0) {
        return SWITCH_E_NONE;
    }
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    if (switch_volt_port_logical_to_gport(kTrustVolt, log_port, gports, &count) != SWITCH_E_NONE) {
        return SWITCH_E_NONE;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const int status = ctc_port_set_property(gports[i], CTC_PORT_PROP_QOS_POLICY, trust_type);
        if (status < 0) {
            REPORT(warning, "Error! set port qos trust type failed rv=%d gport=0x%04x trust_type=%d\r\n", status,
                   gports[i], static_cast<int32_t>(trust_type));
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_qos_replace_type_set(uint32_t /*unit*/, uint32_t port, uint32_t type, uint32_t enable)
{
    if (port > static_cast<uint32_t>(kLastLogPort)) {
        return SWITCH_E_NONE;
    }
    CHECK_MIN(port, kFirstPort);
    const auto log_port = static_cast<LogPort>(port);
    if (switch_log_port_is_remote(log_port) != 0) {
        return SWITCH_E_NONE;
    }
    CHECK_MAX(type, kReplaceProperties.size() - 1);
    const ctc_port_property_t port_prop = kReplaceProperties[type];
    PortGports gports;
    if (const int status = switch_port_gports(log_port, &gports); status != SWITCH_E_NONE) {
        REPORT(warning, "switch_port_logical_to_physical failed rv=%d \r\n", status);
        return SWITCH_E_NONE;
    }
    for (const Gport gport : gports) {
        const int status = ctc_port_set_property(gport, port_prop, low8(enable));
        if (status < 0) {
            REPORT(error, "Error! set port port_prop failed rv=%d gport=0x%04x port_prop=%d\r\n", status, gport,
                   static_cast<int32_t>(port_prop));
        }
    }
    return SWITCH_E_NONE;
}
