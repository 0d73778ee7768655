// Expansion chains: an external device in the path between a PON line card and an uplink, reached through the
// ports of an expansion card in a line-card slot. Ports take roles in the chain; the chain cross-connects the PON
// line card, every expansion-card port and the uplink. Callers hold the driver lock.
#pragma once

#include "base/types.h"
#include "core/model/numbering.h"

#include <cstdint>

enum switch_expansion_type : uint32_t {
    SWITCH_EXPANSION_NONE = 0,
    SWITCH_EXPANSION_CARD = 1,         ///< a port of the expansion card: a slot port with four chip ports or more
    SWITCH_EXPANSION_UPLINK = 2,       ///< the uplink end
    SWITCH_EXPANSION_PON_LINECARD = 3, ///< the PON line-card end
};

/// The chip ports that an expansion-card port needs: its chain lanes.
constexpr uint32_t kExpansionCardGports = 4;

/// The role of each logical port.
extern uint32_t port_expansion_table[kLogPortCount];

/// The ports that can take a role: the first slot port to this card's last port.
LogPort expansion_first_port();
LogPort expansion_last_port();

/// Gives the port a role, or none with 0, reconfiguring its port extender, channels, learning, SCL lookups and
/// cross-connects. 0; -4 for a role or port out of range, or role 1 on a port that is not a slot port; -8 to change
/// one role into another; -15 for role 1 on fewer than four chip ports; else the translation's code. Clearing the
/// role of a port whose translation fails, as after its card was removed, takes the cross-connects off its bound
/// chip ports.
int switch_ctc_set_port_expansion_type(int32_t port, int32_t type);

/// Readies a slot port to take role 1: clears its role, makes its slot's card a line card of type 4 and gives the
/// port 10GKR on four chip ports. Every step is tried; 0, -4 for a port that is not a slot port (nothing changed),
/// else the first failure of the card and work-mode steps. Takes the vOLT lock for the card change.
int switch_ctc_prepare_expansion_card_port(int32_t port);

/// Wires one expansion-card port into the chain after `pre_port` (0 for the first); `flag` 1 also joins it to both
/// ends. 0; -4 for a port out of range or without a role; -15 for an expansion port with fewer than four chip
/// ports; -13 for an unknown chip; else the translation's or the first failing cross-connect's code.
int switch_ctc_set_port_external_fdb_expansion(int32_t uplink_port, int32_t pon_linecard_port, int32_t pre_port,
                                               int32_t cur_port, int32_t flag);

/// `en` 0 clears every role; 1 chains every expansion-card port between the ends; 2 the same, with the last card
/// joined to both ends. 0; -7 without an uplink or PON line-card end; else the first card's failure, the later
/// cards wired all the same.
int switch_ctc_enable_external_fdb_expansion(int32_t en);

/// The last port of the range with the role, or 0.
LogPort expansion_last_with_role(uint32_t role);
