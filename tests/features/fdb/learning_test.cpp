/*
 * Drives the driver calls that steer MAC learning, for ageing time, learn limit per port and
 * learning per port, and compares what reached the simulated chip. After a call the tests read the
 * chip's own tables, chip::aging, chip::port_learn_limits and chip::macs, next to the returned
 * status. Where a call must leave the chip alone, a snapshot taken beforehand is compared with the
 * state afterwards. Failures injected at the second chip call show that its status is passed up.
 */
#include "chip/l2.h"
#include "chip/mac.h"
#include "core/model/port_gports.h"
#include "core/model/port_translation.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/volt.h"

#include <ctc/security.h>

#include <vector>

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
    // The scan was switched off by the zero above, so this call shows that a negative time turns
    // it back on while the 300 s stay.
    ASSERT_EQ(hw_driver_set_age_time(0, -5), 0);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_INTERVAL), 300U);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_AGING_SCAN_EN), 1U);
    ASSERT_EQ(hw_driver_set_age_time(0, 60), 0);
    EXPECT_EQ(chip::aging.at(CTC_AGING_PROP_INTERVAL), 60U);
    // Setting a time takes more than one property write; the second fails here and its chip status
    // comes back as it is.
    chip::fail("ctc_aging_set_property", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_set_age_time(0, 70), CTC_E_HW_FAIL);
}

TEST_F(Learning, ALimitReachesTheUplinksFirstGportAndZeroLiftsIt)
{
    const struct {
        int32_t port_type; ///< not looked at
        int32_t limit;
        uint32_t action;
    } cases[] = {{SWITCH_PORT_TYPE_LOGIC, 100, 2},
                 {SWITCH_PORT_TYPE_TRUNK, 0, 0},
                 {SWITCH_PORT_TYPE_LOGIC, 1, 2},
                 {SWITCH_PORT_TYPE_LOGIC, -1, 0}};
    // The rows run on the same port, so each must replace the limit before it. -1 is stored as
    // 4294967295, its value as uint32_t, and gets action 0 just as a zero limit does.
    for (const auto& c : cases) {
        ASSERT_EQ(hw_driver_set_port_learn_limit(0, kUplink, c.port_type, c.limit), 0) << c.limit;
        EXPECT_EQ(chip::port_learn_limits.at(uplink_gport).limit_num, static_cast<uint32_t>(c.limit)) << c.limit;
        EXPECT_EQ(chip::port_learn_limits.at(uplink_gport).limit_action, c.action) << c.limit;
    }
}

TEST_F(Learning, APortWithoutAnUplinkGportGetsNoLimitAnywhere)
{
    // Ports 42 and 12 answer 0 without doing anything, so the status alone cannot show that no
    // limit was written.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 42, 0, 10), 0); // the first port beyond the chassis
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 12, 0, 10), 0); // the other main card's
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 0, 0, 10), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, kSlot, 0, 10), SWITCH_E_UNAVAIL);
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 9, 0, 10), SWITCH_E_NOT_FOUND); // an uplink without work mode
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, kUplink, SWITCH_PORT_TYPE_GPORT, 10), SWITCH_E_UNAVAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_FALSE(chip::port_learn_limits.contains(0));
}

} // namespace

namespace {

class PortLearning : public FdbCard {
protected:
    // Returns the learning flags in the order switch_port_gports lists the gports, so a test can
    // tell which of them a failing call had reached.
    std::vector<bool> learning_of(int32_t port) const
    {
        PortGports gports;
        EXPECT_EQ(switch_port_gports(port, &gports), 0);
        std::vector<bool> learning;
        const chip::Lock lock;
        for (const Gport gport : gports) {
            learning.push_back(chip::macs.at(gport).learning);
        }
        return learning;
    }
};

TEST_F(PortLearning, ReachesEveryGportOfThePortInTurn)
{
    ASSERT_EQ(learning_of(kSlot), (std::vector<bool>{true, true}));
    EXPECT_EQ(hw_driver_set_port_learn(0, kSlot, 7, 0), 0); // the port type is not looked at
    EXPECT_EQ(learning_of(kSlot), (std::vector<bool>{false, false}));

    // Both gports are off at this point. The first is switched on, the second write fails, and the
    // first is not rolled back: true, false.
    chip::fail("ctc_port_set_learning_en", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_set_port_learn(0, kSlot, 0, 1), CTC_E_HW_FAIL);
    EXPECT_EQ(learning_of(kSlot), (std::vector<bool>{true, false}));

    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_learn(0, 42, 0, 0), 0);
    EXPECT_EQ(hw_driver_set_port_learn(0, kUplink + 1, 0, 0), SWITCH_E_NOT_FOUND); // no work mode
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace

namespace {

TEST(LearnLimitOfTheLargestChassis, TheLastLogicalPortIsThisCardsOwnOnChip2)
{
    boot({.device_type = 15, .chip = 2}); // ports 38 to 41 are this card's main uplinks
    // The work mode comes before the lookup, as an uplink without one has no gport to put a limit
    // on.
    give_work_mode(41, 1);
    const uint32_t gport = switch_ctc_logic_to_gport_map(41);
    ASSERT_NE(gport, 0U);
    ASSERT_EQ(hw_driver_set_port_learn_limit(0, 41, SWITCH_PORT_TYPE_LOGIC, 7), 0);
    EXPECT_EQ(chip::port_learn_limits.at(gport).limit_num, 7U);
    EXPECT_EQ(chip::port_learn_limits.at(gport).limit_action, 2U);

    // Port 41 already holds its limit of 7, so a 9 written over it by either call would show as
    // well.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 42, SWITCH_PORT_TYPE_LOGIC, 9), 0);
    EXPECT_EQ(hw_driver_set_port_learn_limit(0, 18, SWITCH_PORT_TYPE_LOGIC, 9), 0); // chip 0's, the other card's
    EXPECT_EQ(chip::snapshot(), before);
}

} // namespace
