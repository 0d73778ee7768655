/*
 * Queue scheduling is set by weights, and the classes and weights that reach the test chip are
 * read back per gport and queue. A weight of 0 makes a queue strict, with its own number as its
 * class; other weights put it into class 0, where the weights share the bandwidth. Because a
 * queue's class and weight settings are separate chip calls, the tests can count records, or make
 * one chosen call fail. The last tests cover the calls that act on the front chip ports as a
 * whole, whether bound to a logical port or not.
 */
#include "base/debug.h"
#include "chip/qos.h"
#include "core/model/port_conversion.h"
#include "features/qos/queue_maps.h"
#include "features/qos/scheduling.h"
#include "support/ported_card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/qos.h>
#include <oltswitch/status.h>

namespace {

using Scheduling = PortedCard;

/// The class or weight that the last call of that kind set on a queue; -1 when none did.
int sched_of(uint32_t gport, uint8_t queue, ctc_qos_sched_cfg_type type)
{
    // The key includes the kind of setting, so a class and a weight of the same queue are separate
    // records. The default case reads the exceed weight.
    const ctc_qos_sched_t* sched = chip::schedules.find({gport, queue, type});
    if (sched == nullptr) {
        return -1;
    }
    switch (type) {
    case CTC_QOS_SCHED_CFG_CONFIRM_CLASS:
        return sched->sched.confirm_class;
    case CTC_QOS_SCHED_CFG_EXCEED_CLASS:
        return sched->sched.exceed_class;
    case CTC_QOS_SCHED_CFG_CONFIRM_WEIGHT:
        return sched->sched.confirm_weight;
    default:
        return sched->sched.exceed_weight;
    }
}

TEST_F(Scheduling, StartUpMakesShapersAndPolicersCountTheGap)
{
    // No call is made in this test: the fixture's start-up alone must have set both globals.
    EXPECT_EQ(chip::qos_globals.at(CTC_QOS_GLB_CFG_SHAPE_IPG_EN), 1U);
    EXPECT_EQ(chip::qos_globals.at(CTC_QOS_GLB_CFG_POLICER_IPG_EN), 1U);
}

TEST_F(Scheduling, ZeroWeightsAreStrictAndTheOthersShareTheWeightedClass)
{
    // Queues 0 to 3 become strict. Queues 4 to 7 carry weights 1 to 4, which is the queue number
    // minus 3.
    const uint32_t weights[8] = {0, 0, 0, 0, 1, 2, 3, 4};
    ASSERT_EQ(hw_driver_set_cosq_sched(0, 0, weights), 0);
    std::vector<uint32_t> gports = gports_of(kSlot);
    gports.push_back(gports_of(kUplink)[0]);
    for (const uint32_t gport : gports) {
        for (uint8_t queue = 0; queue < 4; ++queue) {
            EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_CONFIRM_CLASS), queue) << gport;
            EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_CLASS), queue) << gport;
            // A strict queue gets no weight, and a weighted one below gets no confirm class; -1
            // proves that the call was not made.
            EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_WEIGHT), -1);
        }
        for (uint8_t queue = 4; queue < 8; ++queue) {
            EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_CLASS), 0) << gport;
            EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_WEIGHT), queue - 3) << gport;
            EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_CONFIRM_CLASS), -1);
        }
    }
    // Each queue takes two calls, either both classes or exceed class and exceed weight, so a
    // gport has 8 * 2 = 16 records. An exact total leaves no room for a further port.
    EXPECT_EQ(chip::schedules.size(), gports.size() * 16) << "only ports with a work mode are scheduled";
}

TEST_F(Scheduling, AFailingQueueIsReportedAndTheOthersAreStillSet)
{
    // Seven strict queues use calls 1 to 14, queue 7's class is call 15 and its weight is call 16.
    const uint32_t weights[8] = {0, 0, 0, 0, 0, 0, 0, 5};
    g_switch_debug_flags |= debug_mask(Report::error);
    chip::fail("ctc_qos_set_sched", CTC_E_HW_FAIL, 16); // the last queue's weight on the first gport
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_set_cosq_sched(0, 0, weights), 0); }),
                HasSubstr("Error: switch_ctc_set_cosq_sched line,N\r\n"
                          "CFG_EXCEED_WEIGHT ctc_qos_set_sched error!  rv=-29000 \r\n"));
    EXPECT_EQ(sched_of(35, 7, CTC_QOS_SCHED_CFG_EXCEED_WEIGHT), -1);
    EXPECT_EQ(sched_of(34, 7, CTC_QOS_SCHED_CFG_EXCEED_WEIGHT), 5);
}

