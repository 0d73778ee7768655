/*
 * Checks how start-up spreads the CPU's traffic reasons over queues, nexthops and rate limits, and
 * what remains when a step fails. The table's reasons are numbered from 256 by row, and the same
 * row number gives the nexthop id. The failure tests use the port shape values as markers of how
 * far a call came.
 */
#include "chip/nexthop.h"
#include "chip/qos.h"
#include "core/classify/cpu_reasons.h"
#include "support/card.h"

#include <ctc/error.h>

namespace {

using CpuQueues = Card;

constexpr uint32_t kCpuPort = 0x10000000; // of chip 0

const ctc_qos_shape_t& cpu_port_shape(uint32_t index)
{
    return chip::shapes.at({CTC_QOS_SHAPE_PORT, kCpuPort, index});
}

TEST_F(CpuQueues, StartUpGivesEveryReasonRowItsQueueNexthopAndLimit)
{
    // Row 0 is reason 256 in queue 0 with nexthop 32000; row 11 is reason 267 in queue 267 % 8 =
    // 3, group 13, with nexthop 32011.
    for (uint32_t row = 0; row < kCpuReasonRows; ++row) {
        const uint32_t reason = 256 + row;
        SCOPED_TRACE(row);
        const ctc_qos_queue_cfg_t& dest = chip::queue_configs.at({CTC_QOS_QUEUE_CFG_QUEUE_REASON_DEST, reason});
        EXPECT_EQ(dest.value.reason_dest.dest_port, kCpuPort);
        const ctc_qos_queue_cfg_t& map = chip::queue_configs.at({CTC_QOS_QUEUE_CFG_QUEUE_REASON_MAP, reason});
        EXPECT_EQ(map.value.reason_map.queue_id, reason % 8);
        EXPECT_EQ(map.value.reason_map.reason_group, row < 8 ? 12 : 13);
        const auto nexthop = chip::nexthops.at(32000 + row).as<ctc_misc_nh_param_t>();
        EXPECT_EQ(nexthop.type, CTC_MISC_NH_TYPE_TO_CPU);
        EXPECT_EQ(nexthop.misc_param.cpu_reason.cpu_reason_id, reason);
    }
    EXPECT_EQ(switch_cpu_queue_reason[11].reason, 267U);
    EXPECT_EQ(switch_cpu_queue_reason[11].nexthop_id, 32011U);
    EXPECT_EQ(chip::qos_globals.at(12), 1U);

    // Reasons below 256 have limits too, though they have no row in the table.
    const struct {
        uint32_t reason;
        uint32_t rate;
        uint32_t burst;
    } limits[] = {{256, 400, 256}, {258, 1, 128}, {267, 10, 64}, {129, 300, 256},
                  {70, 300, 256},  {1, 150, 128}, {4, 150, 128}};
    for (const auto& limit : limits) {
        const auto& shape = chip::shapes.at({CTC_QOS_SHAPE_QUEUE, limit.reason, 0}).shape.queue_shape;
        EXPECT_EQ(shape.queue.queue_type, CTC_QUEUE_TYPE_EXCP_CPU);
        EXPECT_EQ(shape.enable, 1);
        EXPECT_EQ(shape.pir, limit.rate) << limit.reason;
        EXPECT_EQ(shape.pbs, limit.burst) << limit.reason;
        EXPECT_EQ(shape.cir, 0U) << limit.reason;
        EXPECT_EQ(shape.cbs, 0xFFFFFFFFU) << limit.reason;
    }
    for (uint32_t index = 0; index < 4; ++index) {
        EXPECT_EQ(cpu_port_shape(index).shape.port_shape.pir, 2000U);
        EXPECT_EQ(cpu_port_shape(index).shape.port_shape.pbs, 2000U);
    }
}

TEST_F(CpuQueues, TheCpuPortIsShapedInTurnUntilAQueueFails)
{
    // The third of four calls fails: indexes 0 and 1 already hold the new values and are not put
    // back, while 2 and 3 keep the 2000 of start-up.
    chip::fail("ctc_qos_set_shape", CTC_E_HW_FAIL, 3);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_cpu_port_ratelimite(500, 400), CTC_E_HW_FAIL); }),
                HasSubstr("ctc_qos_set_shape(&qos_shape) ret=-29000"));
    EXPECT_EQ(cpu_port_shape(0).shape.port_shape.pir, 500U);
    EXPECT_EQ(cpu_port_shape(1).shape.port_shape.pbs, 400U);
    EXPECT_EQ(cpu_port_shape(2).shape.port_shape.pir, 2000U);
    EXPECT_EQ(cpu_port_shape(3).shape.port_shape.pir, 2000U);
}

TEST_F(CpuQueues, AFailingNexthopStopsTheSetUpBeforeAnyLimit)
{
    // 500 differs from the 2000 that start-up sets, so a set-up that went on to the limits would
    // overwrite it and be seen.
    ASSERT_EQ(switch_ctc_set_cpu_port_ratelimite(500, 400), 0);
    // The to-CPU nexthops exist since start-up: the second step fails on the first row.
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_cpu_queue_init(), CTC_E_ENTRY_EXIST); }),
                HasSubstr("[switch_ctc_cpu_queue_init:N]"
                          "ctc_nh_add_misc(switch_cpu_queue_reason[i].nexthop_id, &ctc_nh_entry) ret="));
    EXPECT_EQ(cpu_port_shape(0).shape.port_shape.pir, 500U);
}

} // namespace
