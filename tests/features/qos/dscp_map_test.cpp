/*
 * Checks the two halves of DSCP handling against the recorded chip state: the per-port switch that
 * makes a port trust DSCP, and the card-wide map from DSCP to priority. The port switch translates
 * a logical port to its gports and writes a QoS policy to each, while the map is written for all
 * four ECN values and read back at ECN 0. Outputs are seeded with 99, so a test can tell a call
 * that wrote its answer from one that left it alone.
 */
#include "base/debug.h"
#include "chip/port.h"
#include "chip/qos.h"
#include "core/model/port_translation.h"
#include "features/qos/queue_maps.h"
#include "support/ported_card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/qos.h>
#include <oltswitch/status.h>

#include <array>

namespace {

using DscpMap = PortedCard;

/// An uplink of this card that has no work mode, so that its translation fails with a trace.
constexpr uint32_t kUplinkWithoutMode = 19;

// A gport with no recorded policy reads as 99, which is neither 2 nor 3, so a write that never
// reached the chip can't pass for one that did.
uint32_t policy_of(uint32_t gport)
{
    const chip::Port port = chip::ports.value_or(gport);
    const auto found = port.properties.find(CTC_PORT_PROP_QOS_POLICY);
    return found != port.properties.end() ? found->second : 99;
}

TEST_F(DscpMap, APortTrustsDscpOrItsCos)
{
    const uint32_t gport = gports_of(kUplink)[0];
    uint32_t enabled = 99;
    ASSERT_EQ(hw_driver_port_dscp_map_enable_set(kUplink, 1), 0);
    EXPECT_EQ(policy_of(gport), 3U);
    ASSERT_EQ(hw_driver_port_dscp_map_enable_get(kUplink, &enabled), 0);
    EXPECT_EQ(enabled, 1U);
    ASSERT_EQ(hw_driver_port_dscp_map_enable_set(kUplink, 0), 0);
    EXPECT_EQ(policy_of(gport), 2U);
    ASSERT_EQ(hw_driver_port_dscp_map_enable_get(kUplink, &enabled), 0);
    EXPECT_EQ(enabled, 0U);
}

TEST_F(DscpMap, PortsOneTo41AndFlagsZeroAndOneAreTaken)
{
    struct Case {
        uint32_t port;
        uint32_t enable;
    };
    const chip::Snapshot before = chip::snapshot();
    // Each case breaks one limit: ports 0 and 42 lie just outside 1 to 41, and flag 2 just above
    // 1.
    for (const Case c : {Case{0, 1}, Case{42, 1}, Case{kIdle, 2}}) {
        EXPECT_EQ(hw_driver_port_dscp_map_enable_set(c.port, c.enable), SWITCH_E_PARAM) << c.port << " " << c.enable;
    }
    uint32_t enabled = 99;
    EXPECT_EQ(hw_driver_port_dscp_map_enable_get(0, &enabled), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_port_dscp_map_enable_get(42, &enabled), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_port_dscp_map_enable_get(kUplink, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(chip::snapshot(), before);

    // Port 41 is the other main card's: taken, and left alone.
    EXPECT_EQ(hw_driver_port_dscp_map_enable_set(41, 1), 0);
    // Success does not mean that the output was written. For a port this card does not drive, the
    // caller's own value stays, so it must be set before the call.
    EXPECT_EQ(hw_driver_port_dscp_map_enable_get(41, &enabled), 0);
    EXPECT_EQ(enabled, 99U);
    EXPECT_EQ(chip::snapshot(), before);

    // Slot port 1 reaches the chip through vOLT 0's internal gports.
    ASSERT_EQ(hw_driver_port_dscp_map_enable_set(1, 1), 0);
    EXPECT_EQ(hw_driver_port_dscp_map_enable_get(1, &enabled), 0);
    EXPECT_EQ(enabled, 1U);
}

// The port and the output are refused before the port is translated, so a refusal prints its argument line alone.
TEST_F(DscpMap, TheReadRefusesPortAndOutputBeforeItTranslates)
{
    // With the volt report on, a translation that fails would print its trace too, and the exact
    // comparison of the console text would fail.
    g_switch_debug_flags = debug_mask(Report::error) | debug_mask(Report::volt);
    const struct {
        uint32_t port;
        const char* line;
    } cases[] = {
        {0, "log_port(0)<1(1)\r\n"},
        {42, "log_port(42)>41(41)\r\n"},
        {kUplinkWithoutMode, "enable_flag(0)==NULL(0)\r\n"},
    };
    // The output is null in every row, yet ports 0 and 42 are reported for the port, so the port
    // is checked first. Port 19 passes that check and is refused for the null output before its
    // translation can fail.
    for (const auto& c : cases) {
        EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_port_dscp_map_enable_get(c.port, nullptr), SWITCH_E_PARAM); }),
                  std::string("Error: switch_port_dscp_map_enable_get line,N\r\n") + c.line)
            << "port " << c.port;
    }
}