TEST_F(Scheduling, OnlyVoltZeroIsServedAndWeightsMustBeGiven)
{
    // Eight zeros are a valid setting, so the first refusal can come from vOLT 1 alone.
    const uint32_t weights[8] = {};
    const chip::Snapshot before = chip::snapshot();
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_set_cosq_sched(0, 1, weights), SWITCH_E_CONFIG); }),
                HasSubstr("Invalid configuration"));
    EXPECT_EQ(hw_driver_set_cosq_sched(0, 0, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(hw_driver_get_cpu_cosq(0), 128);
}

TEST_F(Scheduling, TheRateTestSendsGreenToQueue63AndMakesEveryChipPortStrict)
{
    // Turning the test on points green of the priorities 0, 8 and so on up to 56 at queue 63.
    ASSERT_EQ(switch_ctc_set_pir_cir_test(1), 0);
    for (uint32_t priority = 0; priority < 64; priority += 8) {
        const auto& map = chip::queue_configs.at({CTC_QOS_QUEUE_CFG_PRI_MAP, priority << 8 | CTC_QOS_COLOR_GREEN});
        EXPECT_EQ(map.value.pri_map.queue_select, 63) << priority;
    }
    // 88 chip ports with 8 queues and two class records each make 1408 records.
    EXPECT_EQ(chip::schedules.size(), 88U * 16) << "every front chip port, bound or not";
    EXPECT_EQ(sched_of(g_switch_gport_id[95], 7, CTC_QOS_SCHED_CFG_CONFIRM_CLASS), 7) << "chip 0";
    EXPECT_EQ(g_cos_color_queue_tab[7].green_queue, 7) << "queue 63 is recorded as 63 / 8";

    // Turning it off gives each priority its own queue back: priority 40 goes to queue 40,
    // recorded in row 5 as 40 / 8 = 5.
    ASSERT_EQ(switch_ctc_set_pir_cir_test(0), 0);
    const auto& back = chip::queue_configs.at({CTC_QOS_QUEUE_CFG_PRI_MAP, 40U << 8 | CTC_QOS_COLOR_GREEN});
    EXPECT_EQ(back.value.pri_map.queue_select, 40);
    EXPECT_EQ(g_cos_color_queue_tab[5].green_queue, 5);
}

TEST_F(Scheduling, OnEveryChipPortAWeightCountsInBothClassesWhateverTheVolt)
{
    const uint32_t weights[8] = {0, 0, 0, 0, 0, 0, 3, 5};
    // vOLT 4 is accepted here, while hw_driver_set_cosq_sched refuses vOLT 1.
    ASSERT_EQ(switch_ctc_set_cosq_sched_for_all_ports(4, 0, weights), 0);
    const uint32_t gport = g_switch_gport_id[8]; // the first front chip port, of chip 0
    EXPECT_EQ(sched_of(gport, 5, CTC_QOS_SCHED_CFG_CONFIRM_CLASS), 5);
    EXPECT_EQ(sched_of(gport, 5, CTC_QOS_SCHED_CFG_EXCEED_CLASS), 5);
    // A weighted queue gets class 0 and its weight in both the confirm and the exceed kind, four
    // records where the per-port call makes two.
    for (const uint8_t queue : {uint8_t{6}, uint8_t{7}}) {
        EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_CONFIRM_CLASS), 0) << int{queue};
        EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_CLASS), 0) << int{queue};
        EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_CONFIRM_WEIGHT), weights[queue]) << int{queue};
        EXPECT_EQ(sched_of(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_WEIGHT), weights[queue]) << int{queue};
    }
}

} // namespace
