#include "chip/gate.h"
#include "core/volt/membership.h"
#include "core/volt/vlan_learning.h"
#include "support/card.h"
#include "support/volt.h"

#include <ctc/security.h>

namespace {

constexpr int32_t kSlot1 = 1;

class VlanLearning : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        give_work_mode(kSlot1, 2);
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
    constexpr uint32_t kHighFid = 5000;
    ASSERT_EQ(hw_driver_set_fid(0, 0, 0, 300, 0, kHighFid), 0);
    const chip::Snapshot before = chip::snapshot();
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_vlan_learn_limit(0, 300, 5), SWITCH_E_FAIL); }),
                HasSubstr("Error: switch_set_vlan_learn_limit line,N\r\nvlan 300 fid 5000 over range\n\r"));
    EXPECT_EQ(switch_get_vlan_learn_limit(0, 300), 5);
    EXPECT_EQ(hw_driver_set_vlan_learn_enable(0, 300, 0), SWITCH_E_FAIL);
    EXPECT_EQ(switch_get_vlan_learn_enable(0, 300), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(VlanLearning, AVlanOutOfRangeOrABadActionIsRefused)
{
    EXPECT_EQ(hw_driver_set_vlan_learn_limit(0, 4096, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_vlan_learn_enable(0, -1, 1), SWITCH_E_PARAM);
    EXPECT_EQ(switch_get_vlan_learn_limit(0, 4096), SWITCH_E_PARAM);
    EXPECT_EQ(switch_get_vlan_learn_enable(0, -1), SWITCH_E_PARAM);

    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_vlan_learn_limit(0, kFirstFid, 3, 4), 0); }),
                HasSubstr("vlan 1025 limit 3 bad action 4\n\r"));
    EXPECT_EQ(chip::fid_settings.at(kFirstFid).learn_limit->limit_action, 0U);
    EXPECT_EQ(chip::fid_settings.at(kFirstFid).learn_limit->limit_num, 3U);
}

} // namespace
