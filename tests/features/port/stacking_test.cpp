/*
 * Starts a card as chip 0 or chip 2 of several device types, then compares the driver's tables
 * with the state the chip model recorded. The other main card's uplinks are checked in both
 * directions, from logical port to gport and back, and the stacking trunk between the chips from
 * either end. A fixture then covers lane balancing, where a port's channel groups are read again
 * after each change. Failures are armed before the call that should meet them.
 */
#include "chip/linkagg.h"
#include "chip/mac.h"
#include "chip/stacking.h"
#include "chip/stp.h"
#include "core/model/card_types.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_map.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "features/port/stacking.h"
#include "features/port/stp.h"
#include "host/mutexes.h"
#include "support/card.h"

#include <ctc/stp.h>

namespace {

// Copies only the first phy_ports_cnt entries, so a port with nothing bound gives an empty vector.
std::vector<uint32_t> bound(LogPort port)
{
    const switch_log_port_entry& entry = g_switch_log_port_tab[port];
    return {entry.phy_ports, entry.phy_ports + entry.phy_ports_cnt};
}

struct RemoteCase {
    int device_type;
    int chip;
    LogPort first_port;
    Gport first_gport;
};

// Both numbers advance together: with first port 12 and first gport 0x8200, port 15 must hold
// 0x8203 alone. The failure text carries the port, since one loop checks four of them.
void expect_remote_uplinks(const RemoteCase& c)
{
    for (int n = 0; n < 4; ++n) {
        const LogPort port = c.first_port + n;
        EXPECT_THAT(bound(port), ElementsAre(c.first_gport + n)) << port;
        PortGports gports;
        EXPECT_EQ(switch_port_gports(port, &gports), 0) << port;
        EXPECT_EQ(switch_volt_tab_port_is_member(0, port), 1) << port;
        switch_volt_phy_gport_entry* entry = nullptr;
        // The reverse lookup has to succeed before its entry is read, so a failure here stops the
        // helper while the pointer may still be null.
        ASSERT_EQ(switch_volt_phy_gport_tab_get(static_cast<int32_t>(c.first_gport + n), &entry), 0);
        EXPECT_EQ(entry->volt_id[0], 1U);
        EXPECT_EQ(entry->log_port_id, static_cast<uint32_t>(port));
    }
}

TEST(Stacking, Type17Chip0BindsThePeersUplinksAndStacksOnPort4)
{
    boot({.device_type = 17, .chip = 0});
    expect_remote_uplinks({17, 0, 12, 0x8200});
    const chip::StackingTrunk& trunk = chip::stacking_trunks.at(1);
    EXPECT_THAT(trunk.members, ElementsAre(0x0004U));
    EXPECT_THAT(trunk.remote_chips, ElementsAre(2));
    EXPECT_TRUE(chip::macs.at(0x0004).mac_enabled);
    std::array<uint32_t, 16> every_port{};
    // Sixteen words of 32 bits make 512 port bits, and every one must be set for remote chip 2.
    every_port.fill(0xFFFFFFFF);
    EXPECT_EQ(chip::stacking_rchip_ports.at(2), every_port);
}

// Packet receive and the link poller search the physical-gport table from before the chip ports are bound.
TEST(Stacking, TheStartUpBindingsHoldTheVoltLock)
{
    boot({.device_type = 17, .chip = 0});
    // Counted after the boot, so the takes of the start-up itself stay out. Each of the two calls
    // below must then add exactly one, and no lock may remain held.
    const unsigned takes = host::mutex_takes(g_switch_mutex_volt.handle());
    EXPECT_EQ(switch_port_map_init(), 0);
    EXPECT_EQ(switch_remote_uplink_port_map_init(), 0);
    EXPECT_EQ(host::mutex_takes(g_switch_mutex_volt.handle()), takes + 2);
    EXPECT_EQ(locks_held(), 0);
}

// The mirror of chip 0's case: the member is 0x0204 instead of 0x0004, the remote chip is 0
// instead of 2, and the peer's gports start at 0x8000.
TEST(Stacking, Type17Chip2StacksTowardChip0)
{
    boot({.device_type = 17, .chip = 2});
    expect_remote_uplinks({17, 2, 8, 0x8000});
    EXPECT_THAT(chip::stacking_trunks.at(1).members, ElementsAre(0x0204U));
    EXPECT_THAT(chip::stacking_trunks.at(1).remote_chips, ElementsAre(0));
}

TEST(Stacking, Type15Chip0BindsItsLastFourPorts)
{
    boot({.device_type = 15, .chip = 0});
    expect_remote_uplinks({15, 0, 38, 0x8200});
}

TEST(Stacking, OnlyARefusedPropertyIsReported)
{
    // Both refusals are armed before the boot, because the stacking calls run inside it. Only the
    // first may reach the console.
    chip::fail("ctc_stacking_set_property", -29000);
    chip::fail("ctc_stacking_create_trunk", -29000);
    const std::string text = console_of([] { boot({.device_type = 17, .chip = 0}); });
    EXPECT_THAT(text, HasSubstr("ctc_stacking_set_property(&stacking_prop)=-29000"));
    EXPECT_THAT(text, Not(HasSubstr("ctc_stacking_create_trunk")));
    EXPECT_THAT(bound(12), ElementsAre(0x8200U)); // the start-up goes on
}

TEST(Stacking, UnbindingAVlanLeavesThePeersUplinksAlone)
{
    boot({.device_type = 17, .chip = 0});
    ASSERT_EQ(hw_driver_set_port_work_mode(0, 8, 0, SWITCH_WORK_MODE_XFI, 1), 0); // chip 0's first uplink
    // Blocking is planted on the peer's uplink so that a stray write of forwarding would show.
    chip::stp_states.set({0x8200, 6}, CTC_STP_BLOCKING);
    EXPECT_EQ(hw_driver_remove_inst_vlan(0, 6, 10), 0);
    EXPECT_EQ(chip::stp_states.at({0x8200, 6}), CTC_STP_BLOCKING);
    EXPECT_EQ(chip::stp_states.at({0x8000, 6}), CTC_STP_FORWARDING); // master main 1, chip 0's own
}

/// Lane balancing of device type 18: slot logical ports 2 and 3 have eight lanes, port 5 four.
class LaneBalancing : public testing::Test {
protected:
    void SetUp() override { boot({.device_type = 18, .chip = 0}); }

