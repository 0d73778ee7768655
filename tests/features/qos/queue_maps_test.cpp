/*
 * CoS, DSCP and priority-to-queue maps, the queue counter display, port trust and the rewrite
 * types are set through the driver and read back from the test chip. The CoS table
 * g_cos_color_queue_tab links several tests: a priority mapping may change a row, the listing
 * prints the rows, and the counter display uses a row to choose the queues and the meter it reads.
 * Boundary rows pair the last accepted value with the first refused one, and snapshots prove that
 * refused calls left the chip alone.
 */
#include "base/debug.h"
#include "chip/port.h"
#include "chip/qos.h"
#include "core/model/port_translation.h"
#include "features/qos/queue_maps.h"
#include "features/qos/queue_show.h"
#include "support/ported_card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/qos.h>
#include <oltswitch/status.h>

namespace {

using QueueMaps = PortedCard;

// Returns the priority and colour stored for a value. A missing entry gives {0xFF, 0xFF}, which no
// expected pair equals. For a CoS map, `extra` is the CFI bit.
std::pair<uint8_t, uint8_t> domain_map(uint8_t type, uint8_t value, uint8_t extra)
{
    return chip::domain_maps.value_or({0, type, value, extra}, {0xFF, 0xFF});
}

// Gives 99 when the gport or the property was never set. The tests expect values of 6 or less, so
// an unset property cannot pass for a set one.
uint32_t property(uint32_t gport, ctc_port_property_t number)
{
    const chip::Port port = chip::ports.value_or(gport);
    const auto found = port.properties.find(number);
    return found != port.properties.end() ? found->second : 99;
}

TEST_F(QueueMaps, ACosMapsToTwiceItsQueueWithEitherCfi)
{
    const std::pair<uint8_t, uint8_t> kPriority10Green{10, CTC_QOS_COLOR_GREEN};
    // Queue 5 gives priority 2 * 5 = 10, and one call must write the entries for CFI 0 and CFI 1
    // alike.
    ASSERT_EQ(hw_driver_set_cos_queue_map(0, 3, 5), 0);
    EXPECT_EQ(domain_map(CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR, 3, 0), kPriority10Green);
    EXPECT_EQ(domain_map(CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR, 3, 1), kPriority10Green);

    ASSERT_EQ(hw_driver_set_cos_queue_map(0, 7, 7), 0) << "the last CoS and the last queue";
    EXPECT_EQ(domain_map(CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR, 7, 1), std::make_pair(uint8_t{14}, uint8_t{3}));

    // CoS and queue both end at 7, so 8 in either place is refused before the chip is touched.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_cos_queue_map(0, 8, 0), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_cos_queue_map(0, 0, 8), SWITCH_E_PARAM);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(QueueMaps, ADscpMapReadsBackItsQueue)
{
    ASSERT_EQ(switch_ctc_set_dscp_queue_map(10, 0, 5), 0);
    uint32_t queue = 99;
    ASSERT_EQ(switch_ctc_get_dscp_queue_map(10, 0, &queue), 0);
    EXPECT_EQ(queue, 5U);
    // ECN 1 was never mapped for DSCP 10. The call still returns 0 and overwrites the 5 left in
    // `queue` with 0, so a caller cannot tell this from a real queue 0.
    EXPECT_EQ(switch_ctc_get_dscp_queue_map(10, 1, &queue), 0) << "a failed read is only reported";
    EXPECT_EQ(queue, 0U);

    ASSERT_EQ(switch_ctc_set_dscp_queue_map(63, 3, 7), 0) << "the last DSCP, ECN and queue";
    ASSERT_EQ(switch_ctc_get_dscp_queue_map(63, 3, &queue), 0);
    EXPECT_EQ(queue, 7U);

    // Each row puts one field a single step past its last value: DSCP 64, ECN 4 or queue 8.
    struct Case {
        uint32_t dscp;
        uint32_t ecn;
        uint32_t queue;
    };
    const chip::Snapshot before = chip::snapshot();
    for (const Case c : {Case{64, 0, 0}, Case{0, 4, 0}, Case{0, 0, 8}}) {
        EXPECT_EQ(switch_ctc_set_dscp_queue_map(c.dscp, c.ecn, c.queue), SWITCH_E_PARAM) << c.dscp << " " << c.ecn;
        // The getter takes no queue, so the row that is wrong in its queue alone would be a valid
        // read and is left out.
        if (c.queue == 0) {
            EXPECT_EQ(switch_ctc_get_dscp_queue_map(c.dscp, c.ecn, &queue), SWITCH_E_PARAM) << c.dscp << " " << c.ecn;
        }
    }
    EXPECT_EQ(switch_ctc_get_dscp_queue_map(0, 0, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(QueueMaps, OnlyAPriorityThatStandsForACosIsRecordedAndListed)
{
    // A priority stands for a CoS when it is a multiple of 8. 12 is not, so the chip gets the
    // mapping and the red column of row 1 stays 1.
    ASSERT_EQ(switch_ctc_set_prio_color_map_to_queue(12, CTC_QOS_COLOR_RED, 40), 0);
    EXPECT_TRUE(chip::queue_configs.contains({CTC_QOS_QUEUE_CFG_PRI_MAP, 12U << 8 | CTC_QOS_COLOR_RED}));
    // 16 / 8 = 2 picks the row and 24 / 8 = 3 the queue, which is why row 2 lists yellow_queue 3.
    ASSERT_EQ(switch_ctc_set_prio_color_map_to_queue(16, CTC_QOS_COLOR_YELLOW, 24), 0);
    // Priority 8 would be row 1, but colour 4 has no column there, so the row keeps its three 1s
    // although the call succeeds.
    ASSERT_EQ(switch_ctc_set_prio_color_map_to_queue(8, 4, 56), 0);
    // Priority 64 is past the last CoS: the chip takes it and no row of the table changes.
    ASSERT_EQ(switch_ctc_set_prio_color_map_to_queue(64, CTC_QOS_COLOR_GREEN, 8), 0);
    EXPECT_TRUE(chip::queue_configs.contains({CTC_QOS_QUEUE_CFG_PRI_MAP, 64U << 8 | CTC_QOS_COLOR_GREEN}));
    // Apart from the one yellow entry, each row still has its start value, queue n for CoS n in
    // the three colours.
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { switch_ctc_show_cos_color_queue_map(vty); }),
              "\n\r"
              "cos 0 green_queue 0 yellow_queue 0 red_queue 0 meter_id 0\n\r"
              "cos 1 green_queue 1 yellow_queue 1 red_queue 1 meter_id 0\n\r"
              "cos 2 green_queue 2 yellow_queue 3 red_queue 2 meter_id 0\n\r"
              "cos 3 green_queue 3 yellow_queue 3 red_queue 3 meter_id 0\n\r"
              "cos 4 green_queue 4 yellow_queue 4 red_queue 4 meter_id 0\n\r"
              "cos 5 green_queue 5 yellow_queue 5 red_queue 5 meter_id 0\n\r"
              "cos 6 green_queue 6 yellow_queue 6 red_queue 6 meter_id 0\n\r"
              "cos 7 green_queue 7 yellow_queue 7 red_queue 7 meter_id 0\n\r");
}

TEST_F(QueueMaps, QueueCountersOfACosPrintAsSixtyFourBitsAndClear)
{
    constexpr uint64_t kBig = 5000000000; // beyond 32 bits
    // Gports 35 and 34 get different counts for the same queue, so a sum over the gports or a read
    // of the wrong one would show in the text. The byte counts of 1 must not appear, because the
    // display is in packets.
    chip::queue_counters[{CTC_QUEUE_TYPE_NETWORK_EGRESS, 35, 2}] = {
        .deq_packets = kBig, .deq_bytes = 1, .drop_packets = 7, .drop_bytes = 1};
    chip::queue_counters[{CTC_QUEUE_TYPE_NETWORK_EGRESS, 34, 2}] = {
        .deq_packets = 9, .deq_bytes = 1, .drop_packets = 9, .drop_bytes = 1};
    // CoS 2 sends green and yellow to queue 2, so both columns read the same queue.
    const std::string text =
        terminal_of([](cl_terminal* vty) { EXPECT_EQ(switch_ctc_show_cos_color_queue_stat(2, kSlot, 0, vty), 0); });
    // With meter_id 0 the row stops after the yellow drops: no red figure and no line end.
    EXPECT_EQ(text, "\n\r"
                    "Cos      Green Deq       Green Drop      Yellow Deq      Yellow Drop     Red Drop          "
                    "(unit:Pkts)\n\r"
                    "--------------------------------------------------------------------------------\n\r"
                    "2        5000000000      7               5000000000      7               ");
    // The display itself switches queue statistics on for the gport, and with a clear argument of
    // 0 it leaves the counters in place.
    EXPECT_EQ(chip::queue_configs.at({CTC_QOS_QUEUE_CFG_QUEUE_STATS_EN, 35}).value.stats.stats_en, 1);
    EXPECT_TRUE(chip::queue_counters.contains({CTC_QUEUE_TYPE_NETWORK_EGRESS, 35, 2}));

    // With the clear argument at 1 the green columns print and empty queue 2, so the yellow
    // columns, read from the same queue, print 0.
    EXPECT_THAT(terminal_of([](cl_terminal* vty) { switch_ctc_show_cos_color_queue_stat(2, kSlot, 1, vty); }),
                testing::EndsWith("2        5000000000      7               0               0               "))
        << "the green clear comes before the yellow read";
    EXPECT_FALSE(chip::queue_counters.contains({CTC_QUEUE_TYPE_NETWORK_EGRESS, 35, 2}));
    EXPECT_TRUE(chip::queue_counters.contains({CTC_QUEUE_TYPE_NETWORK_EGRESS, 34, 2})) << "the first gport only";

    // A row with a meter adds the meter's red drops and ends the line; a clear empties them too.
    ctc_qos_policer_t meter{.type = CTC_QOS_POLICER_TYPE_FLOW, .dir = 0, .enable = 1, .reserved = 0, .id = 9};
    // The meter is installed as flow policer 9 and then tied to CoS 3 through the table's
    // meter_id.
    ASSERT_EQ(ctc_qos_set_policer(&meter), 0);
    chip::policer_counters[{CTC_QOS_POLICER_TYPE_FLOW, CTC_INGRESS, 9}] = {.violate_packets = kBig};
    g_cos_color_queue_tab[3].meter_id = 9;
    // Queue 3 has no counters, so yellow drops print 0, followed by the meter's violating packets
    // as the red drops.
    EXPECT_THAT(terminal_of([](cl_terminal* vty) { switch_ctc_show_cos_color_queue_stat(3, kSlot, 1, vty); }),
                testing::EndsWith("0               5000000000     \n\r"));
    EXPECT_FALSE(chip::policer_counters.contains({CTC_QOS_POLICER_TYPE_FLOW, CTC_INGRESS, 9}));

    // Without a count the next query fails. Its error goes to the console, which is why no
    // terminal is needed here.
    chip::fail("ctc_qos_query_queue_stats");
    EXPECT_THAT(console_of([] { switch_ctc_show_cos_color_queue_stat(2, kSlot, 0, nullptr); }),
                HasSubstr("Error: switch_ctc_show_cos_color_queue_stat line,N\r\n"
                          "ctc_qos_query_queue_stats(&queue_stats_param)=-29000 "));

    // CoS 0 to 7 on the first slot port to the last own port.
    struct Case {
        uint32_t cos;
        uint32_t port;
        int status;
    };
    for (const Case c : {Case{7, 1, 0}, Case{8, kSlot, SWITCH_E_PARAM}, Case{0, 0, SWITCH_E_PARAM}, Case{0, 37, 0},
                         Case{0, 38, SWITCH_E_PARAM}}) {
        EXPECT_EQ(switch_ctc_show_cos_color_queue_stat(c.cos, c.port, 0, nullptr), c.status) << c.cos << " " << c.port;
    }
}

TEST_F(QueueMaps, TrustGoesToTheGportsOfVoltZero)
{
    // The expected gports come from the vOLT 0 translation of the port, with room for twelve, and
    // `count` says how many entries are filled.
    uint32_t gports[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(switch_volt_port_logical_to_gport(0, kSlot, gports, &count), 0);
    ASSERT_GT(count, 0U);
    ASSERT_EQ(hw_driver_qos_trust_set(0, kSlot, 3), 0);
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(property(gports[i], CTC_PORT_PROP_QOS_POLICY), 3U) << gports[i];
    }
    ASSERT_EQ(hw_driver_qos_trust_set(0, kUplink, 5), 0);
    EXPECT_EQ(property(gports_of(kUplink)[0], CTC_PORT_PROP_QOS_POLICY), 5U);

    // A port that belongs elsewhere is accepted and ignored, while 0 and 42, outside the range 1
    // to 41, are errors.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_qos_trust_set(0, kRemote, 1), 0);
    EXPECT_EQ(hw_driver_qos_trust_set(0, 41, 1), 0) << "the last port, the other main card's";
    EXPECT_EQ(hw_driver_qos_trust_set(0, 0, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_qos_trust_set(0, 42, 1), SWITCH_E_PARAM);
    EXPECT_EQ(chip::snapshot(), before);

    ASSERT_EQ(hw_driver_qos_trust_set(0, 1, 6), 0) << "the first port";
    ASSERT_EQ(switch_volt_port_logical_to_gport(0, 1, gports, &count), 0);
    ASSERT_GT(count, 0U);
    // Checking the last gport shows that the loop ran to its end.
    EXPECT_EQ(property(gports[count - 1], CTC_PORT_PROP_QOS_POLICY), 6U);

    // A gport that refuses is reported with its code and trust type, and the next one still trusts.
    chip::fail("ctc_port_set_property", CTC_E_HW_FAIL);
    g_switch_debug_flags |= debug_mask(Report::warning);
    // The text is built at run time because it names the first gport, the one whose call fails, in
    // at least four hex digits.
    char expected[128];
    std::snprintf(expected, sizeof expected,
                  "Waring: switch_ctc_qos_trust_set line,N\r\n"
                  "Error! set port qos trust type failed rv=-29000 gport=0x%04x trust_type=2\r\n",
                  gports[0]);
    // The refusal is reported but not returned, so the result is still 0.
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_qos_trust_set(0, 1, 2), 0); }), expected);
    EXPECT_EQ(property(gports[count - 1], CTC_PORT_PROP_QOS_POLICY), 2U);
}

TEST_F(QueueMaps, EachRewriteTypeHasItsPortProperty)
{
    // Pairs a rewrite type with the number of the port property it must set.
    struct Case {
        uint32_t type;
        ctc_port_property_t property;
    };
    for (const Case c : {Case{0, 51}, Case{1, 53}, Case{2, 54}}) {
        // The enable 0x101 has to arrive as 1 on each gport of the slot.
        ASSERT_EQ(hw_driver_qos_replace_type_set(0, kSlot, c.type, 0x101), 0);
        for (const uint32_t gport : kSlotGports) {
            EXPECT_EQ(property(gport, c.property), 1U) << c.type << " " << gport;
        }
    }
    // Type 3 and port 0 are errors. Port 42 is ignored here with a 0, although the trust call
    // above refuses it.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_qos_replace_type_set(0, kSlot, 3, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_qos_replace_type_set(0, 0, 0, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_qos_replace_type_set(0, 42, 0, 1), 0);
    EXPECT_EQ(hw_driver_qos_replace_type_set(0, kRemote, 0, 1), 0);
    EXPECT_EQ(hw_driver_qos_replace_type_set(0, kIdle, 0, 1), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

} // namespace
