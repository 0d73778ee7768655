// MAC-move detection: two global settings (detect moves, drop moved traffic) that every port and trunk carries,
// and that a port receives again when its work mode is set and a trunk when it is created. No lock of its own:
// callers hold the driver lock.
#pragma once

#include <cstdint>

/// 1 while moves are detected, and while moved traffic is dropped; 0 until the host sets them.
extern int32_t g_anti_macmove_enable;
extern int32_t g_anti_macmove_drop;

/// The SDK's CPU reason of moved addresses, whose queue the settings may shape.
constexpr uint32_t kMacMoveCpuReason = 76;

/// Stores both settings and applies them to every port of this card and to trunks 0 to 31; a non-zero `limit`
/// also shapes the CPU queue of moved addresses to that rate and burst. -4 for a setting outside 0 to 1. SDK
/// results are not tested.
int switch_l2_move_detect(uint32_t anti_macmove_enable, uint32_t drop_flag, uint32_t limit);

/// Applies the settings to a logical port (`port_type` 0) or trunk 0 to 31 (1). An uplink's physical gports
/// detect and drop by their properties; a slot port's internal gports of vOLTs 0 to 7 drop by port security
/// unless the slot carries an uplink card. -4 for another type, a port of neither kind or a trunk outside 0 to
/// 31; an uplink that does not translate gives the translation's code.
int switch_ctc_port_l2_move_detect(int32_t port, uint32_t port_type);
