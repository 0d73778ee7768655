/*
 * Drives port work-mode changes through hw_driver_set_port_work_mode and checks what they leave
 * behind in two places: the recorded chip state under chip:: (lane modes, channel groups, MACs,
 * port properties) and the software tables that describe a logical port. A mode and a gport count
 * decide which of a port's bound chip ports become gports, which lanes run, and which channel
 * groups the gports join. Each test starts from a freshly booted chassis, since a slot port's
 * first mode sticks until switch_ctc_set_port_work_init takes it back to none. That call is made
 * with g_switch_mutex_volt held, while the hw_driver_ calls are made without it.
 */
#include "base/debug.h"
#include "chip/linkagg.h"
#include "chip/mac.h"
#include "chip/port.h"
#include "chip/serdes.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/port_conversion.h"
#include "core/model/port_map.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "features/port/link_poll.h"
#include "features/port/serdes.h"
#include "features/port/work_mode.h"
#include "features/security/mac_move.h"
#include "support/card.h"

#include <ctc/error.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr uint32_t kUnit = 0;
constexpr uint32_t kLogic = SWITCH_PORT_TYPE_LOGIC;
// Marks a gport of the second slice: kSlice1 | 28 is what the comments below write as S28. Lanes
// of that slice are numbered from 48, so S28 on its lane 28 is lane 76.
constexpr uint32_t kSlice1 = 0x8000;

// A failed lookup gives an empty list instead of failing the test, so callers check the size first
// or index with at(), which throws on an empty list.
std::vector<uint32_t> gports_in_use(LogPort port)
{
    PortGports gports;
    if (switch_port_gports(port, &gports) < 0) {
        return {};
    }
    return {gports.begin(), gports.end()};
}

// A group that does not exist falls back to a default value here, so whether a group exists has to
// be asked with contains(), as the startup test does.
std::vector<uint16_t> members(uint8_t group)
{
    return chip::channel_groups.value_or(group);
}

// The fallback 99 keeps a lane with no recorded mode apart from the modes that the tests expect,
// SWITCH_SERDES_MODE_NONE among them.
uint32_t lane_mode(uint8_t serdes)
{
    return chip::serdes_modes.value_or(serdes, 99);
}

// True only if the gport has an entry and its flag is 1. A missing entry also gives false, and the
// && keeps the flag from being read through an entry that was not found.
bool internal_ports_on(uint32_t gport)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    return switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry) == 0 &&
           switch_volt_phy_gport_tab_int_port_enabled_get(entry) == 1;
}

class Chassis17 : public testing::Test {
protected:
    void SetUp() override { boot({.device_type = 17}); }
};

// Port 3 of type 17 is bound to S28..S31 (lanes 76 to 79) and 23..20.
TEST_F(Chassis17, FortyGigOverTwoGportsTakesTheFirstAndTheEighthIntoOneChannel)
{
    // Two 40G gports need four lanes each and so take all eight bound chip ports. The bound order
    // is S28, S29, S30, S31, 23, 22, 21, 20: the first gport is position 0, and the second is the
    // last position, chip port 20, instead of 23 at position 4. The toggle flag checked below
    // records that choice.
    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, 3, kLogic, SWITCH_WORK_MODE_40GKR4, 2), 0);

    for (const int lane : {76, 77, 78, 79, 23, 22, 21, 20}) {
        EXPECT_EQ(lane_mode(static_cast<uint8_t>(lane)), SWITCH_SERDES_MODE_XLG) << lane;
    }
    EXPECT_EQ(g_log_port_phy_sequence_toggle_flag[3], kToggleSecondGport);
    EXPECT_THAT(gports_in_use(3), ElementsAre(kSlice1 | 28, 20));
    EXPECT_THAT(members(10), ElementsAre(kSlice1 | 28, 20));
    EXPECT_THAT(members(11), IsEmpty());
    // S29 only lends its lane to the gport S28 and is no gport itself in this mode, so its
    // internal ports stay off.
    EXPECT_TRUE(internal_ports_on(kSlice1 | 28));
    EXPECT_FALSE(internal_ports_on(kSlice1 | 29));
    EXPECT_EQ(switch_log_port_tab_channel_agg_use_flag_get(3, 0), 1U);
    // The MAC-enable flag was never set, so the gports stay off.
    EXPECT_FALSE(chip::macs.value_or(kSlice1 | 28).mac_enabled);
}

