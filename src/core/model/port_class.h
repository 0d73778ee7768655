// What kind of port a logical port is: a line-card slot port (reached through internal ports), an uplink of this
// main card or of an uplink card (used directly), or an uplink of the other main card (owned by the peer chip).
// They hold no state and never fail; logical port 0 and ports above 41 are in no class.
#pragma once

#include "base/types.h"

#include <cstdint>

/// 1 for the slot ports 1 .. g_uplink_base.
int switch_log_port_is_slot(LogPort port);
/// 1 for this main card's four uplinks and the sixteen uplink-card ports.
int switch_log_port_is_uplink(LogPort port);
/// 1 for the other main card's four uplinks.
int switch_log_port_is_remote(LogPort port);
/// The same test as switch_log_port_is_remote.
int switch_log_port_is_remote_uplink(LogPort port);
/// 1 for the sixteen uplink-card ports.
int switch_log_port_is_uplink_card_port(LogPort port);
/// 1 for a slot port or an uplink of this card.
int switch_log_port_is_valid(LogPort port);

/// 1 for a main card's own uplink, this card's or the other's.
int switch_log_port_is_main_card_uplink(LogPort port);

/// 1 when the gport names one of the 96 chip ports, whatever its chip field.
int switch_gport_is_phy_port(uint32_t gport);
