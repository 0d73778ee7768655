#include "chip/chip_settings.h"
#include "chip/gate.h"
#include "chip/l2pdu.h"
#include "core/model/card_types.h"
#include "features/port/l2pdu.h"
#include "support/card.h"

#include <oltswitch/controls.h>
#include <oltswitch/status.h>

#include <utility>

namespace {

using SmallControls = Card;

/// The action index of an SDK kind of frame, and whether its entry is valid.
std::pair<int, int> l2pdu(ctc_pdu_l2pdu_type_t sdk_kind)
{
    const ctc_pdu_global_l2pdu_action_t entry = chip::l2pdu_entries.at(sdk_kind).action;
    return {entry.action_index, entry.entry_valid};
}

constexpr ctc_pdu_l2pdu_type_t kSdkKindOfLacpAndEsmc = 1;

TEST_F(SmallControls, StartUpSendsEveryKindToIndexOneAndFrontPortsDropTheOthers)
{
    for (const int kind : {0, 1, 2, 3}) {
        EXPECT_EQ(l2pdu(static_cast<ctc_pdu_l2pdu_type_t>(kind)), std::pair(1, 1)) << kind;
        EXPECT_EQ(chip::l2pdu_entries.at(static_cast<ctc_pdu_l2pdu_type_t>(kind)).index, 0) << kind;
    }
    const uint32_t front_port = 0x0008; // chip port index 8 on chip 0
    for (const int index : {0, 2, 3}) {
        EXPECT_EQ(chip::l2pdu_port_actions.at({front_port, static_cast<uint8_t>(index)}), 0U);
    }
    EXPECT_FALSE(chip::l2pdu_port_actions.contains({front_port, 1}));
}

TEST_F(SmallControls, ProtocolActionsPickTheIndexOfTheirKind)
{
    struct Step {
        int32_t pkt_type;
        int32_t action;
        ctc_pdu_l2pdu_type_t sdk_kind;
        int index;
    };
    const Step steps[] = {
        {0, 1, 0, 0},
        {2, 1, 3, 3},
        {1, 1, kSdkKindOfLacpAndEsmc, 2}, // LACP
        {3, 0, kSdkKindOfLacpAndEsmc, 2}, // ESMC off, LACP still on
        {1, 0, kSdkKindOfLacpAndEsmc, 1}, // both off
    };
    for (const Step& step : steps) {
        ASSERT_EQ(hw_driver_set_protocol_pkt_action(0, step.pkt_type, step.action), 0);
        EXPECT_EQ(l2pdu(step.sdk_kind), std::pair(step.index, 1)) << step.pkt_type << " " << step.action;
    }
    const chip::Snapshot before = chip::snapshot();
    const struct {
        int32_t pkt_type, action;
    } refused[] = {{1, 2}, {1, -1}, {4, 0}, {-1, 0}};
    for (const auto& r : refused) {
        EXPECT_EQ(hw_driver_set_protocol_pkt_action(0, r.pkt_type, r.action), SWITCH_E_PARAM)
            << r.pkt_type << " " << r.action;
    }
    EXPECT_EQ(g_switch_lacp_protocol_pkt_action, 0);
    EXPECT_EQ(switch_ctc_set_l2pdu_port_action(0x0008, 0, 4), SWITCH_E_PARAM);
    const struct {
        uint32_t type, enable;
    } refused_kinds[] = {{5, 1}, {0, 1}, {1, 2}};
    for (const auto& r : refused_kinds) {
        EXPECT_EQ(switch_ctc_set_l2pdu_global_config(r.type, 1, r.enable), SWITCH_E_PARAM) << r.type << " " << r.enable;
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    EXPECT_EQ(switch_ctc_set_l2pdu_port_action(0x0008, 2, 3), 0) << "the last port action";
    EXPECT_EQ(chip::l2pdu_port_actions.at({0x0008, 2}), 3U);
    ASSERT_EQ(switch_ctc_set_l2pdu_global_config(4, 3, 0), 0) << "the last kind, switched off";
    EXPECT_EQ(l2pdu(kSdkKindOfLacpAndEsmc), std::pair(3, 0));
}

TEST_F(SmallControls, TheTemperatureDropsBitThirtyOne)
{
    chip::sensors.set(CTC_CHIP_SENSOR_TEMP, 25U | 1U << 31);
    uint32_t temperature = 0;
    ASSERT_EQ(hw_driver_get_chip_temperature(0, &temperature), 0);
    EXPECT_EQ(temperature, 25U);

    EXPECT_EQ(hw_driver_get_chip_temperature(0, nullptr), SWITCH_E_PARAM);
    chip::fail("ctc_get_chip_sensor");
    temperature = 7;
    EXPECT_EQ(hw_driver_get_chip_temperature(0, &temperature), CTC_E_HW_FAIL);
    EXPECT_EQ(temperature, 7U);
}

TEST_F(SmallControls, ASlotSwitchesBetweenLineAndUplinkCard)
{
    constexpr int32_t kSlot = 4;
    g_switch_card_type[kSlot] = SWITCH_CARD_TYPE_MV2R_V51;
    ASSERT_EQ(hw_driver_set_rvte_work_mode(0, kSlot, 1), 0);
    EXPECT_EQ(switch_card_type_get(kSlot), SWITCH_CARD_TYPE_RVTE_UPLINK);

    chip::start_journal();
    EXPECT_EQ(hw_driver_set_rvte_work_mode(0, kSlot, 1), 0); // already so: nothing redone
    EXPECT_THAT(chip::journal(), IsEmpty());
    const struct {
        int32_t slot, mode;
    } refused[] = {{kSlot, 2}, {kSlot, -1}, {0, 0}, {9, 0}, {20, 0}, {99, 0}}; // 9 and 10 are the main slots
    for (const auto& r : refused) {
        EXPECT_EQ(hw_driver_set_rvte_work_mode(0, r.slot, r.mode), SWITCH_E_PARAM) << r.slot << " " << r.mode;
    }
    EXPECT_THAT(chip::journal(), IsEmpty());
    for (const int32_t slot : {1, 8, 11, 19}) { // the first and last of each run of line-card slots
        g_switch_card_type[slot] = SWITCH_CARD_TYPE_RVTE_UPLINK;
        ASSERT_EQ(hw_driver_set_rvte_work_mode(0, slot, 0), 0) << slot;
        EXPECT_EQ(switch_card_type_get(slot), SWITCH_CARD_TYPE_MV2R_V51) << slot;
    }
    g_switch_card_type[kSlot] = SWITCH_CARD_TYPE_MV2R_V402;
    EXPECT_EQ(hw_driver_set_rvte_work_mode(0, kSlot, 0), SWITCH_E_CONFIG);
    EXPECT_EQ(switch_card_type_get(kSlot), SWITCH_CARD_TYPE_MV2R_V402);
}

} // namespace
