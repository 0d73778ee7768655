/*
 * Stores what the SDK calls set for protocol frames: one global entry per frame kind, and one
 * action per port and action index. The action index ties the two together, as a global entry
 * names it and the port actions are keyed by it.
 */
#include "chip/l2pdu.h"

#include "chip/gate.h"

constexpr ctc_pdu_l2pdu_type_t kL2pduKinds = 32;
constexpr uint8_t kActionIndexes = 32;
constexpr ctc_pdu_port_l2pdu_action_t kLastPortAction = 3;

int ctc_l2pdu_set_global_action(ctc_pdu_l2pdu_type_t l2pdu_type, uint8_t index,
                                const ctc_pdu_global_l2pdu_action_t* entry)
{
    return chip::call([&]() -> int {
        if (entry == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (l2pdu_type >= kL2pduKinds || entry->action_index >= kActionIndexes) {
            return CTC_E_INVALID_PARAM;
        }
        // The key is the kind alone; index is kept beside the entry and does not make room for a
        // second one.
        return chip::l2pdu_entries.set(l2pdu_type, {*entry, index});
    });
}

int ctc_l2pdu_set_port_action(uint32_t gport, uint8_t action_index, ctc_pdu_port_l2pdu_action_t action)
{
    return chip::call([&]() -> int {
        if (action_index >= kActionIndexes || action > kLastPortAction) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::l2pdu_port_actions.set({gport, action_index}, action);
    });
}
