// Work modes: what a logical port's SERDES lanes run, how many of its gports it uses and in what order, and, the
// first time a line-card port gets a mode, how its gports join their channels. The host sets a mode; the card
// handling sets XFI on an uplink card's ports and takes a port back to no mode when its card goes.
#pragma once

#include "base/types.h"

#include <oltswitch/port.h>

#include <array>
#include <cstdint>

/// The names of the work modes, by value.
extern const std::array<const char*, SWITCH_WORK_MODE_COUNT> g_switch_work_mode_str;

/// The modes whose gports auto-negotiate.
constexpr bool switch_work_mode_negotiates(uint32_t mode)
{
    return mode == SWITCH_WORK_MODE_SERDES || mode == SWITCH_WORK_MODE_SGMII;
}

/// Gives a slot port or an uplink port of this card `mode` over `gport_cnt` gports; any other port is done
/// without action. -4 for a mode outside 1 to 18 or a count other than 1, 2, 4, 8 or 12; -7 without a port map,
/// with fewer bound gports than the count, or with fewer than eight for a count of 2; -1 for a slot port that has
/// a mode; 0 with nothing changed for the mode the port has. Past these tests the SDK's refusals are reported
/// and the change goes on; the port then takes the MAC-move settings. Takes the vOLT lock; caller holds the driver
/// lock.
int switch_ctc_set_port_work_mode(uint32_t unit, LogPort port, uint32_t mode, uint32_t gport_cnt);

/// Takes the port back to no mode: MACs off, out of its channel groups, lanes to NONE, and every bound gport
/// polled as down from now on. Always 0. Caller holds the vOLT lock.
int switch_ctc_set_port_work_init(uint32_t unit, LogPort port);

/// Sets the port's gport order bits for a four-lane mode, by chassis and board revision. Always 0.
int switch_ctc_set_port_work_sequence(LogPort port);

// The lanes of each mode. 0, -4 (nothing programmed) for a port of the wrong class or a count that the mode
// cannot take, or the lane translation's code. Lanes past the port's last are skipped. Caller holds the vOLT lock.

int switch_port_work_mode_xaui_set(LogPort port);
int switch_port_work_mode_dxaui_set(LogPort port);
int switch_port_work_mode_10gkr_set(LogPort port, uint32_t gport_cnt);
int switch_port_work_mode_40gkr4_set(LogPort port, uint32_t gport_cnt);
int switch_port_work_mode_100gkr4_set(LogPort port);
/// SERDES and SGMII alike.
int switch_port_work_mode_sgmii_set(LogPort port);
int switch_port_work_mode_xfi_set(LogPort port);

/// Every lane of the port to NONE. 0, -4 for a port outside 0 to 41, or the lane translation's code.
int switch_port_work_mode_none_set(LogPort port);