TEST_F(DscpMap, AGportThatRefusesIsReportedAndTheOthersStillTrust)
{
    std::array<uint32_t, kMaxPortGports> reached{};
    uint32_t count = 0;
    ASSERT_EQ(switch_volt_port_logical_to_gport(0, kSlot, reached.data(), &count), 0);
    // At least two gports are needed: one to refuse and one to show that the loop goes on after
    // it.
    ASSERT_GE(count, 2U);
    chip::fail("ctc_port_set_property", CTC_E_HW_FAIL);
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_port_dscp_map_enable_set(kSlot, 1), 0); }),
                testing::StartsWith(
                    "Waring: switch_port_dscp_map_enable_set line,N\r\nctc_port_set_property( gport_id_lst[idx], "
                    "CTC_PORT_PROP_QOS_POLICY, value)=-29000 "));
    EXPECT_NE(policy_of(reached[0]), 3U);
    // Only the first write was refused. The call still returned 0, so the warning is the only sign
    // that gport 0 was missed.
    for (uint32_t i = 1; i < count; ++i) {
        EXPECT_EQ(policy_of(reached[i]), 3U) << i;
    }
}

TEST(DscpMapOfType18, APortOfNoClassLeavesTheAnswerUntouched)
{
    boot({.device_type = 18});
    uint32_t enabled = 99;
    // Port 40 is within the accepted 1 to 41 but beyond this chassis, whose ports end at 39. The
    // read therefore succeeds without an answer.
    EXPECT_EQ(hw_driver_port_dscp_map_enable_get(40, &enabled), 0);
    EXPECT_EQ(enabled, 99U);
}

TEST_F(DscpMap, EveryEntryIsWrittenAndTheFirstBadPriorityIsReported)
{
    std::array<uint32_t, 64> map{};
    for (uint32_t dscp = 0; dscp < 64; ++dscp) {
        map[dscp] = dscp % 8;
    }
    // Entry 10 would have been 10 % 8 = 2; 9 is no valid priority.
    map[10] = 9;
    EXPECT_EQ(hw_driver_port_dscp_map_set(map.data()), SWITCH_E_PARAM);
    // The chip holds twice the given priority: DSCP 63 has 63 % 8 = 7 and reads 14, and DSCP 11
    // has 3 and reads 6. Both come after the bad entry, so the write skips that one and carries
    // on.
    for (uint8_t ecn = 0; ecn < 4; ++ecn) {
        EXPECT_FALSE(chip::domain_maps.contains({0, CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR, 10, ecn}));
        EXPECT_EQ(chip::domain_maps.at({0, CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR, 63, ecn}).first, 14);
        EXPECT_EQ(chip::domain_maps.at({0, CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR, 11, ecn}).first, 6);
    }

    // The map is read back at ECN 0: other ECNs of a DSCP do not show.
    for (const uint32_t ecn : {1U, 2U, 3U}) {
        // DSCP 20 was given 20 % 8 = 4. Writing 7 at the other three ECNs must not change the 4
        // that the read returns.
        ASSERT_EQ(switch_ctc_set_dscp_queue_map(20, ecn, 7), 0);
    }
    std::array<uint32_t, 64> read{};
    read.fill(99);
    ASSERT_EQ(hw_driver_port_dscp_map_get(read.data()), 0);
    map[10] = 0; // never written: the read reports it as 0
    EXPECT_EQ(read, map);
    EXPECT_EQ(hw_driver_port_dscp_map_set(nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_port_dscp_map_get(nullptr), SWITCH_E_PARAM);
}

} // namespace
