// Translations between logical ports, physical gports, internal gports and SERDES ids. Gport lists hold 12
// entries, internal local port lists 4. None takes a lock, and each may be called with the vOLT lock held; the
// three host lookups at the end take it themselves.
#pragma once

#include "base/fixed_list.h"
#include "base/types.h"
#include "core/model/log_port_table.h"

#include <cstdint>

/// The gports of one logical port, in translation order.
using PortGports = FixedList<Gport, kMaxPortGports>;

/// The chip gports that the port's work mode uses, in translation order. -4 for a port that is not a slot,
/// uplink or remote port; -7 with no gport bound or no work mode; -1 when the work mode wants a gport that is
/// not bound. Outputs are written only on success. Hot: constant time.
int switch_port_logical_to_physical(int32_t log_port_id, uint32_t* gports, uint32_t* count);
/// As above; an uplink-card port's first gport carries the master card's chip.
int switch_port_logical_to_physical_in_use(int32_t log_port_id, uint32_t* gports, uint32_t* count);
/// switch_port_logical_to_physical into a list.
int switch_port_gports(LogPort log_port_id, PortGports* gports);

/// The SERDES id of every bound gport, in binding order. Always 0.
int switch_port_logical_to_serdes(int32_t log_port_id, uint8_t* serdes_ids, uint32_t* count);

/// The vOLT's internal local port on a physical gport; -7 when it has none.
int switch_volt_port_physical_to_internal(uint32_t volt_id, uint32_t phy_gport_id, uint32_t* int_lport);
/// The internal gports of a physical gport, vOLT 0 upward; -7 unknown gport, -4 internal ports disabled.
int switch_volt_port_physical_to_internal_all(uint32_t phy_gport_id, uint32_t* gports, uint32_t* count);
/// Entry c is channel c's internal local port of the vOLT; the count is of the channels that have one. Always 0.
int switch_volt_port_logical_to_internal(uint32_t volt_id, int32_t log_port_id, uint32_t* lports, uint32_t* count);

/// What a vOLT reaches through a logical port: the physical gports of an uplink or remote uplink, the vOLT's
/// internal gports of a slot port (-4 for a vOLT outside 0 to 8), nothing for any other port.
int switch_volt_port_logical_to_gport(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count);
/// The same list on the peer chip. Always 0.
int switch_volt_port_remote_logical_to_gport(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count);

/// The logical port that owns a physical gport of either chip, or -7.
int switch_port_physical_to_logical(uint32_t phy_gport_id);
/// The logical port that owns an internal gport of either chip, or -8.
int switch_port_internal_to_logical(uint32_t int_gport_id);
/// The logical port that owns a chip gport, physical or internal: the negative code of the translation that fails.
int switch_gport_to_logical(Gport gport);
/// The gport's slice and low six bits.
uint32_t switch_gport_to_vlan_gport(uint32_t gport);

// For the host, under the vOLT lock.

/// switch_volt_port_logical_to_gport; -4 for a null output.
int switch_ctc_port_logical_to_local_gport(uint32_t unit, uint32_t volt_id, int32_t log_port_id, uint32_t* gports,
                                           uint32_t* count);
/// The logical port and vOLT of an internal gport, or the logical port and lowest member vOLT of a physical one
/// (the vOLT is left as it is when it has none). -4 for a null output or a gport of neither main card's chip,
/// -7 for a gport that the model does not know.
int switch_ctc_port_internal_to_logical(uint32_t unit, uint32_t gport, uint32_t* volt_id, uint32_t* log_port_id);
/// The local list and, except for the two main cards' uplinks, the same list on the peer chip. A port that does
/// not translate gives two empty lists. 0, or -4 for a null output or, on a slot port, a vOLT outside 0 to 8.
int switch_ctc_port_logical_to_gport(uint32_t unit, uint32_t volt_id, int32_t log_port_id, uint32_t* gports,
                                     uint32_t* count, uint32_t* peer_gports, uint32_t* peer_count);
