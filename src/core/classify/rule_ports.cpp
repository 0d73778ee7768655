/*
 * Decides whether a port bitmap covers the whole card by counting its set ports, leaving out
 * remote uplinks.
 */
#include "core/classify/rule_ports.h"

#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/volt_table.h"

namespace {

constexpr int kOwnPortsOfType15 = 37;
constexpr int32_t kOwnPortsBeyondBase = 20;

} // namespace

bool fp_rule_covers_every_port(const fp_rule& rule)
{
    int count = 0;
    for (LogPort port = first_slot_log_port(); port <= switch_last_own_log_port() && port < kLogPortCount; ++port) {
        if (rule.qulify.port_bitmap[port] != 0 && switch_log_port_is_remote_uplink(port) == 0) {
            ++count;
        }
    }
    // Compared by number only: with g_uplink_base at 16, for example, 36 ports have to be counted.
    const int all = g_device_type == SWITCH_DEVICE_TYPE_15 ? kOwnPortsOfType15 : g_uplink_base + kOwnPortsBeyondBase;
    return count == all;
}
