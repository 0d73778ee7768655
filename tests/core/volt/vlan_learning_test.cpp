/*
 * Checks the MAC learning limit and learning enable that are kept per VLAN. The setters record the
 * value first and then pass it to the chip under the FID that vOLT 0 has for the VLAN; without a
 * FID the record is all that changes, and a later FID picks it up. The tests therefore compare
 * both the getters, which read the record, and chip::fid_settings, which holds what reached the
 * chip, as the two may differ after a failure.
 */
#include "base/debug.h"
#include "chip/gate.h"
#include "core/volt/membership.h"
#include "core/volt/used_fids.h"
#include "core/volt/vlan_learning.h"
#include "host/chassis.h"
#include "support/card.h"
#include "support/volt.h"

#include <ctc/security.h>
#include <oltswitch/debug.h>
#include <oltswitch/learning.h>
#include <oltswitch/status.h>
#include <oltswitch/volt.h>

namespace {

constexpr int32_t kSlot1 = 1;

class VlanLearning : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        give_work_mode(kSlot1, 2);
        // Slot port 1 enters vOLT 0 and then VLAN 100, so (vOLT 0, VLAN 100) owns kFirstFid; the
        // tests look up the chip side under that FID.
        ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
        ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 100), 0);
    }
};

TEST_F(VlanLearning, ALimitReachesTheVoltZeroFidOfItsVlanAndZeroIsNone)
{
    ASSERT_EQ(hw_driver_set_vlan_learn_limit(0, 100, 0), 0);
    EXPECT_EQ(chip::fid_settings.at(kFirstFid).learn_limit->limit_num, CTC_SECURITY_LEARN_LIMIT_NONE);
    ASSERT_EQ(hw_driver_set_vlan_learn_limit(0, 200, 9), 0); // no FID yet: recorded only
    EXPECT_EQ(switch_get_vlan_learn_limit(0, 200), 9);
}

TEST_F(VlanLearning, AChipThatRefusesTheLimitFailsTheRequestAndTheLimitStaysRecorded)
{
    // The record is written before the chip is asked and is not rolled back: the getter says 7
    // although the chip refused it.
    chip::fail("ctc_mac_security_set_learn_limit", CTC_E_HW_FAIL);
    EXPECT_EQ(hw_driver_set_vlan_learn_limit(0, 100, 7), CTC_E_HW_FAIL);
    EXPECT_EQ(switch_get_vlan_learn_limit(0, 100), 7);
}

TEST_F(VlanLearning, TheEnableIsRecordedAndReachesTheFidLikeTheLimit)
{
    ASSERT_EQ(hw_driver_set_vlan_learn_enable(0, 100, 0), 0);
    EXPECT_FALSE(chip::fid_settings.at(kFirstFid).learning);
    EXPECT_EQ(switch_get_vlan_learn_enable(0, 100), 0);
    ASSERT_EQ(hw_driver_set_vlan_learn_enable(0, 200, 0), 0); // no FID yet: recorded only
    EXPECT_EQ(switch_get_vlan_learn_enable(0, 200), 0);
    EXPECT_EQ(switch_get_vlan_learn_enable(0, 300), 1) << "learning is on from start-up";
}

TEST_F(VlanLearning, AFidBeyondTheChipsVlansFailsAfterTheValueIsRecorded)
{
    constexpr uint32_t kHighFid = 4096; // the first FID beyond them
    ASSERT_EQ(hw_driver_set_fid(0, 0, 0, 300, 0, kHighFid), 0);
    // Taken after VLAN 300 got its FID, so that just the writes of the setters would count as
    // changes.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_vlan_learn_limit(0, 300, 5), SWITCH_E_FAIL); }),
                HasSubstr("Error: switch_set_vlan_learn_limit line,N\r\nvlan 300 fid 4096 over range\n\r"));
    EXPECT_EQ(switch_get_vlan_learn_limit(0, 300), 5);
    // The enable's refusal is a warning, not an error.
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_vlan_learn_enable(0, 300, 0), SWITCH_E_FAIL); }),
                Not(HasSubstr("over range")));
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_vlan_learn_enable(0, 300, 0), SWITCH_E_FAIL); }),
                HasSubstr("Waring: switch_set_vlan_learn_enable line,N\r\nvlan 300 fid 4096 over range\n\r"));
    EXPECT_EQ(switch_get_vlan_learn_enable(0, 300), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // FID 4095 is the last one inside the chip's range, so both settings reach it, where 4096 got
    // neither.
    ASSERT_EQ(hw_driver_set_fid(0, 0, 0, 301, 0, kHighFid - 1), 0);
    ASSERT_EQ(hw_driver_set_vlan_learn_limit(0, 301, 5), 0);
    EXPECT_EQ(chip::fid_settings.at(kHighFid - 1).learn_limit->limit_num, 5U);
    ASSERT_EQ(hw_driver_set_vlan_learn_enable(0, 301, 0), 0);
    EXPECT_FALSE(chip::fid_settings.at(kHighFid - 1).learning);
}