// Port 2 is bound to S40..S43 and 19..16; eight gports are used as positions 0, 1, 4, 5, 2, 3, 6, 7, and chip
// ports 40 to 43 of a slice run on its lanes 36 to 39.
TEST_F(Chassis17, EightGportsCrossTheChannels)
{
    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, 2, kLogic, SWITCH_WORK_MODE_10GKR, 8), 0);

    // Positions 0 and 1 are S40 and S41, and positions 4 and 5 are 19 and 18. Taken two at a time
    // in the order of use, the gports therefore fill groups 4, 6, 5 and 7, not 4 to 7 in sequence.
    EXPECT_THAT(members(4), ElementsAre(kSlice1 | 40, kSlice1 | 41));
    EXPECT_THAT(members(6), ElementsAre(19, 18));
    EXPECT_THAT(members(5), ElementsAre(kSlice1 | 42, kSlice1 | 43));
    EXPECT_THAT(members(7), ElementsAre(17, 16));
    // S40 runs on lane 36 of the second slice, which is 48 + 36 = 84. Chip ports 19 to 16 have
    // lanes of the same number.
    for (const int lane : {84, 85, 86, 87, 19, 18, 17, 16}) { // chip ports 40 to 43 use lanes 36 to 39
        EXPECT_EQ(lane_mode(static_cast<uint8_t>(lane)), SWITCH_SERDES_MODE_XFI) << lane;
    }
}

TEST_F(Chassis17, AStartupCreatesEveryChannelGroupOfTheChassis)
{
    // From 2 to 29 there are 28 ids but only 26 groups in all, so the numbering has gaps, and 8 is
    // one of them. A loop over group ids can't assume that each exists.
    EXPECT_EQ(chip::channel_groups.size(), 26U);
    EXPECT_TRUE(chip::channel_groups.contains(2));
    EXPECT_TRUE(chip::channel_groups.contains(29));
    EXPECT_FALSE(chip::channel_groups.contains(8));
}

TEST_F(Chassis17, ASlotPortKeepsItsModeUntilItIsTakenBackToNone)
{
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, 1, kLogic, SWITCH_WORK_MODE_10GKR, 4), 0);
    const chip::Snapshot before = chip::snapshot();

    // Another mode is refused on a slot port that already has one. The same mode with another
    // count returns 0 but is not applied: the port keeps its four gports, as the unchanged
    // snapshot shows.
    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, 1, kLogic, SWITCH_WORK_MODE_40GKR4, 1), SWITCH_E_INTERNAL);
    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, 1, kLogic, SWITCH_WORK_MODE_10GKR, 2), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(switch_log_port_tab_work_mode_get(1), SWITCH_WORK_MODE_10GKR);

    {
        // The init call expects its caller to hold the vOLT mutex. The block ends the guard before
        // the next hw_driver_ call.
        const Guard lock(g_switch_mutex_volt);
        EXPECT_EQ(switch_ctc_set_port_work_init(kUnit, 1), 0);
    }
    EXPECT_EQ(switch_log_port_tab_work_mode_get(1), SWITCH_WORK_MODE_NONE);
    EXPECT_THAT(members(2), IsEmpty());
    EXPECT_EQ(lane_mode(35), SWITCH_SERDES_MODE_NONE);

    // The very request that was refused above succeeds now that the port is back at none, and it
    // fills group 2 again.
    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, 1, kLogic, SWITCH_WORK_MODE_40GKR4, 1), 0);
    EXPECT_EQ(lane_mode(35), SWITCH_SERDES_MODE_XLG);
    EXPECT_FALSE(members(2).empty());
}

