#include "base/debug.h"
#include "chip/stats.h"
#include "features/stats/port_stats.h"
#include "features/stats/port_stats_show.h"
#include "support/ported_card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

using PortStats = PortedCard;

constexpr uint8_t kRx = CTC_STATS_MAC_STATS_RX;
constexpr uint8_t kTx = CTC_STATS_MAC_STATS_TX;

/// Gives every MAC counter n of the gport the value base + n, in both directions (transmit + 1000).
void count_on(uint32_t gport, uint64_t base)
{
    for (uint8_t n = 0; n < CTC_STATS_MAC_COUNTERS; ++n) {
        chip::mac_counters[{gport, kRx}][n] = base + n;
        chip::mac_counters[{gport, kTx}][n] = base + 1000 + n;
    }
}

TEST_F(PortStats, APortSumsItsGportsCounterByCounter)
{
    for (const uint32_t gport : kSlotGports) {
        count_on(gport, 100000 * gport);
    }
    switch_port_stat_t stat;
    std::memset(&stat, 0xAB, sizeof stat);
    ASSERT_EQ(hw_driver_get_port_stat(0, kSlot, &stat, 0), 0);

    // Receive counter n sums to 4n + 100000 x (35 + 34 + 33 + 32), transmit to that plus 4000.
    const auto rx = [](uint64_t n) { return 4 * n + 100000 * 134; };
    const auto tx = [&](uint64_t n) { return rx(n) + 4000; };
    EXPECT_EQ(stat.InBytes, rx(16) + rx(18) + rx(20));
    EXPECT_EQ(stat.InPkts, rx(15) + rx(17) + rx(19));
    EXPECT_EQ(stat.InUnicastPkts, rx(15));
    EXPECT_EQ(stat.InMulticastPkts, rx(17));
    EXPECT_EQ(stat.InBroadcastPkts, rx(19));
    EXPECT_EQ(stat.OutBytes, tx(16) + tx(18) + tx(20));
    EXPECT_EQ(stat.OutPkts, tx(15) + tx(17) + tx(19));
    EXPECT_EQ(stat.OutBroadcastPkts, tx(19));
    EXPECT_EQ(stat.In64Pkts, rx(49));
    EXPECT_EQ(stat.In1024_1518Pkts, rx(59));
    EXPECT_EQ(stat.Out64Pkts, tx(27));
    EXPECT_EQ(stat.Out1024_1518Pkts, tx(37));
    EXPECT_EQ(stat.InErrors, rx(29));
    EXPECT_EQ(stat.CRCErrors, stat.InErrors);
    EXPECT_EQ(stat.InUndersize, rx(37));
    EXPECT_EQ(stat.InOversize, rx(41));
    EXPECT_EQ(stat.InPause, rx(23));
    EXPECT_EQ(stat.OutErrors, tx(45));
    EXPECT_EQ(stat.OutUndersize, tx(25));
    EXPECT_EQ(stat.OutOversize, tx(39));
    EXPECT_EQ(stat.OutPause, tx(21));
    EXPECT_EQ(stat.InMulticastBytes, rx(18));
    for (const uint64_t uncounted :
         {stat.InDiscards, stat.OutDiscards, stat.Fragments, stat.Jabber, stat.Collision, stat.reserved}) {
        EXPECT_EQ(uncounted, 0U);
    }
}

TEST_F(PortStats, AGportThatCannotBeReadAddsNothing)
{
    for (const uint32_t gport : kSlotGports) {
        count_on(gport, 0);
    }
    chip::fail("ctc_stats_get_mac_stats", CTC_E_HW_FAIL, 4); // the second gport's transmit counters
    switch_port_stat_t stat{};
    ASSERT_EQ(hw_driver_get_port_stat(0, kSlot, &stat, 0), 0);
    EXPECT_EQ(stat.InUnicastPkts, 3 * 15U);
    EXPECT_EQ(stat.OutUnicastPkts, 3 * 1015U);

    // A gport that no logical port owns is refused before its counters are read.
    constexpr uint32_t kUnownedGport = 0x7F;
    count_on(kUnownedGport, 0);
    g_switch_debug_flags |= debug_mask(Report::error);
    switch_port_stat_t unowned{};
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_add_port_stat(0, kUnownedGport, &unowned), SWITCH_E_INTERNAL); }),
              "Error: switch_ctc_add_port_stat line,N\r\nGet Logport Error!\r");
    EXPECT_EQ(unowned.InUnicastPkts, 0U);
}