TEST_F(VlanLearning, ANewVoltZeroFidTakesTheRecordedSettingsOnlyWithinTheChipsVlans)
{
    constexpr uint16_t kHighFid = 4096;
    // One VLAN for each outcome: 399 gets its FID while the card is not master, 400 gets FID 4095
    // and 401 gets FID 4096.
    for (const int32_t vlan : {399, 400, 401}) {
        ASSERT_EQ(hw_driver_set_vlan_learn_limit(0, vlan, 5), 0); // no FID yet: recorded only
        ASSERT_EQ(hw_driver_set_vlan_learn_enable(0, vlan, 0), 0);
    }
    host::is_master = false; // the master alone applies them
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 399), 0);
    ASSERT_EQ(fid_of(0, 399), kFirstFid + 1);
    EXPECT_FALSE(chip::fid_settings.value_or(kFirstFid + 1).learn_limit.has_value());
    EXPECT_TRUE(chip::fid_settings.value_or(kFirstFid + 1).learning);
    host::is_master = true;

    // Occupies the FIDs from kFirstFid + 2 up to 4094, which leaves 4095 as the next free one;
    // kFirstFid and kFirstFid + 1 already belong to VLANs 100 and 399.
    for (uint32_t fid = kFirstFid + 2; fid < kHighFid - 1U; ++fid) { // the pool's next FID is 4095
        ASSERT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VXLAN, 8, 0, fid, static_cast<uint16_t>(fid)), 0);
    }
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 400), 0);
    ASSERT_EQ(fid_of(0, 400), kHighFid - 1);
    EXPECT_EQ(chip::fid_settings.at(kHighFid - 1).learn_limit->limit_num, 5U);
    EXPECT_FALSE(chip::fid_settings.at(kHighFid - 1).learning);

    // FID 4096 is given to the VLAN all the same, but the recorded limit of 5 and the disabled
    // learning are not applied, so the FID reads as untouched: no limit, learning on.
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 401), 0);
    ASSERT_EQ(fid_of(0, 401), kHighFid);
    const chip::FidSettings high = chip::fid_settings.value_or(kHighFid);
    EXPECT_FALSE(high.learn_limit.has_value());
    EXPECT_TRUE(high.learning);
}

TEST_F(VlanLearning, AVlanOutOfRangeOrABadActionIsRefused)
{
    for (const int32_t vlan : {-1, 4096}) {
        EXPECT_EQ(hw_driver_set_vlan_learn_limit(0, vlan, 1), SWITCH_E_PARAM) << vlan;
        EXPECT_EQ(hw_driver_set_vlan_learn_enable(0, vlan, 1), SWITCH_E_PARAM) << vlan;
        EXPECT_EQ(switch_get_vlan_learn_limit(0, vlan), SWITCH_E_PARAM) << vlan;
        EXPECT_EQ(switch_get_vlan_learn_enable(0, vlan), SWITCH_E_PARAM) << vlan;
    }
    for (const int32_t vlan : {0, 4095}) {
        EXPECT_EQ(hw_driver_set_vlan_learn_limit(0, vlan, 9), 0) << vlan;
        EXPECT_EQ(hw_driver_set_vlan_learn_enable(0, vlan, 0), 0) << vlan;
        EXPECT_EQ(switch_get_vlan_learn_limit(0, vlan), 9) << vlan;
        EXPECT_EQ(switch_get_vlan_learn_enable(0, vlan), 0) << vlan;
    }

    const struct {
        uint32_t action;
        bool bad; // applied as 0
    } actions[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}};
    for (const auto& a : actions) {
        // A bad action is no refusal: the call returns 0, the limit of 3 is applied with action 0,
        // and a message is printed. The call takes a FID, so the message shows 1025, the value of
        // kFirstFid, after the word vlan.
        const std::string text =
            console_of([&] { EXPECT_EQ(switch_ctc_set_vlan_learn_limit(0, kFirstFid, 3, a.action), 0); });
        EXPECT_EQ(chip::fid_settings.at(kFirstFid).learn_limit->limit_action, a.bad ? 0 : a.action) << a.action;
        EXPECT_EQ(chip::fid_settings.at(kFirstFid).learn_limit->limit_num, 3U) << a.action;
        const std::string bad = "vlan 1025 limit 3 bad action " + std::to_string(a.action) + "\n\r";
        // Compared both ways: the message must appear for 0 and 4 and must be absent for 1 to 3.
        EXPECT_EQ(text.find(bad) != std::string::npos, a.bad) << a.action;
    }
}

} // namespace
