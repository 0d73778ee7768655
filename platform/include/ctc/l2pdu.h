// The chip SDK's handling of layer-2 protocol frames: which action index each kind of frame takes, and what each
// port does with an index.
#pragma once

#include <layout.h>

#include <cstdint>

/// The SDK's numbers of the protocol-frame kinds that the driver programs.
using ctc_pdu_l2pdu_type_t = uint8_t;

/// What frames of one kind take, chip-wide.
struct ctc_pdu_global_l2pdu_action_t {
    uint8_t entry_valid;
    uint8_t action_index;
    uint8_t copy_to_cpu;
};
ASSERT_SIZE(ctc_pdu_global_l2pdu_action_t, 3);

/// What a port does with the frames of an action index; the SDK numbers the actions 0 to 3.
using ctc_pdu_port_l2pdu_action_t = uint32_t;

extern "C" {
int ctc_l2pdu_set_global_action(ctc_pdu_l2pdu_type_t l2pdu_type, uint8_t index,
                                const ctc_pdu_global_l2pdu_action_t* entry);
int ctc_l2pdu_set_port_action(uint32_t gport, uint8_t action_index, ctc_pdu_port_l2pdu_action_t action);
}