TEST_F(Chassis17, TheFirstModeMakesAPortAMemberOfTheDefaultVolt)
{
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, 1, kLogic, SWITCH_WORK_MODE_10GKR, 4), 0);
    EXPECT_EQ(switch_volt_tab_port_is_member(0, 1), 1);
    // A slot port's first mode also adds it, tagged, to both of these VLANs. An uplink's first
    // mode does not, as the check on 4089 below shows.
    for (const uint32_t vid : {4089U, 4090U}) {
        EXPECT_EQ(switch_volt_is_port_in_vlan(0, vid, 1), 1) << vid;
        EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(1, static_cast<int32_t>(vid)), 1) << vid;
    }

    // An uplink joins the default vOLT too, but not the line cards' VLANs; the MAC-move settings follow each mode.
    constexpr LogPort kUplink = 8;
    g_anti_macmove_enable = 1;
    g_anti_macmove_drop = 1;
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, SWITCH_WORK_MODE_XFI, 1), 0);
    EXPECT_EQ(switch_volt_tab_port_is_member(0, kUplink), 1);
    // Anything but 1 passes, so the test does not depend on how the lookup reports a port that is
    // not a member.
    EXPECT_NE(switch_volt_is_port_in_vlan(0, 4089, kUplink), 1);
    const uint32_t uplink = gports_in_use(kUplink).at(0);
    EXPECT_EQ(chip::ports.at(uplink).properties.at(83), 1U);
    // g_anti_macmove_drop stays 1, so the 0 read back after the next mode change shows that
    // clearing the enable flag is enough to turn property 83 off.
    g_anti_macmove_enable = 0;
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, SWITCH_WORK_MODE_SGMII, 1), 0);
    EXPECT_EQ(chip::ports.at(uplink).properties.at(83), 0U);
}

TEST_F(Chassis17, NoModeMeansEveryLaneIsPolledAsDown)
{
    // One gport is in use, yet eight chip ports stay bound. Every one of the eight is marked as up
    // below, so clearing only the port in use would fail the test.
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, 1, kLogic, SWITCH_WORK_MODE_10GKR, 1), 0);
    uint32_t* bound = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(1, &bound, &count);
    ASSERT_EQ(count, 8U);
    for (uint32_t i = 0; i < count; ++i) {
        g_old_link_status[lport_of(bound[i])] = 1;
    }
    {
        const Guard lock(g_switch_mutex_volt);
        EXPECT_EQ(switch_ctc_set_port_work_init(kUnit, 1), 0);
    }
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(g_old_link_status[lport_of(bound[i])], 0U) << bound[i];
    }
}

// Type 15 on revision R2A: slot 3 is bound to chip ports 35 to 32, main uplink 1 is logical port 18.
class Chassis15 : public Card {};

// One work-mode request and the status it must return. A status of 0 marks a request that is
// accepted but has no effect.
struct Refusal {
    uint32_t port, mode, count;
    int status;
};

TEST_F(Chassis15, RefusedRequestsChangeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    const Refusal refusals[] = {
        {3, 0, 1, SWITCH_E_PARAM},
        {3, 19, 1, SWITCH_E_PARAM},
        {3, 4, 0, SWITCH_E_PARAM},
        {3, 4, 3, SWITCH_E_PARAM},
        {3, 4, 5, SWITCH_E_PARAM},
        {3, 4, 13, SWITCH_E_PARAM},
        {1, 4, 12, SWITCH_E_NOT_FOUND}, // the last count, more than the eight bound
        {3, 4, 8, SWITCH_E_NOT_FOUND},
        {3, 4, 2, SWITCH_E_NOT_FOUND},
        {22, 18, 1, SWITCH_E_NOT_FOUND},
        {0, 4, 1, 0},
        {38, 18, 1, 0},
        {42, 4, 1, 0},
    };
    // The rows walk through the checks. Modes 0 and 19 lie just outside the range, and counts 0,
    // 3, 5 and 13 are not valid counts. Valid counts can still fail on the binding: slot 1 has
    // eight chip ports, too few for 12, and slot 3 has four, too few for 8 and also for 2, which
    // needs eight. Port 22 has no port map. Ports 0, 38 and 42 return 0 and are left alone.
    for (const Refusal& r : refusals) {
        EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, r.port, kLogic, r.mode, r.count), r.status)
            << r.port << " " << r.mode << " " << r.count;
        // The remainder turns port 42 into 0, so the table is not asked for an entry past 41;
        // smaller ports keep their number.
        EXPECT_EQ(switch_log_port_tab_work_mode_get(static_cast<LogPort>(r.port % 42)), SWITCH_WORK_MODE_NONE);
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Chassis15, RefusalsSayWhyInTheNameOfTheChange)
{
    // A bad mode or count is reported as a VOLT trace and not as an error, so that report has to
    // be switched on for the first two rows.
    switch_debug_control(debug_mask(Report::volt), true);
    const struct {
        uint32_t port, mode, count;
        const char* report;
    } cases[] = {
        {3, 4, 3, "VOLT: switch_ctc_set_port_work_mode line,N\r\nError! Work mode count(3) is invalid.\r\n"},
        {3, 20, 1, "VOLT: switch_ctc_set_port_work_mode line,N\r\nError! Work mode(20) is invalid.\r\n"},
        {3, 4, 8,
         "Error: switch_ctc_set_port_work_mode line,N\r\nError! gport_cnt 8 is greater than current phy port num 4 of "
         "log_port_id=3\r\n"},
        {3, 4, 2,
         "Error: switch_ctc_set_port_work_mode line,N\r\nError! gport_cnt 2 needs 8 phy ports, log_port_id=3 has 4\r\n"},
        {22, 18, 1, "Error: switch_ctc_set_port_work_mode line,N\r\nError! port map is not set. log_port_id=22\r\n"},
        {3, 4, 4, nullptr},
        {3, 4, 4, "VOLT: switch_ctc_set_port_work_mode line,N\r\nExit! Port(3) is in work mode(4) already.\r\n"},
        {3, 1, 4,
         "Error: switch_ctc_set_port_work_mode line,N\r\nError! Can't change work mode of slot log_port(3)\r\n"},
    };
    // The order of the rows matters. The row without a report gives port 3 mode 4, and the two
    // rows after it need that: one asks for the same mode again, the other for a different one.
    for (const auto& c : cases) {
        const std::string console =
            console_of([&] { hw_driver_set_port_work_mode(kUnit, c.port, kLogic, c.mode, c.count); });
        if (c.report != nullptr) {
            EXPECT_THAT(console, HasSubstr(c.report)) << c.port << " " << c.mode << " " << c.count;
        }
    }
}

