/*
 * Maps protocol frames to action indexes in the chip and sets what a gport does with an index. A
 * host request picks a row by frame type and an index by action, then writes the pair through the
 * global configuration call. LACP and ESMC land on the same kind of frame, so their last actions
 * are kept in two globals and combined before the index is chosen.
 */
#include "features/port/l2pdu.h"

#include "base/bytes.h"
#include "base/check.h"

#include <ctc/l2pdu.h>
#include <oltswitch/status.h>

int32_t g_switch_lacp_protocol_pkt_action = 0;
int32_t g_switch_esmc_protocol_pkt_action = 0;

namespace {

constexpr uint32_t kFirstKind = 1;
constexpr uint32_t kLastKind = 4;
constexpr uint32_t kLastPortAction = 3;
constexpr uint8_t kGlobalIndex = 0;

/// The SDK's kind of frame for each of ours, 1 to 4.
constexpr ctc_pdu_l2pdu_type_t kSdkKinds[kLastKind + 1] = {0, 0, 2, 3, 1};

constexpr int32_t kPktTypeLacp = 1;
constexpr int32_t kPktTypeEsmc = 3;
constexpr int32_t kLastPktType = 3;

/// Per host frame type: its kind, and the index of each action. LACP's and ESMC's shared kind takes index 2 as
/// long as either of them asks for action 1.
struct ProtocolRow {
    uint32_t kind;
    uint32_t index_of_action[2];
};

// Indexed by pkt_type. Action 0 selects index 1 in every row; action 1 of type 2, for example,
// selects index 3 for kind 3.
constexpr ProtocolRow kProtocols[kLastPktType + 1] = {
    {1, {1, 0}},
    {4, {1, 2}}, // LACP
    {3, {1, 3}},
    {4, {1, 2}}, // ESMC
};

constexpr uint32_t kSharedIndexInUse = 2;

} // namespace

int switch_ctc_set_l2pdu_global_config(uint32_t type, uint32_t index, uint32_t enable)
{
    CHECK_RANGE(enable, 0, 1);
    // Must come before the table read below: kSdkKinds has five entries, and its entry 0 is only a
    // filler because the kinds start at 1.
    if (type < kFirstKind || type > kLastKind) {
        REPORT(error, "parameter err\n\r");
        return SWITCH_E_PARAM;
    }
    ctc_pdu_global_l2pdu_action_t entry{};
    entry.entry_valid = static_cast<uint8_t>(enable);
    entry.action_index = static_cast<uint8_t>(index);
    const ctc_pdu_l2pdu_type_t l2pdu_type = kSdkKinds[type];
    // The caller's index travels in entry.action_index; the index argument of the SDK call itself
    // is always 0.
    SDK_TRY_AS("ctc_l2pdu_set_global_action(l2pdu_type, index, &entry)",
               ctc_l2pdu_set_global_action(l2pdu_type, kGlobalIndex, &entry));
    return SWITCH_E_NONE;
}

int switch_ctc_set_l2pdu_port_action(Gport gport, uint32_t index, uint32_t action)
{
    if (action > kLastPortAction) {
        return SWITCH_E_PARAM;
    }
    ctc_l2pdu_set_port_action(gport, static_cast<uint8_t>(index), action);
    return SWITCH_E_NONE;
}

int switch_ctc_set_protocol_pkt_action(uint32_t unit, int32_t pkt_type, int32_t action)
{
    REPORT(param, "unit %d pkt_type %d action %d\n\r", unit, pkt_type, action);
    // These two checks keep both table subscripts in bounds, and they come before the globals are
    // touched.
    CHECK_RANGE(pkt_type, 0, kLastPktType);
    CHECK_RANGE(action, 0, 1);
    if (pkt_type == kPktTypeLacp) {
        g_switch_lacp_protocol_pkt_action = action;
    } else if (pkt_type == kPktTypeEsmc) {
        g_switch_esmc_protocol_pkt_action = action;
    }
    const ProtocolRow& row = kProtocols[pkt_type];
    uint32_t index = row.index_of_action[action];
    if (pkt_type == kPktTypeLacp || pkt_type == kPktTypeEsmc) {
        // Uses the action stored just above. Example: LACP 1 gives index 2; ESMC 0 after that
        // still gives 2, since LACP asks for it; only when LACP also goes to 0 does the shared
        // kind return to index 1.
        const bool either = g_switch_lacp_protocol_pkt_action == 1 || g_switch_esmc_protocol_pkt_action == 1;
        index = either ? kSharedIndexInUse : row.index_of_action[0];
    }
    if (const int status = switch_ctc_set_l2pdu_global_config(row.kind, index, 1); status != SWITCH_E_NONE) {
        REPORT(error, "pkt_type %d action %d type %d action_index %d rv %d\n\r", pkt_type, action, row.kind, index,
               status);
        return status;
    }
    return SWITCH_E_NONE;
}
