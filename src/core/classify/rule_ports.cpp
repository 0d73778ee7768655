#include "core/classify/rule_ports.h"

#include "base/gport.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"

namespace {

constexpr int32_t kScanEndOfChip0OnType15 = 20;
constexpr int32_t kScanEnd = 24;
constexpr int kOwnPortsOfType15 = 37;
constexpr int32_t kOwnPortsBeyondBase = 20;
constexpr Lport kFpgaLport = 0;

} // namespace

LogPort fp_first_scan_port()
{
    return first_slot_log_port();
}

LogPort fp_last_scan_port()
{
    const bool chip0_of_type15 = g_device_type == SWITCH_DEVICE_TYPE_15 && g_switch_gchip_id != kChip2;
    return g_uplink_base + (chip0_of_type15 ? kScanEndOfChip0OnType15 : kScanEnd);
}

bool fp_rule_covers_every_port(const fp_rule& rule)
{
    int count = 0;
    for (LogPort port = fp_first_scan_port(); port <= fp_last_scan_port() && port < kLogPortSlots; ++port) {
        if (rule.qulify.port_bitmap[port] != 0 && switch_log_port_is_remote_uplink(port) == 0) {
            ++count;
        }
    }
    const int all = g_device_type == SWITCH_DEVICE_TYPE_15 ? kOwnPortsOfType15 : g_uplink_base + kOwnPortsBeyondBase;
    return count == all;
}

Gport fp_fpga_port()
{
    return gport_of(g_switch_gchip_id, kFpgaLport);
}
