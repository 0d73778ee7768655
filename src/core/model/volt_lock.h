// The vOLT lock, which serialises every change of the port and vOLT model, and the gport order flags that the port
// translation reads. Taken after the driver lock and the multicast table lock; never twice by one thread.
#pragma once

#include "base/lock.h"
#include "core/model/numbering.h"

#include <cstdint>

inline constinit HostMutex g_switch_mutex_volt;

/// Start-up: 0, or -1 when the host gives no mutex.
int switch_volt_mutex_init();
/// Always 0. Prefer `const Guard lock(g_switch_mutex_volt);`.
int switch_volt_mutex_lock(Site site = Site::here());
int switch_volt_mutex_unlock(Site site = Site::here());

/// Per logical port: bit 0x1 and bit 0x2 pick alternative gports in the translation. Written by the work modes.
extern uint32_t g_log_port_phy_sequence_toggle_flag[kLogPortCount];

constexpr uint32_t kToggleFirstGport = 0x1;
constexpr uint32_t kToggleSecondGport = 0x2;

void switch_log_port_phy_sequence_toggle_flag_init();
