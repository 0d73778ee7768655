#include "base/debug.h"
#include "chip/acl.h"
#include "chip/stats.h"
#include "core/classify/acl_groups.h"
#include "core/classify/volt_acl_groups.h"
#include "features/stats/vlan_stats.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>

#include <vector>

namespace {

using VlanStats = Card;

struct Counted {
    uint32_t group_id;
    uint32_t stats_id;
};

/// The installed chip entries that count, by group and statistics id.
std::vector<Counted> counting_entries()
{
    std::vector<Counted> counted;
    for (const auto& [id, entry] : chip::acl_entries) {
        if (entry.installed && entry.entry.action.stats_id != 0) {
            counted.push_back({entry.group_id, entry.entry.action.stats_id});
        }
    }
    return counted;
}

uint32_t stats_id_in(uint32_t group_id)
{
    for (const Counted& counted : counting_entries()) {
        if (counted.group_id == group_id) {
            return counted.stats_id;
        }
    }
    return 0;
}

TEST_F(VlanStats, AVlanCountsUpstreamOnTheSlotsAndDownstreamOnTheUplinks)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_set_vlan_statis(0, 0x10064, 1), 0) << "VLAN 100, of the low 16 bits";
    const uint32_t up = stats_id_in(stat_slot_ingress_group_id);
    const uint32_t down = stats_id_in(stat_uplink_ingress_group_id);
    ASSERT_NE(up, 0U);
    ASSERT_NE(down, 0U);
    EXPECT_NE(up, down);
    chip::stats_ids.at(up).counters = {.packet_count = 1, .byte_count = 2};
    chip::stats_ids.at(down).counters = {.packet_count = 3, .byte_count = 4};

    uint64_t cells[4] = {};
    ASSERT_EQ(hw_driver_get_vlan_statis(0, 100, &cells[0], &cells[1], &cells[2], &cells[3]), 0);
    EXPECT_THAT(cells, ElementsAre(1, 2, 3, 4));

    switch_stat_counter_t stat{};
    ASSERT_EQ(hw_driver_get_stat_by_stat_id(down, &stat), 0);
    EXPECT_EQ(stat.bytes, 4U);
    EXPECT_EQ(stat.packets, 3U);

    const chip::Snapshot enabled = chip::snapshot();
    ASSERT_EQ(hw_driver_set_vlan_statis(0, 100, 1), 0);
    EXPECT_EQ(chip::snapshot(), enabled) << "a second enable takes no id and installs nothing";

    ASSERT_EQ(hw_driver_set_vlan_statis(0, 100, 0), 0);
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(hw_driver_set_vlan_statis(0, 100, 0), 0) << "disabling what is not counted";
}

TEST_F(VlanStats, AnIdThatEndsInNoRuleGoesBack)
{
    const chip::Snapshot before = chip::snapshot();
    chip::fail("ctc_opf_alloc_offset", CTC_E_NO_RESOURCE, 2);
    EXPECT_EQ(hw_driver_set_vlan_statis(0, 7, 1), SWITCH_E_INTERNAL) << "the pool's code";
    EXPECT_EQ(chip::snapshot(), before);

    chip::fail("ctc_acl_add_entry");
    EXPECT_LT(hw_driver_set_vlan_statis(0, 7, 1), 0);
    EXPECT_EQ(chip::snapshot(), before) << "the failed upstream rule and the unused downstream id";

    chip::fail("ctc_acl_add_entry", CTC_E_HW_FAIL, 2);
    EXPECT_LT(hw_driver_set_vlan_statis(0, 7, 1), 0);
    ASSERT_EQ(counting_entries().size(), 1U) << "the upstream rule stays";
    ASSERT_EQ(hw_driver_set_vlan_statis(0, 7, 0), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(VlanStats, ReadingAVlanWithoutCountersWritesNothing)
{
    uint64_t cells[4] = {9, 9, 9, 9};
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(hw_driver_get_vlan_statis(0, 0, &cells[0], &cells[1], &cells[2], &cells[3]),
                              SWITCH_E_NOT_FOUND);
                }),
                HasSubstr("entry not found\r"));
    EXPECT_THAT(cells, ElementsAre(9, 9, 9, 9));
    EXPECT_EQ(hw_driver_get_vlan_statis(0, 1, &cells[0], nullptr, &cells[2], &cells[3]), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_vlan_statis(0, 4096, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_vlan_statis(0, 0x10000, 1), 0) << "the entry passes the low 16 bits: VLAN 0";
    EXPECT_EQ(switch_set_vlan_statis(2, 1, 1), SWITCH_E_PARAM);
    EXPECT_EQ(switch_set_vlan_statis(1, 4095, 1), 0) << "the last unit and the last VLAN";
    EXPECT_EQ(hw_driver_get_vlan_statis(0, 0, &cells[0], &cells[1], &cells[2], &cells[3]), 0);
}

