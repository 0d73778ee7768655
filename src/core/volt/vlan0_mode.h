// VLAN 0 on a port: frames pass without the default VLAN and without S-tag operations toward the port. Port
// VLAN membership switches it as a port joins and leaves VLAN 0. No lock of its own: callers hold the driver lock.
#pragma once

#include "base/types.h"

#include <cstdint>

enum switch_vlan0_mode : uint32_t {
    SWITCH_VLAN0_ON = 0,
    SWITCH_VLAN0_OFF = 1,
};

/// Sets the mode on every gport through which the vOLT reaches the port: its internal gports of a slot port,
/// its gports of an uplink; other ports have none, and the other main card's uplinks are left alone. A gport
/// that refuses is reported and the others are still set. -4 for a mode outside 0 to 1 or a vOLT outside 0 to 8;
/// the translation's code.
int switch_ctc_set_port_pvlan_opration(uint32_t unit, uint32_t volt_id, LogPort port, uint32_t mode);
