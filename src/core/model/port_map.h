// Binds every chip port of the card to the logical port it serves. A chip port is given as in g_switch_gport_id:
// 0 to 47 on the first slice, 0x8000 | n for local port 256 + n on the second; it is bound with this card's chip.
//
// Binding at run time happens under the vOLT lock; the start-up binding takes it too, since packet receive and
// the link poller already search the physical-gport table.
#pragma once

#include <cstdint>

constexpr uint32_t kFourLanes = 4;
constexpr uint32_t kEightLanes = 8;

/// Binds a chip port to a logical port: its physical-gport record, the port's gport list, the link-polling role
/// and, for an uplink of this card, its SCL class 0 and default drop. 0, or the table's -2.
int switch_port_map_set(uint32_t log_port, uint32_t port);
/// Unbinds every chip port of the logical port. Their records and roles stay. Always 0.
int switch_port_map_del(uint32_t log_port);
/// Binds the whole card: logical port 0, every slot that is not an uplink slot, and this card's main uplinks.
/// Start-up only; takes the vOLT lock.
int switch_port_map_init();
/// The SERDES lanes toward a slot: 0, kFourLanes or kEightLanes.
uint32_t switch_slot_serdes_cnt_get(uint32_t slot);
