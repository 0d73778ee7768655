/*
 * Port egress shaping, port ingress rates, port policers and the CPU reason limit are driven
 * through their public calls, and the records they leave on the test chip are read back. Policers
 * and shapes are keyed by gport, so a test can tell which chip ports of one logical port were
 * served and in which order. Failures are armed with chip::fail before a call, and a chip snapshot
 * taken before and after shows that a refused or ignored call wrote nothing.
 */
#include "base/debug.h"
#include "chip/qos.h"
#include "features/qos/port_rate.h"
#include "support/ported_card.h"

#include <ctc/error.h>
#include <ctc/port.h>
#include <oltswitch/debug.h>
#include <oltswitch/qos.h>
#include <oltswitch/status.h>

namespace {

using PortRate = PortedCard;

// Looks up the ingress port policer of one gport. Tests that expect no record ask `contains`
// instead, because this lookup is for a record that must be there.
const ctc_qos_policer_t& port_policer(uint32_t gport)
{
    return chip::policers.at({CTC_QOS_POLICER_TYPE_PORT, CTC_INGRESS, gport});
}

// The third key field is the shaper's index. These ports use index 0, while the CPU port below has
// shapers 0 to 3.
const auto& port_shape(uint32_t gport)
{
    return chip::shapes.at({CTC_QOS_SHAPE_PORT, gport, 0}).shape.port_shape;
}

TEST_F(PortRate, ShapesEveryGportAndZeroSwitchesShapingOff)
{
    // The rate is not divided among the chip ports: each gport of the slot gets the full 10000
    // with a burst of 512.
    ASSERT_EQ(hw_driver_set_port_egress_rate(0, kSlot, 10000, 512), 0);
    for (const uint32_t gport : kSlotGports) {
        EXPECT_EQ(port_shape(gport).enable, 1) << gport;
        EXPECT_EQ(port_shape(gport).pir, 10000U);
        EXPECT_EQ(port_shape(gport).pbs, 512U);
    }
    // Rate 0 keeps the shape record and clears its enable, so the lookup still finds it.
    ASSERT_EQ(hw_driver_set_port_egress_rate(0, kSlot, 0, 0), 0);
    for (const uint32_t gport : kSlotGports) {
        EXPECT_EQ(port_shape(gport).enable, 0) << gport;
    }
}

TEST_F(PortRate, IngressRateIsAColourBlindSingleRatePolicer)
{
    // The one rate fills both cir and pir, and the one burst both cbs and pbs: 2000 and 64 appear
    // twice.
    ASSERT_EQ(hw_driver_set_port_ingress_rate(0, kUplink, 2000, 64), 0);
    const ctc_qos_policer_t& policer = port_policer(gports_of(kUplink)[0]);
    EXPECT_EQ(policer.enable, 1);
    EXPECT_EQ(policer.dir, 0);
    EXPECT_EQ(policer.policer.policer_mode, CTC_QOS_POLICER_MODE_RFC2697);
    EXPECT_EQ(policer.policer.is_color_aware, 0);
    EXPECT_EQ(policer.policer.drop_color, CTC_QOS_COLOR_RED);
    EXPECT_EQ(policer.policer.cir, 2000U);
    EXPECT_EQ(policer.policer.pir, 2000U);
    EXPECT_EQ(policer.policer.cbs, 64U);
    EXPECT_EQ(policer.policer.pbs, 64U);

    ASSERT_EQ(hw_driver_set_port_ingress_rate(0, kUplink, 0, 0), 0);
    EXPECT_EQ(port_policer(gports_of(kUplink)[0]).enable, 0);
}

TEST_F(PortRate, APolicerWithoutCommittedRateIsOffWhateverItsPeak)
{
    // Mode 3 becomes RFC 4115 and drop colour 2 yellow. The colour-aware argument 0x101 is cut to
    // its low byte, 0x01, and so reads as 1.
    ASSERT_EQ(hw_driver_set_port_policer(0, kSlot, 100, 10, 200, 20, 3, 0x101, 2), 0);
    const ctc_qos_policer_t& on = port_policer(35);
    EXPECT_EQ(on.enable, 1);
    EXPECT_EQ(on.policer.policer_mode, CTC_QOS_POLICER_MODE_RFC4115);
    EXPECT_EQ(on.policer.is_color_aware, 1) << "only the low byte counts";
    EXPECT_EQ(on.policer.drop_color, CTC_QOS_COLOR_YELLOW);
    EXPECT_EQ(on.policer.pir, 200U);
    EXPECT_EQ(on.policer.pbs, 20U);

    // A peak rate of 500 does not keep the policer on once the committed rate is 0.
    ASSERT_EQ(hw_driver_set_port_policer(0, kSlot, 0, 0, 500, 50, 2, 0, 1), 0);
    for (const uint32_t gport : kSlotGports) {
        EXPECT_EQ(port_policer(gport).enable, 0) << gport;
    }
}

TEST_F(PortRate, ThePolicerStopsAtTheFirstFailureButTheRatesGoOn)
{
    // The count 2 lets the first policer call pass and fails the second. The slot's gports are
    // served from 35 downwards, so 35 is set, 34 fails and 33 is not reached.
    chip::fail("ctc_qos_set_policer", CTC_E_HW_FAIL, 2);
    EXPECT_THAT(
        console_of([] { EXPECT_EQ(hw_driver_set_port_policer(0, kSlot, 100, 10, 100, 10, 1, 0, 1), CTC_E_HW_FAIL); }),
        HasSubstr("[switch_ctc_set_port_policer:"))
        << "the failure is reported in the operation's name";
    EXPECT_EQ(port_policer(35).enable, 1) << "an earlier gport keeps the new policer";
    EXPECT_FALSE(chip::policers.contains({CTC_QOS_POLICER_TYPE_PORT, CTC_INGRESS, 34}));
    EXPECT_FALSE(chip::policers.contains({CTC_QOS_POLICER_TYPE_PORT, CTC_INGRESS, 33}));

    // The same failure on the ingress rate skips gport 34 alone: 33 and 32 are still set and the
    // call returns 0.
    chip::fail("ctc_qos_set_policer", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_set_port_ingress_rate(0, kSlot, 300, 30), 0);
    EXPECT_EQ(port_policer(35).policer.cir, 300U);
    EXPECT_FALSE(chip::policers.contains({CTC_QOS_POLICER_TYPE_PORT, CTC_INGRESS, 34}));
    EXPECT_EQ(port_policer(33).policer.cir, 300U);
    EXPECT_EQ(port_policer(32).policer.cir, 300U);
}

TEST_F(PortRate, PortsWithoutGportsOfThisCardAreLeftAloneAndPortZeroIsRefused)
{
    // Ports past the range return 0 just like remote and idle ones; port 0 alone is an error here.
    const chip::Snapshot before = chip::snapshot();
    for (const uint32_t port : {1U, 41U, 42U, kRemote, kIdle, UINT32_MAX}) {
        EXPECT_EQ(hw_driver_set_port_egress_rate(0, port, 1, 1), 0) << port;
        EXPECT_EQ(hw_driver_set_port_ingress_rate(0, port, 1, 1), 0) << port;
        EXPECT_EQ(hw_driver_set_port_policer(0, port, 1, 1, 1, 1, 1, 0, 1), 0) << port;
    }
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_port_egress_rate(0, 0, 1, 1), SWITCH_E_PARAM); }),
                HasSubstr("port(0)<1(1)"));
    EXPECT_EQ(hw_driver_set_port_ingress_rate(0, 0, 1, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_port_policer(0, 0, 1, 1, 1, 1, 1, 0, 1), SWITCH_E_PARAM);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(PortRate, ACpuReasonSwitchesBetweenItsLimitedAndUnlimitedProfiles)
{
    // The lambdas read the chip at each call, so the same checks serve both profiles.
    static constexpr uint32_t kReason = 260;
    const auto cells = [] { return chip::drop_schemes.at({CTC_QUEUE_TYPE_EXCP_CPU, kReason, 0}).drop.max_th[3]; };
    const auto reason_shape = [] { return chip::shapes.at({CTC_QOS_SHAPE_QUEUE, kReason, 0}).shape.queue_shape; };
    // The CPU port's four shapers all follow the profile.
    const auto expect_cpu_port = [](uint32_t rate) {
        for (uint32_t index = 0; index < 4; ++index) {
            const auto& shape = chip::shapes.at({CTC_QOS_SHAPE_PORT, 0x10000000, index}).shape.port_shape;
            EXPECT_EQ(shape.pir, rate) << index;
            EXPECT_EQ(shape.pbs, rate) << index;
        }
    };

    // Starting from the unlimited profile makes the limited call a real change.
    ASSERT_EQ(switch_ctc_qos_set_cpu_limit_enable(kReason, 0), 0);
    // 260 | 0x10000 is 0x10104, whose low 16 bits are 260 again, and 0x10001 is cut to 1, the
    // limited profile.
    EXPECT_EQ(switch_ctc_qos_set_cpu_limit_enable(kReason | 0x10000, 0x10001), 0) << "the low 16 bits count";
    EXPECT_EQ(cells(), 1024);
    EXPECT_EQ(reason_shape().pir, 300U);
    EXPECT_EQ(reason_shape().pbs, 256U);
    expect_cpu_port(2000);
    EXPECT_EQ(switch_ctc_qos_set_cpu_limit_enable(kReason, 0), 0);
    EXPECT_EQ(cells(), 5000);
    EXPECT_EQ(reason_shape().pir, 0x7F8000U);
    EXPECT_EQ(reason_shape().pbs, 0x7F8000U);
    expect_cpu_port(0x7F8000);

    const chip::Snapshot before = chip::snapshot();
    // An enable of 2 names neither profile: the call returns 0 and the limits stay as they were.
    EXPECT_EQ(switch_ctc_qos_set_cpu_limit_enable(kReason, 2), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

} // namespace
