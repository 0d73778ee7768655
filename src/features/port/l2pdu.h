// Layer-2 protocol frames: which action index the chip gives each kind of frame, what each front port does with an
// index, and the host's protocol-frame actions (LACP and ESMC among them) that choose the indexes.
//
// Caller holds the driver lock, or runs at start-up.
#pragma once

#include "base/types.h"

#include <cstdint>

/// The last action given for LACP and for ESMC, which share one kind of frame. 0 at start-up.
extern int32_t g_switch_lacp_protocol_pkt_action;
extern int32_t g_switch_esmc_protocol_pkt_action;

/// Frames of kind `type` (1 to 4) take action index `index`, valid when `enable` is 1. -4 for a bad kind or
/// enable; else the SDK's code.
int switch_ctc_set_l2pdu_global_config(uint32_t type, uint32_t index, uint32_t enable);
/// What the gport does with the frames of `index`: the SDK's action 0 to 3. -4 above 3; the SDK's result is not
/// looked at.
int switch_ctc_set_l2pdu_port_action(Gport gport, uint32_t index, uint32_t action);

/// The host's action 0 or 1 for protocol frames of `pkt_type` 0 to 3 (1 LACP, 3 ESMC). -4 for a bad argument,
/// nothing changed; the code of the L2 PDU step, with the protocol's action already stored.
int switch_ctc_set_protocol_pkt_action(uint32_t unit, int32_t pkt_type, int32_t action);
