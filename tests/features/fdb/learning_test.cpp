#include "chip/l2.h"
#include "support/card.h"
#include "support/fdb.h"

#include <ctc/security.h>

namespace {

using Learning = FdbCard;

TEST_F(Learning, AgingZeroStopsItAndANegativeTimeKeepsTheInterval)
{
    // Start-up set 300 s and aging on.
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_INTERVAL), 300U);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_AGING_SCAN_EN), 1U);
    ASSERT_EQ(hw_driver_set_age_time(0, 0), 0);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_INTERVAL), 300U);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_AGING_SCAN_EN), 0U);
    ASSERT_EQ(hw_driver_set_age_time(0, -5), 0);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_INTERVAL), 300U);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_AGING_SCAN_EN), 1U);
    ASSERT_EQ(hw_driver_set_age_time(0, 60), 0);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_INTERVAL), 60U);
    chip::fail("ctc_aging_set_property", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_set_age_time(0, 70), CTC_E_HW_FAIL);
}

TEST_F(Learning, ALimitReachesTheUplinksFirstGportAndZeroLiftsIt)
{
    ASSERT_EQ(hw_driver_set_port_learn_limit(0, kUplink, SWITCH_PORT_TYPE_LOGIC, 100), 0);
    EXPECT_EQ(chip::port_learn_limits.at(uplink_gport).limit_num, 100U);
    EXPECT_EQ(chip::port_learn_limits.at(uplink_gport).limit_action, 2U);
    ASSERT_EQ(hw_driver_set_port_learn_limit(0, kUplink, SWITCH_PORT_TYPE_TRUNK, 0), 0);
    EXPECT_EQ(chip::port_learn_limits.at(uplink_gport).limit_num, 0U);
    EXPECT_EQ(chip::port_learn_limits.at(uplink_gport).limit_action, 0U);
}

TEST_F(Learning, APortWithoutAnUplinkGportGetsNoLimitAnywhere)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 45, 0, 10), 0);
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 12, 0, 10), 0); // the other main card's
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 0, 0, 10), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, kSlot, 0, 10), SWITCH_E_UNAVAIL);
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 9, 0, 10), SWITCH_E_NOT_FOUND); // an uplink without work mode
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, kUplink, SWITCH_PORT_TYPE_GPORT, 10), SWITCH_E_UNAVAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_FALSE(chip::port_learn_limits.contains(0));
}

} // namespace