// Past its refusals a change only reports what the chip refuses, in its own name, and goes on.
TEST_F(Chassis15, ChipRefusalsNameTheChangeThatMetThem)
{
    constexpr LogPort kUplink = 18;
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, SWITCH_WORK_MODE_XFI, 1), 0);
    const uint32_t gport = gports_in_use(kUplink).at(0);
    const auto lane = static_cast<uint32_t>(switch_gport_id_to_serdes_id(static_cast<int32_t>(gport)));
    // The format must take the value first and the status second. The status is fixed to
    // CTC_E_HW_FAIL, so the failures injected below have to return that code.
    const auto report = [](const char* operation, const char* format, uint32_t value) {
        char text[128];
        std::snprintf(text, sizeof text, format, value, CTC_E_HW_FAIL);
        return std::string("Error: ") + operation + " line,N\r\n" + text;
    };
    constexpr const char* kChange = "switch_ctc_set_port_work_mode";
    // Each row starts from the mode of the row before it, XFI for the first; XFI does not negotiate, SGMII does.
    const struct {
        uint32_t mode;
        const char* call;
        int nth;
        std::string report;
    } cases[] = {
        {SWITCH_WORK_MODE_SGMII, "ctc_port_set_mac_en", 1,
         report(kChange, "ctc_port_set_mac_en 0x%04x 0 rv=%d\r\n", gport)},
        {SWITCH_WORK_MODE_XFI, "ctc_port_set_auto_neg", 1,
         report(kChange, "ctc_port_set_auto_neg 0x%04x 0 rv=%d\r\n", gport)},
        {SWITCH_WORK_MODE_SGMII, "ctc_chip_set_serdes_mode", 1,
         report(kChange, "switch_ctc_serdes_mode_set %d 0 rv=%d\r\n", lane)},
        {SWITCH_WORK_MODE_XFI, "ctc_port_set_mac_en", 2,
         report(kChange, "1 ctc_port_set_mac_en 0x%04x rv=%d\r\n", gport)},
        {SWITCH_WORK_MODE_SGMII, "ctc_port_set_auto_neg", 1,
         report(kChange, "1 ctc_port_set_auto_neg 0x%04x rv=%d\r\n", gport)},
    };
    for (const auto& c : cases) {
        chip::fail(c.call, CTC_E_HW_FAIL, c.nth);
        EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, c.mode, 1), 0); }),
                    HasSubstr(c.report))
            << c.mode << " " << c.call;
        // The mode is stored even though a chip call failed, and the next row relies on it as its
        // starting mode.
        EXPECT_EQ(switch_log_port_tab_work_mode_get(kUplink), c.mode);
        // A failure left armed would hit a call of the next row.
        chip::cancel_failures();
    }

    // The return to no mode reports in its own name.
    chip::fail("ctc_port_set_mac_en");
    EXPECT_THAT(console_of([] {
                    const Guard lock(g_switch_mutex_volt);
                    EXPECT_EQ(switch_ctc_set_port_work_init(kUnit, kUplink), 0);
                }),
                HasSubstr(report("switch_ctc_set_port_work_init", "ctc_port_set_mac_en 0x%04x 0 rv=%d\r\n", gport)));
}