TEST_F(PortStats, PortsOutsideThisCardLeaveTheRecordAsItWas)
{
    switch_port_stat_t stat;
    std::memset(&stat, 0xAB, sizeof stat);
    const switch_port_stat_t before = stat;
    for (const uint32_t port : {42U, kRemote}) {
        EXPECT_EQ(hw_driver_get_port_stat(0, port, &stat, 0), 0) << port;
        EXPECT_EQ(std::memcmp(&stat, &before, sizeof stat), 0) << port;
    }
    EXPECT_EQ(hw_driver_get_port_stat(0, 0, &stat, 0), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_port_stat(0, kSlot, nullptr, 0), SWITCH_E_PARAM);
    g_switch_debug_flags |= debug_mask(Report::error); // the API reports at this level
    EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_get_port_stat(0, kIdle, &stat, 0), SWITCH_E_PORT); }), "");
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_clear_port_stat(0, kIdle), SWITCH_E_PORT); }), "");
}

TEST_F(PortStats, ClearingAPortClearsBothDirectionsOfEveryGportAndGoesOnPastAFailure)
{
    for (const uint32_t gport : kSlotGports) {
        count_on(gport, 1);
    }
    chip::fail("ctc_stats_clear_mac_stats", CTC_E_HW_FAIL, 1);
    ASSERT_EQ(hw_driver_clear_port_stat(0, kSlot), 0);
    EXPECT_TRUE(chip::mac_counters.contains({35, kRx}));
    EXPECT_FALSE(chip::mac_counters.contains({35, kTx}));
    for (const uint32_t gport : {34U, 33U, 32U}) {
        EXPECT_FALSE(chip::mac_counters.contains({gport, kRx})) << gport;
        EXPECT_FALSE(chip::mac_counters.contains({gport, kTx})) << gport;
    }
    EXPECT_EQ(hw_driver_clear_port_stat(0, 0), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_clear_port_stat(0, 42), 0);
}

TEST_F(PortStats, OneGportIsSetNotAddedButForItsMulticastBytes)
{
    count_on(35, 0);
    switch_port_stat_t stat{};
    stat.InPkts = 5;
    stat.InMulticastBytes = 5;
    ASSERT_EQ(switch_phy_port_stat_get(35, &stat), 0);
    EXPECT_EQ(stat.InPkts, 15U + 17 + 19);
    EXPECT_EQ(stat.InMulticastBytes, 5U + 18);

    chip::fail("ctc_stats_get_mac_stats", CTC_E_HW_FAIL, 2);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_phy_port_stat_get(35, &stat), CTC_E_HW_FAIL); }),
                HasSubstr("ctc_stats_get_mac_stats(gport=0x0023, TX) rv=-29000\r\n"));
    chip::fail("ctc_stats_clear_mac_stats", CTC_E_HW_FAIL, 1);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_phy_port_stat_clear(35), CTC_E_HW_FAIL); }),
                HasSubstr("ctc_stats_clear_mac_stats(gport=0x0023, RX) rv=-29000\r\n"));
    EXPECT_TRUE(chip::mac_counters.contains({35, kTx})) << "a failed receive clear skips the transmit clear";
}

TEST_F(PortStats, TheListingsShowEachCounterOnItsLine)
{
    count_on(35, 0);
    const std::string sums =
        terminal_of([](cl_terminal* vty) { EXPECT_EQ(switch_ctc_show_port_stat(0, kSlot, vty), 0); });
    EXPECT_THAT(sums, HasSubstr("InUnicastPkts       :                  15\r\n"));
    EXPECT_THAT(
        sums, HasSubstr("OutMulticastPkts    :                1017\r\nOutBroadcastPkts    :                1019\r\n"));
    EXPECT_THAT(sums, Not(HasSubstr("InMulticastBytes")));

    const std::string each = terminal_of([](cl_terminal* vty) { EXPECT_EQ(switch_cl_port_stat_show(kSlot, vty), 0); });
    EXPECT_THAT(each, HasSubstr("-------------- PHY_GPORT_ID 0x0023"));
    EXPECT_THAT(each, HasSubstr("-------------- PHY_GPORT_ID 0x0020")) << "the port's last gport";
    EXPECT_THAT(each, HasSubstr("OutPause            :                1021\r\n\r\n"));
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { EXPECT_EQ(switch_cl_port_stat_show(0, vty), SWITCH_E_PARAM); }),
              "Error: log_port_id(0) is invalid\r\n");
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { EXPECT_EQ(switch_cl_port_stat_show(42, vty), SWITCH_E_PARAM); }),
              "Error: log_port_id(42) is invalid\r\n");
}

} // namespace
