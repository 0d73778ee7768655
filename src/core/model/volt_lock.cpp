/*
 * Creates the host mutex behind the vOLT lock, wraps its take and give for code that does not use
 * a Guard, and clears the gport order flags.
 */
#include "core/model/volt_lock.h"

#include "base/report.h"

#include <oltswitch/status.h>

#include <cstring>

uint32_t g_log_port_phy_sequence_toggle_flag[kLogPortCount];

int switch_volt_mutex_init()
{
    if (!g_switch_mutex_volt.create()) {
        REPORT(error, "Error: g_switch_mutex_volt=osal_semMCreate() failed!\r");
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

// Without a mutex from the host there is nothing to take; start-up has reported that.
int switch_volt_mutex_lock(Site site)
{
    if (g_switch_mutex_volt.exists()) {
        g_switch_mutex_volt.take(site);
    }
    return SWITCH_E_NONE;
}

int switch_volt_mutex_unlock(Site site)
{
    if (g_switch_mutex_volt.exists()) {
        g_switch_mutex_volt.give(site);
    }
    return SWITCH_E_NONE;
}

void switch_log_port_phy_sequence_toggle_flag_init()
{
    // With both bits clear, no port uses an alternative gport until a work mode sets one.
    std::memset(g_log_port_phy_sequence_toggle_flag, 0, sizeof g_log_port_phy_sequence_toggle_flag);
}
