// The stand-in's protocol-frame handling: the chip-wide entry of each kind and each port's action per index.
#pragma once

#include "chip/table.h"

#include <ctc/l2pdu.h>

#include <tuple>
#include <utility>

namespace chip {

struct L2pduEntry {
    ctc_pdu_global_l2pdu_action_t action;
    uint8_t index = 0; ///< the entry of the kind that the call named
    auto fields() const { return std::tuple(action.entry_valid, action.action_index, action.copy_to_cpu, index); }
};

/// By SDK kind.
inline auto& l2pdu_entries = table<ctc_pdu_l2pdu_type_t, L2pduEntry>("L2 PDU entries");

using L2pduPortKey = std::pair<uint32_t, uint8_t>; ///< gport, action index

inline auto& l2pdu_port_actions = table<L2pduPortKey, ctc_pdu_port_l2pdu_action_t>("L2 PDU port actions");

} // namespace chip
