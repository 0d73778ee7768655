/*
 * Checks which ports the default vOLT takes after a boot and which gports the listings give for a
 * vOLT. A case boots a certain device type and chip, gives ports a work mode, and then calls the
 * membership or listing functions. The work mode has to come after the boot and before those
 * calls, since both results depend on it.
 */
#include "core/model/volt_table.h"
#include "support/card.h"
#include "support/volt.h"

#include <oltswitch/status.h>
#include <oltswitch/volt.h>

#include <vector>

namespace {

// The count starts at 99 to show that the call sets it and does not add to what was there.
std::vector<uint32_t> uplink_gports(uint32_t volt)
{
    uint32_t gports[42] = {};
    uint32_t count = 99;
    EXPECT_EQ(switch_volt_gport_get_uplink_all(volt, gports, &count), 0);
    return {gports, gports + count};
}

// Five ports get a work mode and two become members: 3 and 18 are served by this card, 37 has no
// card behind it, and 38 and 41 belong to the other main card.
TEST(VoltInit, TheDefaultVoltTakesThisCardsPortsThatHaveAWorkMode)
{
    boot({.device_type = 15, .chip = 0});            // ports 38 to 41 are the other main card's
    for (const int32_t port : {3, 18, 37, 38, 41}) { // 37 is on an uplink card that is not there
        give_work_mode(port, 1);
    }
    switch_volt_tab_member_del(0, 38); // the start-up's remote uplink map made it a member
    EXPECT_EQ(switch_volt_default_volt_set(), 0);
    uint32_t members[42] = {};
    uint32_t count = 0;
    ASSERT_EQ(switch_volt_tab_member_get(0, members, &count), 0);
    EXPECT_THAT(std::vector<uint32_t>(members, members + count), ElementsAre(3, 18));
    EXPECT_EQ(switch_volt_tab_port_is_member(0, 38), 0);
    EXPECT_EQ(locks_held(), 0);
}

// Ports 1 and 41 are the two ends of the walk, so a bound that is off by one at either end loses a
// member.
TEST(VoltInit, TheDefaultVoltWalksFromTheFirstSlotToTheLastPortOfTheCard)
{
    boot({.device_type = 15, .chip = 2}); // this card's main ports are 38 to 41, the last logical ports
    for (const int32_t port : {1, 41}) {
        give_work_mode(port, 1);
    }
    EXPECT_EQ(switch_volt_default_volt_set(), 0);
    for (const uint32_t port : {1U, 41U}) {
        EXPECT_EQ(switch_volt_tab_port_is_member(0, port), 1) << port;
    }
}

TEST(VoltInit, TheListingsGiveAVoltsUplinkAndChipGports)
{
    boot({.device_type = 17, .chip = 0});
    // Port 1 is not an uplink: it adds nothing to the uplink listing, but gives the gports 35 and
    // 27 in the full listing below.
    give_work_mode(1, 2);
    ASSERT_EQ(hw_driver_volt_obj_add(3, 1), 0);
    EXPECT_THAT(uplink_gports(3), IsEmpty());

    give_work_mode(8, 1);
    ASSERT_EQ(hw_driver_volt_obj_add(3, 8), 0);
    EXPECT_THAT(uplink_gports(3), ElementsAre(0x8000));

    uint32_t gports[96] = {};
    // Unlike the uplink listing, this one is handed a zeroed count before each successful call.
    uint32_t count = 0;
    EXPECT_EQ(switch_volt_phy_gport_get_all(3, gports, &count), 0);
    EXPECT_THAT(std::vector<uint32_t>(gports, gports + count), ElementsAre(35, 27, 0x8000));
    // The extended vOLT 8 is the last that the listings take.
    switch_volt_tab_member_set(8, 8);
    EXPECT_THAT(uplink_gports(8), ElementsAre(0x8000));
    count = 0;
    EXPECT_EQ(switch_volt_phy_gport_get_all(8, gports, &count), 0);
    EXPECT_THAT(std::vector<uint32_t>(gports, gports + count), ElementsAre(0x8000));
    EXPECT_EQ(switch_volt_phy_gport_get_all(9, gports, &count), SWITCH_E_PARAM);
    EXPECT_EQ(switch_volt_gport_get_uplink_all(9, gports, &count), SWITCH_E_PARAM);
}

TEST(VoltInit, TheStartUpLeavesTheModelEmpty)
{
    boot();
    EXPECT_TRUE(chip::scl_entries.empty());
    EXPECT_TRUE(chip::flood_entries.empty());
    EXPECT_EQ(fid_of(0, 4088), SWITCH_E_NOT_FOUND);
    ASSERT_TRUE(chip::scl_groups.contains(0)); // the global group
    EXPECT_EQ(chip::scl_groups.at(0).type, CTC_SCL_GROUP_TYPE_GLOBAL);
    EXPECT_EQ(hw_driver_volt_vid_get(3), 3);
    // vOLT 8 is accepted by the listings but has no VID here, so the lookup reports an error.
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_volt_vid_get(8), SWITCH_E_INTERNAL); }),
              "Error: hw_driver_volt_vid_get line,N\r\nrv=-1 Internal error\r\n");
}

} // namespace
