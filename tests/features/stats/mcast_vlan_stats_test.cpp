/*
 * Checks packet and byte counting for pairs of multicast group and VLAN. Enabling a pair takes a
 * statistics id and an ACL entry in the uplink ingress group and raises a driver-wide count that
 * is limited to 16; disabling gives all of this back. Reading and clearing work only on enabled
 * pairs. The failure tests compare snapshots to show that count and chip stay in step.
 */
#include "base/debug.h"
#include "chip/acl.h"
#include "chip/stats.h"
#include "core/classify/acl_groups.h"
#include "features/stats/mcast_vlan_stats.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>

namespace {

using McastVlanStats = Card;

constexpr uint32_t kGroup = 0xE0000001; // 224.0.0.1

TEST_F(McastVlanStats, OnlyMulticastGroupsInRealVlansAreCounted)
{
    struct Case {
        uint32_t unit;
        uint32_t ip;
        uint32_t vid;
        int status;
    };
    const Case cases[] = {
        {0, 0xE0000000, 1, 0},
        {1, 0xEFFFFFFF, 4095, 0},
        {0, 0xDFFFFFFF, 1, SWITCH_E_PARAM},
        {0, 0xF0000000, 1, SWITCH_E_PARAM},
        {0, kGroup, 0, SWITCH_E_PARAM},
        {0, kGroup, 4096, SWITCH_E_PARAM},
        {2, kGroup, 1, SWITCH_E_PARAM},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(switch_ctc_enable_stat_on_mcast_vlan(c.unit, c.ip, c.vid), c.status)
            << std::hex << c.ip << " " << c.vid;
    }
    // Only the first two cases may have been counted; the refused ones must not use up places in
    // the table.
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 2U);
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_THAT(console_of([] { hw_driver_enable_stat_on_mcast_vlan(0, 0x0A000001, 1); }),
                HasSubstr("ip isn't mcast ip\r"));
}

TEST_F(McastVlanStats, ACountedPairReadsPacketsFirstAndClears)
{
    ASSERT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, 10), 0);
    // Preset to 9 so that the zeros read back must have been written by the call.
    switch_mcast_vlan_stat_t stat{9, 9};
    ASSERT_EQ(hw_driver_get_stat_on_mcast_vlan(0, kGroup, 10, &stat), 0);
    EXPECT_EQ(stat.packets, 0U);
    EXPECT_EQ(stat.bytes, 0U);

    ASSERT_EQ(chip::stats_ids.size(), 1U);
    // The driver chooses the id itself, so the test takes the only one there is and plants
    // counters under it.
    chip::StatsId& id = chip::stats_ids.at(chip::stats_ids.begin()->first);
    id.counters = {.packet_count = 5, .byte_count = 640};
    ASSERT_EQ(hw_driver_get_stat_on_mcast_vlan(0, kGroup, 10, &stat), 0);
    EXPECT_EQ(stat.packets, 5U);
    EXPECT_EQ(stat.bytes, 640U);
    // Callers may read the structure as raw 64-bit words, so the order of its fields is part of
    // the interface.
    const auto* raw = reinterpret_cast<const uint64_t*>(&stat);
    EXPECT_EQ(raw[0], 5U) << "packets in the first eight bytes";

    ASSERT_EQ(switch_ctc_clear_stat_on_mcast_vlan(0, kGroup, 10), 0);
    ASSERT_EQ(hw_driver_get_stat_on_mcast_vlan(0, kGroup, 10, &stat), 0);
    EXPECT_EQ(stat.packets, 0U);
    EXPECT_EQ(hw_driver_get_stat_on_mcast_vlan(0, kGroup, 10, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_stat_on_mcast_vlan(0, kGroup, 11, &stat), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_ctc_clear_stat_on_mcast_vlan(0, kGroup, 11), SWITCH_E_NOT_FOUND);

    const chip::AclEntry& entry = chip::acl_entries.begin()->second;
    EXPECT_EQ(entry.group_id, stat_uplink_ingress_group_id);
}

TEST_F(McastVlanStats, SixteenPairsFillTheTableAndADisableMakesRoom)
{
    for (uint32_t vid = 1; vid <= 16; ++vid) {
        ASSERT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, vid), 0) << vid;
    }
    // Taken with the table full, so that the seventeenth pair can be shown to be refused without
    // taking a statistics id or an ACL entry.
    const chip::Snapshot full = chip::snapshot();
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, 17), SWITCH_E_INTERNAL); }),
                HasSubstr("\r\nThe count of statistics exceeds the max(16).\r"));
    EXPECT_EQ(chip::snapshot(), full);

    ASSERT_EQ(hw_driver_disable_stat_on_mcast_vlan(0, kGroup, 3), 0);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 15U);
    // A second disable finds no pair and must not lower the count again, or the table would admit
    // more than 16 pairs.
    EXPECT_EQ(hw_driver_disable_stat_on_mcast_vlan(0, kGroup, 3), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 15U);
    EXPECT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, 17), 0);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 16U);
}

TEST_F(McastVlanStats, AnEnabledPairOrAFailedInstallationCountsNothingAndTakesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    // The two failures strike at different steps, the entry's installation and the creation of the
    // id. After either one the chip must be as before and the count still 0.
    chip::fail("ctc_acl_install_entry");
    EXPECT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, 5), CTC_E_HW_FAIL);
    chip::fail("ctc_stats_create_statsid");
    EXPECT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, 5), CTC_E_HW_FAIL);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 0U);
    EXPECT_EQ(chip::snapshot(), before);

    ASSERT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, 5), 0);
    const chip::Snapshot enabled = chip::snapshot();
    // Enabling a pair twice succeeds but is counted once, so a single disable is enough to free
    // its place.
    ASSERT_EQ(hw_driver_enable_stat_on_mcast_vlan(0, kGroup, 5), 0);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 1U);
    EXPECT_EQ(chip::snapshot(), enabled);

    // When the entry cannot be uninstalled the pair stays enabled and counted, which is why the
    // same disable can be repeated and then succeeds.
    chip::fail("ctc_acl_uninstall_entry");
    EXPECT_EQ(hw_driver_disable_stat_on_mcast_vlan(0, kGroup, 5), CTC_E_HW_FAIL);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 1U);
    ASSERT_EQ(hw_driver_disable_stat_on_mcast_vlan(0, kGroup, 5), 0);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 0U);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST(McastVlanStatCount, StaysWithinZeroToSixteen)
{
    // Drives the counter directly, without pairs, to reach both of its ends. A decrement at 0 is
    // refused, as an unsigned count would otherwise wrap to a huge number, and so is an increment
    // at 16.
    boot();
    EXPECT_EQ(switch_ctc_mcast_vlan_stat_cnt_dec(), SWITCH_E_INTERNAL);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 0U);
    for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(switch_ctc_mcast_vlan_stat_cnt_inc(), 0);
    }
    EXPECT_EQ(switch_ctc_mcast_vlan_stat_is_full(), 1);
    EXPECT_EQ(switch_ctc_mcast_vlan_stat_cnt_inc(), SWITCH_E_INTERNAL);
    EXPECT_EQ(g_mcast_vlan_statis_cnt, 16U);
}

} // namespace