    /// The lanes of the port that are in one of its channel groups.
    static std::vector<uint32_t> grouped_lanes(LogPort port, uint32_t lane_count = 8)
    {
        // The mode is set on each call, so the groups read afterwards belong to the balance
        // setting then in force.
        hw_driver_set_port_work_mode(0, port, 0, SWITCH_WORK_MODE_10GKR, lane_count);
        PortGports lanes;
        EXPECT_EQ(switch_port_gports(port, &lanes), 0);
        std::vector<uint32_t> grouped;
        // Lanes are walked in ascending order, so the result is sorted, and a lane held by two
        // groups would appear twice and fail the comparison.
        for (uint32_t lane = 0; lane < lanes.size(); ++lane) {
            for (const auto& [id, members] : chip::channel_groups) {
                if (std::ranges::find(members, lanes[lane]) != members.end()) {
                    grouped.push_back(lane);
                }
            }
        }
        return grouped;
    }

    static uint32_t slot_of(LogPort port) { return static_cast<uint32_t>(switch_log_port_id_to_slot_id(port)); }
};

TEST_F(LaneBalancing, EachGroupKeepsOneLane)
{
    ASSERT_THAT(grouped_lanes(2), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(switch_ctc_set_loadbalance_wqt_compatible(slot_of(2), 1), 0);
    // Lanes 0 and 4 remain of eight, one for each run of four. Port 3 below keeps one of each pair
    // instead, which leaves four.
    EXPECT_THAT(grouped_lanes(2), ElementsAre(0, 4));
    EXPECT_EQ(switch_ctc_set_loadbalance_wqt_compatible(slot_of(2), 0), 0);
    EXPECT_THAT(grouped_lanes(2), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

    ASSERT_THAT(grouped_lanes(3), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(switch_ctc_set_loadbalance_wqt_compatible(slot_of(3), 1), 0); // the paired layout
    EXPECT_THAT(grouped_lanes(3), ElementsAre(0, 2, 4, 6));

    ASSERT_THAT(grouped_lanes(5, 4), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(switch_ctc_set_loadbalance_wqt_compatible(slot_of(5), 1), 0);
    EXPECT_THAT(grouped_lanes(5, 4), ElementsAre(0, 2));
}

TEST_F(LaneBalancing, OnlyLineCardSlotsAreBalanced)
{
    g_switch_card_type[2] = SWITCH_CARD_TYPE_GT3K;
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_set_loadbalance_wqt_compatible(2, 1), -4); }),
              "Error: switch_ctc_set_loadbalance_wqt_compatible line,N\r\ncard type of slot 2 is not linecard\n\r");
    const struct {
        uint32_t slot, enable;
        const char* line;
    } refused[] = {
        {20, 1, "slot(20)>19(19)"},
        {19, 1, "slot 19 to logport failed\n\r"}, // the last slot is taken, and has no line-card port here
        {0, 1, "slot(0)<1(1)"},
        {1, 2, "enable(2)>1(1)"},
    };
    // Slot 19 must pass the card type test, or its row would fail there and not at the logical
    // port lookup it is meant to reach.
    g_switch_card_type[19] = SWITCH_CARD_TYPE_MV2R_V402;
    for (const auto& r : refused) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_set_loadbalance_wqt_compatible(r.slot, r.enable), -4); }),
                    HasSubstr(r.line));
    }
}

} // namespace