TEST_F(Chassis15, AnUplinkChangesModeFreelyAndKeepsItsStoredSettings)
{
    constexpr uint32_t kUplink = 18;
    // Enabling comes before any mode exists, so the setting can only be stored. The mode change
    // then applies it, which is why the MAC is on below, unlike in the 40G test on type 17.
    ASSERT_EQ(hw_driver_set_port_enable(kUnit, kUplink, kLogic, 1), 0);
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, SWITCH_WORK_MODE_SGMII, 1), 0);
    const std::vector<uint32_t> gports = gports_in_use(kUplink);
    ASSERT_EQ(gports.size(), 1U);
    const uint32_t gport = gports[0];
    const auto lane = static_cast<uint8_t>(switch_gport_id_to_serdes_id(static_cast<int32_t>(gport)));
    EXPECT_EQ(lane_mode(lane), SWITCH_SERDES_MODE_SGMII);
    EXPECT_TRUE(chip::macs.at(gport).mac_enabled);
    EXPECT_EQ(chip::ports.at(gport).properties.at(63), 2U);
    EXPECT_EQ(chip::ports.at(gport).properties.at(8), 5U);
    ASSERT_EQ(hw_driver_set_port_autoneg(kUnit, kUplink, kLogic, 1), 0);
    EXPECT_EQ(chip::ports.at(gport).properties.at(62), 1U);

    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, SWITCH_WORK_MODE_XFI, 1), 0);
    // Property 62 followed the negotiation setting under SGMII and falls to 0 under XFI, which
    // does not negotiate. The stored enable is applied again, so the MAC stays on.
    EXPECT_EQ(chip::ports.at(gport).properties.at(62), 0U);
    EXPECT_TRUE(chip::macs.at(gport).mac_enabled);
    EXPECT_EQ(lane_mode(lane), SWITCH_SERDES_MODE_XFI);

    // A mode without lanes of its own is kept, with every lane at NONE.
    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, SWITCH_WORK_MODE_DXAUI_2LAG, 1), 0);
    EXPECT_EQ(switch_log_port_tab_work_mode_get(kUplink), SWITCH_WORK_MODE_DXAUI_2LAG);
    EXPECT_TRUE(chip::macs.at(gport).mac_enabled);
    EXPECT_EQ(lane_mode(lane), SWITCH_SERDES_MODE_NONE);
}

TEST_F(Chassis15, TenGigOverTwelveGportsRunsEveryLaneAndGroupsThoseOfThePortsChannels)
{
    // Slot 1 is bound to eight chip ports; four more make twelve, the most that a count may name. Its two
    // channels, groups 2 and 3, take two gports each.
    {
        // The extra chip ports are added to the port map under the vOLT mutex, before the mode is
        // set, because the count is checked against the number of bound ports.
        const Guard lock(g_switch_mutex_volt);
        for (const uint32_t extra : {40U, 41U, 42U, 43U}) {
            ASSERT_EQ(switch_port_map_set(1, extra), 0);
        }
    }
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, 1, kLogic, SWITCH_WORK_MODE_10GKR, 12), 0);
    const std::vector<uint32_t> gports = gports_in_use(1);
    ASSERT_EQ(gports.size(), 12U);
    // Comparing the count with 1 also fails a gport that is listed twice in a group.
    const auto in_group = [](uint8_t group, uint32_t gport) { return std::ranges::count(members(group), gport) == 1; };
    // Gports 0 and 1 belong in group 2, and 2 and 3 in group 3. Gports 4 to 11 run their lanes but
    // join neither group.
    for (size_t i = 0; i < gports.size(); ++i) {
        const auto lane = static_cast<uint8_t>(switch_gport_id_to_serdes_id(static_cast<int32_t>(gports[i])));
        EXPECT_EQ(lane_mode(lane), SWITCH_SERDES_MODE_XFI) << i;
        EXPECT_EQ(in_group(2, gports[i]), i < 2) << i;
        EXPECT_EQ(in_group(3, gports[i]), i == 2 || i == 3) << i;
    }
}

