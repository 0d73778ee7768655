// Frames from the CPU to every port of a VLAN.
#pragma once

#include <cstdint>

/// Sends one copy to each logical port that has a chip port of this card in VLAN `vid`, through
/// switch_ctc_send_pkt_to_port, whatever each send gives; `exclude_port` (0 for none) gets none. 0; -4 for a unit
/// outside 0 to 1 or a null `data`; the translation's code for an `exclude_port` without gports. Takes the vOLT
/// and transmit locks in turn; the caller holds the driver lock or nothing.
int switch_ctc_send_pkt_to_vlan(uint32_t unit, int32_t exclude_port, uint32_t vid, uint32_t priority,
                                const uint8_t* data, int32_t length);
