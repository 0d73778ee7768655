// Trunks 0 to 31 over uplink ports: this card's, the uplink cards' and the other main card's. The chip's member
// list is the only record; every query reads it back. Members stay in ascending gport order: adding a smaller one
// takes the larger ones out and puts them back behind it, learning off while they are out.
//
// No lock of its own: callers hold the driver lock, or the vOLT lock on the card-removal road.
#pragma once

#include "base/types.h"

#include <cstdint>

constexpr int32_t kTrunkMemberRoom = 32;

/// Inserts `gport` in order. -8 when it is a member already, -6 when the trunk is full, both with the chip list
/// unchanged; the member read's code; else every moved member is put back and the first refused add's code is
/// returned.
int switch_ctc_add_trunk_gport_in_sequence(int32_t unit, int32_t tid, Gport gport);
/// Takes `gport` out, the later members moving up. -7 when it is no member; the SDK's code.
int switch_ctc_delete_trunk_gport_in_sequence(int32_t unit, int32_t tid, Gport gport);

/// Creates the trunk and resets the chip-wide hash to source and destination MAC; the trunk takes the global
/// MAC-move settings. -4 for a trunk outside 0 to 31; the SDK's code.
int switch_ctc_create_trunk(int32_t unit, int32_t tid);
/// -4 for a trunk outside 0 to 31; a trunk that does not exist counts as destroyed.
int switch_ctc_destroy_trunk(int32_t unit, int32_t tid);
/// Adds the port's first gport in use (an uplink-card port's on the master card's chip), then flushes every MAC
/// address learned on the port; a gport that is a member already counts as added. A port above 41 is done
/// without action. -4 for a bad trunk or a port that is no uplink of either main card or of an uplink card; -1
/// for an uplink-card port whose slot holds a line card; the translation's or the insertion's code.
int switch_ctc_add_trunk_port(int32_t unit, int32_t tid, LogPort port);
/// Takes the port's first gport out, and for an uplink-card port its twin on the peer chip too. A port above 41
/// is done without action. -4 for a bad trunk or a port that is no uplink of either main card or of an uplink
/// card; -1 for an uplink-card port whose slot holds a line card.
int switch_ctc_delete_trunk_port(int32_t unit, int32_t tid, LogPort port);
/// The members as logical ports, in member order, and their count. The caller's array holds 32. -4 for a bad
/// trunk or a null output; -1 for a member of no logical port, the count and the earlier ports written.
int switch_ctc_get_trunk_ports(int32_t unit, int32_t tid, uint32_t* ports, uint32_t* count);

/// The chip-wide trunk hash: 1 source MAC, 2 destination MAC, 3 both, 4 source IP, 5 destination IP, 6 both,
/// 7 MPLS label. `tid` is only tested. -4 for a bad trunk or code.
int switch_ctc_set_trunk_psc(int32_t unit, int32_t tid, int32_t psc);
/// Takes every field out of the hash.
int switch_ctc_unset_trunk_psc();

/// The first trunk with a member on the local port of the port's first gport, on either chip. -4 for a null
/// output or a port that is no uplink of this card; -1 as for the delete; -7 when no trunk has it.
int switch_ctc_get_trunk_for_port(int32_t unit, LogPort port, uint32_t* tid);
/// Takes the port out of whichever trunk holds it; -7 when none does.
int switch_ctc_remove_port_from_trunk(int32_t unit, LogPort port);
/// Moves the trunk member of an uplink-card port to the master card's chip, then flushes the port's MAC
/// addresses. 0 without a change when it is there already. -4 for a bad trunk or a port that is no uplink-card
/// port; -7 when no member has the port's local port; the translation's, the read's or the move's code.
int switch_ctc_trunk_port_modify_to_peer(int32_t unit, int32_t tid, LogPort port);
