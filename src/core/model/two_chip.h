// Where a gport lies between the two main cards' chips (0 and 2), and the same local port on the other one. Pure
// functions of their arguments and the own chip id; callable from any thread. `unit` is not used.
#pragma once

#include <cstdint>

/// The gport of the same local port on the other chip, rebuilt from the local port alone; -4 as u32 when the chip
/// field is neither 0 nor 2.
uint32_t switch_ctc_gport_to_peer(uint32_t unit, uint32_t gport);
/// 1 on the own chip, 0 on the peer chip, -1 on any other.
int switch_ctc_is_gport_local(uint32_t unit, uint32_t gport);
/// As switch_ctc_is_gport_local, but the peer main card's uplinks (its local ports 256 to 259) count as local.
int switch_ctc_is_gport_local_include_maincard_uplink_port(uint32_t unit, uint32_t gport);
/// The gport with the peer chip's field; -4 for a null output or a gport not on the own chip (out untouched).
int switch_ctc_gport_local_to_remote(uint32_t unit, uint32_t gport, uint32_t* remote_gport);
/// The gport with the own chip's field; -4 for a null output or a gport not on the peer chip (out untouched).
int switch_ctc_gport_remote_to_local(uint32_t unit, uint32_t gport, uint32_t* local_gport);
/// 1 when gports on the two chips have the same local port, 0 when not; -4 unless one is on each chip.
int switch_ctc_gport_compare(uint32_t unit, uint32_t gport1, uint32_t gport2);
/// The main slot of the gport's chip: 9 for chip 0, 10 for chip 2; -4 otherwise.
int switch_ctc_gport_to_maincard_slot(uint32_t unit, uint32_t gport);