TEST_F(VlanStats, PortVlanCountersRefuseAPortOutsideTheCountedRangeSilently)
{
    switch_stat_counter_t stat{};
    g_switch_debug_flags |= debug_mask(Report::error);
    for (const uint32_t port : {0U, 38U}) {
        const std::string text = console_of([&] {
            EXPECT_EQ(hw_driver_rx_stat_on_port_vlan_enable(port, 1), SWITCH_E_PORT);
            EXPECT_EQ(hw_driver_rx_stat_on_port_vlan_disable(port, 1), SWITCH_E_PORT);
            EXPECT_EQ(hw_driver_rx_stat_on_port_vlan_get(port, 1, nullptr), SWITCH_E_PORT);
            EXPECT_EQ(hw_driver_tx_stat_on_port_vlan_enable(port, 1), SWITCH_E_PORT);
            EXPECT_EQ(hw_driver_tx_stat_on_port_vlan_disable(port, 1), SWITCH_E_PORT);
            EXPECT_EQ(hw_driver_tx_stat_on_port_vlan_get(port, 1, &stat), SWITCH_E_PORT);
        });
        EXPECT_THAT(text, Not(HasSubstr("rv=")));
        EXPECT_THAT(text, HasSubstr("error! logical port id(" + std::to_string(port) + ") is invalid.\r\n"));
    }
    EXPECT_EQ(hw_driver_rx_stat_on_port_vlan_get(1, 1, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_tx_stat_on_port_vlan_get(37, 1, &stat), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(hw_driver_rx_stat_on_port_vlan_disable(1, 1), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(hw_driver_get_stat_by_stat_id(1, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_stat_by_stat_id(1, &stat), CTC_E_ENTRY_NOT_EXIST);
}

TEST_F(VlanStats, APortVlanPairCountsInTheGroupOfItsPortAndDirection)
{
    constexpr uint32_t kSlot = 3;
    constexpr uint32_t kUplink = 18;
    uint32_t slot_ingress = 0;
    uint32_t unused = 0;
    uint32_t uplink_egress = 0;
    ASSERT_EQ(switch_volt_acl_group_id_get(0, kSlot, &slot_ingress, &unused), 0);
    ASSERT_EQ(switch_volt_acl_group_id_get(0, kUplink, &unused, &uplink_egress), 0);
    const chip::Snapshot before = chip::snapshot();

    ASSERT_EQ(hw_driver_rx_stat_on_port_vlan_enable(kSlot, 100), 0);
    ASSERT_EQ(hw_driver_tx_stat_on_port_vlan_enable(kUplink, 100), 0);
    const uint32_t rx = stats_id_in(slot_ingress);
    const uint32_t tx = stats_id_in(uplink_egress);
    ASSERT_NE(rx, 0U);
    ASSERT_NE(tx, 0U);
    EXPECT_EQ(chip::stats_ids.at(rx).created.dir, 0);
    EXPECT_EQ(chip::stats_ids.at(tx).created.dir, 1);
    chip::stats_ids.at(rx).counters = {.packet_count = 5, .byte_count = 320};
    chip::stats_ids.at(tx).counters = {.packet_count = 7, .byte_count = 448};

    switch_stat_counter_t stat{};
    ASSERT_EQ(hw_driver_rx_stat_on_port_vlan_get(kSlot, 100, &stat), 0);
    EXPECT_EQ(stat.bytes, 320U);
    EXPECT_EQ(stat.packets, 5U);
    ASSERT_EQ(hw_driver_tx_stat_on_port_vlan_get(kUplink, 100, &stat), 0);
    EXPECT_EQ(stat.bytes, 448U);
    EXPECT_EQ(stat.packets, 7U);
    EXPECT_EQ(hw_driver_rx_stat_on_port_vlan_get(kUplink, 100, &stat), SWITCH_E_NOT_FOUND) << "the other direction";

    const chip::Snapshot enabled = chip::snapshot();
    ASSERT_EQ(hw_driver_rx_stat_on_port_vlan_enable(kSlot, 100), 0);
    EXPECT_EQ(chip::snapshot(), enabled) << "the second id goes back";

    ASSERT_EQ(hw_driver_rx_stat_on_port_vlan_disable(kSlot, 100), 0);
    ASSERT_EQ(hw_driver_tx_stat_on_port_vlan_disable(kUplink, 100), 0);
    EXPECT_EQ(chip::snapshot(), before);

    chip::fail("ctc_acl_add_entry");
    console_of([&] { EXPECT_EQ(hw_driver_tx_stat_on_port_vlan_enable(kUplink, 100), SWITCH_E_INTERNAL); });
    EXPECT_EQ(chip::snapshot(), before) << "the id of a rule that failed goes back";
}

} // namespace