TEST_F(Chassis15, ThePortsLanesCanBeResetAlone)
{
    ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, 3, kLogic, SWITCH_WORK_MODE_XAUI, 4), 0);
    std::vector<uint8_t> lanes;
    for (const uint32_t gport : gports_in_use(3)) {
        lanes.push_back(static_cast<uint8_t>(switch_gport_id_to_serdes_id(static_cast<int32_t>(gport))));
        // Seeing XAUI first proves that the NONE found later comes from the reset and was not
        // there from the start.
        ASSERT_EQ(lane_mode(lanes.back()), SWITCH_SERDES_MODE_XAUI);
    }
    ASSERT_EQ(lanes.size(), 4U);
    EXPECT_EQ(switch_port_work_mode_none_set(3), 0);
    for (const uint8_t lane : lanes) {
        EXPECT_EQ(lane_mode(lane), SWITCH_SERDES_MODE_NONE) << int{lane};
    }
    EXPECT_EQ(switch_log_port_tab_work_mode_get(3), SWITCH_WORK_MODE_XAUI); // the lanes alone
    EXPECT_EQ(switch_port_work_mode_none_set(42), SWITCH_E_PARAM);
}

TEST_F(Chassis15, HundredGigRunsOnTheTwoHundredGigSlotsAndTheFirstPortOfEachUplinkCard)
{
    const struct {
        LogPort port;
        int status;
    } cases[] = {
        {8, SWITCH_E_PARAM},  // slot 8
        {9, 0},               // slot 11
        {10, 0},              // slot 12
        {11, SWITCH_E_PARAM}, // slot 13
        {SWITCH_LOG_PORT_UPLINK_A_1, 0},
        {SWITCH_LOG_PORT_UPLINK_A_2, SWITCH_E_PARAM},
        {SWITCH_LOG_PORT_UPLINK_B_1, 0},
        {SWITCH_LOG_PORT_UPLINK_B_2, SWITCH_E_PARAM},
    };
    for (const auto& c : cases) {
        // No work mode is set beforehand, so the status depends on the port alone.
        EXPECT_EQ(switch_port_work_mode_100gkr4_set(c.port), c.status) << c.port;
    }
}

// Type 15: slot 3 (port 3, chip ports 35 to 32, channel groups 6 and 7) and slot 11 (port 9, S36 to S39, groups
// 18 and 19, one of the two 100G slots).
TEST(CardCodes, ChangeTheChannelsAndTheFecOfTheFirstSetup)
{
    // The codes have to be in place at boot, before the ports get their first mode.
    boot({.card_codes = {{3, 2014}, {11, 2024}}});
    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, 3, kLogic, SWITCH_WORK_MODE_XAUI, 4), 0);
    // All four gports of slot 3 share group 6, and group 7 stays empty. Slot 11 below splits its
    // four gports two and two over groups 18 and 19.
    EXPECT_THAT(members(6), ElementsAre(35, 34, 33, 32));
    EXPECT_THAT(members(7), IsEmpty());

    EXPECT_EQ(hw_driver_set_port_work_mode(kUnit, 9, kLogic, SWITCH_WORK_MODE_100GKR4, 4), 0);
    EXPECT_THAT(members(18), ElementsAre(kSlice1 | 36, kSlice1 | 37));
    EXPECT_THAT(members(19), ElementsAre(kSlice1 | 38, kSlice1 | 39));
    for (const uint32_t gport : {36U, 37U, 38U, 39U}) {
        EXPECT_EQ(chip::ports.at(kSlice1 | gport).properties.at(65), 1U) << gport;
    }
    // Chip ports 36 to 39 of the second slice run on its lanes 40 to 43.
    for (const int lane : {88, 89, 90, 91}) {
        EXPECT_EQ(lane_mode(static_cast<uint8_t>(lane)), SWITCH_SERDES_MODE_CG) << lane;
        EXPECT_THAT(chip::serdes_ffes.at(static_cast<uint8_t>(lane)).coefficients, ElementsAre(0, 9, 55, 0));
    }
}

} // namespace
