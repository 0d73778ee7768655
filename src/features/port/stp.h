// Spanning-tree states of this card's uplink ports, in the common tree (instance 0) and in the MSTP instances,
// and the binding of VLANs to instances. The chip holds both; nothing is kept here. Line-card ports take no part:
// STP is off on their internal ports.
//
// No lock of its own: the caller holds the driver lock. The port operations act on the port's first gport only,
// and do nothing for a port above 41 or of the other main card.
#pragma once

#include "base/types.h"

#include <cstdint>

constexpr int32_t kLastStpInstance = 127;

/// The port's state in the common tree. -4 for a state outside 0 to 4 (tested before the port) or a port that is
/// not an uplink of this card; the translation's or the SDK's code.
int switch_ctc_set_port_stp(int32_t unit, LogPort port, int32_t stp_state);
/// Writes 1 blocking, 2 learning, 4 forwarding or 5 for another chip state. -4 for a null output or a port that
/// is not an uplink of this card; the SDK's code.
int switch_ctc_get_port_stp(int32_t unit, LogPort port, uint32_t* stp_state);

/// Creates the VLAN if needed and binds it to `instance`. -4 for a VLAN outside 0 to 4095 or an instance outside 0
/// to 127, tested before anything reaches the chip; the VLAN creation's or the SDK's code.
int switch_ctc_add_inst_vlan(int32_t unit, int32_t instance, int32_t vid);
/// Binds the VLAN back to instance 0, then sets `instance` forwarding on every gport of every uplink of this card;
/// the first refusal ends the walk and is returned. -4 for a VLAN outside 0 to 4095 or an instance outside 0 to
/// 127.
int switch_ctc_remove_inst_vlan(int32_t unit, int32_t instance, int32_t vid);

/// The port's state in `instance`: 1 or 3 blocking, 2 learning, 4 forwarding; other states do nothing. -4 for a
/// port that is not an uplink of this card or, after the port tests, an instance outside 0 to 127.
int switch_ctc_set_port_inst_state(int32_t unit, LogPort port, int32_t instance, int32_t stp_state);
/// Writes 1, 2 or 4; for another chip state the output keeps its value. -4 as for the setter or a null output.
int switch_ctc_get_port_inst_state(int32_t unit, LogPort port, int32_t instance, uint32_t* stp_state);
