// A logical port's chip gports in the forms that other modules need: the first gport of an uplink, the gport of
// one sub-port with the master card's chip, and every chip gport of the card. No lock of their own.
#pragma once

#include "base/terminal.h"

#include <cstdint>

constexpr uint32_t kCardGportRoom = 96;

/// The first chip gport of an uplink of this card or an uplink-card port; 0 for any other port.
uint32_t switch_ctc_logic_to_gport_map(uint32_t log_port);
/// Gport `subport` (0 to 11) of vOLT 0's list of the port; a slot or uplink-card port's gport carries the master
/// card's chip. 0 for a larger sub-port or a port that does not translate.
uint32_t switch_ctc_logic_to_gport_map_with_subport(uint32_t log_port, uint16_t subport);
/// Every chip gport of this card's logical ports, in port order; -6, without the count, at 96 or more. The caller's
/// array holds 96.
int switch_phy_gport_get_all(uint32_t* gports, uint32_t* count);

/// The logical-port table: each port's slot, gports and internal gport ranges. -4 for a unit other than 0 and 1.
int switch_ctc_show_port_map(int32_t unit, Terminal* vty);
/// The host's conversions of logical ports 1 to 30, on the console.
int switch_ctc_show_lport_to_phyport_map();
