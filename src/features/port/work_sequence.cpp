// Which of its bound gports a port in a four-lane mode uses first: the wiring differs by chassis and revision.
#include "core/model/board.h"
#include "core/model/numbering.h"
#include "core/model/volt_lock.h"
#include "features/port/work_mode.h"

#include <oltswitch/status.h>

#include <initializer_list>

namespace {

constexpr uint32_t kBoth = kToggleFirstGport | kToggleSecondGport;

struct Toggles {
    int32_t device_type;
    std::initializer_list<LogPort> ports;
    uint32_t bits;          ///< on any revision, or on R2A where the next one differs
    uint32_t bits_on_other; ///< on a revision other than R2A
};

// Ports not listed take 0.
const Toggles kToggles[] = {
    {SWITCH_DEVICE_TYPE_17, {1, 4}, kBoth, kBoth},
    {SWITCH_DEVICE_TYPE_17, {2, 3, 5, 7}, kToggleSecondGport, kToggleSecondGport},
    {SWITCH_DEVICE_TYPE_18, {1, 2, 14}, kBoth, kBoth},
    {SWITCH_DEVICE_TYPE_18, {3}, kToggleSecondGport, kToggleSecondGport},
    {SWITCH_DEVICE_TYPE_18, {9, 13, 15}, kToggleFirstGport, kToggleFirstGport},
    {SWITCH_DEVICE_TYPE_15, {1, 2}, kBoth, kToggleFirstGport},
    {SWITCH_DEVICE_TYPE_15, {3, 10, 17}, kToggleFirstGport, kToggleFirstGport},
    {SWITCH_DEVICE_TYPE_15, {14}, 0, kToggleSecondGport},
    {SWITCH_DEVICE_TYPE_15, {15}, kToggleFirstGport, kBoth},
    {SWITCH_DEVICE_TYPE_15, {16}, kBoth, kBoth},
};

bool is_known_chassis(int32_t device_type)
{
    return device_type == SWITCH_DEVICE_TYPE_15 || device_type == SWITCH_DEVICE_TYPE_17 ||
           device_type == SWITCH_DEVICE_TYPE_18;
}

uint32_t toggles_of(LogPort port)
{
    const bool r2a = g_olt_hardver == SWITCH_OLT_HARDVER_R2A;
    for (const Toggles& row : kToggles) {
        for (const LogPort listed : row.ports) {
            if (row.device_type == g_device_type && listed == port) {
                return r2a ? row.bits : row.bits_on_other;
            }
        }
    }
    return 0;
}

} // namespace

int switch_ctc_set_port_work_sequence(LogPort port)
{
    if (is_known_chassis(g_device_type) && port >= 0 && port <= kLastLogPort) {
        g_log_port_phy_sequence_toggle_flag[port] = toggles_of(port);
    }
    return SWITCH_E_NONE;
}
