#include "chip/gate.h"
#include "chip/timing.h"
#include "support/ported_card.h"

#include <oltswitch/debug.h>
#include <oltswitch/status.h>
#include <oltswitch/timing.h>

namespace {

using Synce = PortedCard;

TEST_F(Synce, AClockOutputFollowsTheUplinksLocalPort)
{
    ASSERT_EQ(hw_driver_sync_ether_set_cfg(0x101, kUplink, 0x204, 1, 0), 0); // clock 1, divider 4
    const ctc_sync_ether_cfg_t cfg = chip::sync_ether.at(1).cfg;
    EXPECT_EQ(cfg.divider, 4);
    EXPECT_EQ(cfg.clock_output_en, 1);
    EXPECT_EQ(cfg.link_status_detect_en, 0);
    const uint32_t gport = gports_of(kUplink).front();
    EXPECT_EQ(cfg.recovered_clock_lport, ((gport >> 15) & 7) << 8 | (gport & 0xFF)); // slice, port in slice
}

TEST_F(Synce, APortThatIsNoUplinkNamesLocalPortZero)
{
    g_switch_debug_flags |= 1U << 1; // warnings
    const std::string text = console_of([] { EXPECT_EQ(hw_driver_sync_ether_set_cfg(0, kSlot, 1, 1, 1), 0); });
    EXPECT_THAT(text, HasSubstr("log_port is err!"));
    EXPECT_EQ(chip::sync_ether.at(0).cfg.recovered_clock_lport, 0);
}

TEST_F(Synce, ARefusalIsMinusOneNotTheChipsCode)
{
    chip::fail("ctc_sync_ether_set_cfg");
    EXPECT_EQ(hw_driver_sync_ether_set_cfg(0, kUplink, 1, 1, 1), SWITCH_E_INTERNAL);
    chip::fail("ctc_ptp_set_adjust_delay");
    g_switch_debug_flags |= 1U << 0; // errors
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_ptp_adjust_delay_egress_latency(kUplink, 5), SWITCH_E_INTERNAL); }),
                testing::StartsWith("param is err\r\n"));
}

TEST_F(Synce, LatencyKeepsItsSign)
{
    const uint32_t gport = gports_of(kUplink).front();
    ASSERT_EQ(hw_driver_ptp_adjust_delay_ingress_latency(kUplink, -5), 0);
    ASSERT_EQ(hw_driver_ptp_adjust_delay_egress_latency(kUplink, 70), 0);
    EXPECT_EQ(chip::ptp_delays.at({gport, CTC_PTP_ADJUST_DELAY_INGRESS_LATENCY}), -5);
    EXPECT_EQ(chip::ptp_delays.at({gport, CTC_PTP_ADJUST_DELAY_EGRESS_LATENCY}), 70);
}

} // namespace
