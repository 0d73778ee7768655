// Local port and trunk mirroring: the traffic of a logical port, the CPU or a trunk's members copied to a logical
// port or a trunk. Chip-wide and without records of its own: every mirror uses one fixed SDK session, and switching
// mirroring off walks every port of this chip.
//
// Every operation runs under the driver lock. `flags` is 1 ingress, 2 egress or 3 both; anything else is -4.
#pragma once

#include "base/database.h"
#include "base/types.h"

#include <cstdint>

/// Mirrors a logical port, or the CPU (`srcport` 0, session 2), to a logical port. 0 without action for a port
/// above 41 or a source of the other main card; -4 for a bad argument, with nothing changed; the first refused
/// session's code, the earlier sessions and every source kept.
int switch_ctc_set_p2p_mirror(uint32_t unit, int32_t srcport, int32_t dstport, uint32_t flags);
/// Mirrors a logical port (not the CPU) to trunk `dst_trunk_id` (0 to 31).
int switch_ctc_set_p2t_mirror(uint32_t unit, int32_t srcport, int32_t dst_trunk_id, uint32_t flags);
/// Mirrors every member of a trunk, in member order, to a logical port; the first failure ends the walk and the
/// members done stay mirrored. -1, mirroring nothing, when a member has no logical port.
int switch_ctc_set_t2p_mirror(uint32_t unit, int32_t src_trunk_id, int32_t dstport, uint32_t flags);
/// The same to a trunk.
int switch_ctc_set_t2t_mirror(uint32_t unit, int32_t src_trunk_id, int32_t dst_trunk_id, uint32_t flags);

/// Stops mirroring the port (0: the CPU) in both directions. 0 for a port above 41; -4 for a port of the other
/// main card; the translation's code for an uplink without gports.
int switch_ctc_disable_port_mirror(uint32_t unit, int32_t port);
/// Stops mirroring every port of this chip and the CPU; the sessions stay. Always 0.
int switch_ctc_disable_mirror(uint32_t unit);

// Session bookkeeping in the mirror hash table: a session id of pool SWITCH_CTC_DB_IDX_MIRROR_SESSION per source.
// Nothing in the driver uses it.

/// The session of the source with these keys, taken and recorded when it has none. -1 when the pool is empty,
/// -2 without memory.
int switch_ctc_get_port_mirror_session_id(uint32_t key0, uint32_t key1, uint32_t* session_id);
/// Forgets a record and gives its session back; 0.
int switch_ctc_del_mirror_session_id(switch_db_mirror_entry* record);
/// The same by keys; -1 when there is none.
int switch_ctc_del_mirror_session_id_by_port(uint32_t key0, uint32_t key1);
/// Hash walk: stops a record's source (a trunk's members for a trunk gport) and forgets it, when the record's
/// source is `*port`. -4 for a null argument.
int switch_ctc_dis_port_mirror_cb(switch_db_mirror_entry* record, uint32_t* port);
/// Stops and forgets every recorded mirror of the source `port`.
int switch_ctc_dis_port_mirror(uint32_t port);
