/*
 * Drives the two calls that send unmatched IP traffic to the CPU, one for the default route and
 * one for unknown multicast, and reads the result back from the chip's tables. Each call touches
 * two things: a route or a multicast group that leads to a fixed nexthop, and the shape of the
 * queue of a CPU reason. The tests take a snapshot first and compare with it at the end, which
 * shows what a removal or a failure leaves behind.
 */
#include "chip/ipmc.h"
#include "chip/ipuc.h"
#include "chip/qos.h"
#include "routing.h"

#include <oltswitch/debug.h>
#include <oltswitch/l3.h>

namespace {

using DefaultRoute = Card;
using UnknownIpMulticast = Card;

constexpr uint32_t kDefaultRouteReason = 267;
constexpr uint32_t kDefaultRouteNexthop = 32011;
constexpr uint32_t kUnknownIpmcReason = 266;
constexpr uint32_t kUnknownIpmcNexthop = 32010;

using QueueShape = decltype(ctc_qos_shape_t::shape.queue_shape);

/// The shape of a CPU reason's queue, as the chip keeps it.
const QueueShape* queue_shape_of(uint32_t reason)
{
    // The shapes are searched by content, since a reason's queue is known here by its cpu_reason
    // and not by its key. The pointer leads into chip::shapes and shows later changes of that
    // shape.
    for (const auto& [key, shape] : chip::shapes) {
        if (shape.type == CTC_QOS_SHAPE_QUEUE && shape.shape.queue_shape.queue.cpu_reason == reason) {
            return &shape.shape.queue_shape;
        }
    }
    return nullptr;
}

TEST_F(DefaultRoute, SendsWhatNoRouteMatchesToTheCpuAtTheGivenRate)
{
    const chip::Snapshot before = chip::snapshot();
    // The arguments after the unit are the IP version (2 is IPv6), the VRF, the enable, the rate
    // and the burst. So VRF 3 gets an IPv6 route of mask length 0, shaped to 500 and 64.
    ASSERT_EQ(hw_driver_default_route_set(0, 2, 3, 1, 500, 64), 0);
    ASSERT_EQ(chip::routes.size(), 1U);
    const ctc_ipuc_param_t& route = chip::routes.begin()->second;
    EXPECT_EQ(route.nh_id, kDefaultRouteNexthop);
    EXPECT_EQ(route.vrf_id, 3);
    EXPECT_EQ(route.ip_ver, CTC_IP_VER_6);
    EXPECT_EQ(route.masklen, 0);
    const auto* shape = queue_shape_of(kDefaultRouteReason);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->pir, 500U);
    EXPECT_EQ(shape->pbs, 64U);

    // The rate and burst of 1 are there to be ignored: the shape must still read 500 after the
    // removal.
    ASSERT_EQ(hw_driver_default_route_set(0, 2, 3, 0, 1, 1), 0);
    EXPECT_TRUE(chip::routes.empty());
    EXPECT_EQ(queue_shape_of(kDefaultRouteReason)->pir, 500U) << "a removal leaves the rate";
    EXPECT_THAT(chip::changed_since(before), ElementsAre("shapes"));
}

TEST_F(DefaultRoute, RefusesBadArgumentsAndKeepsTheRouteWhenTheRateFails)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_default_route_set(0, 0, 0, 1, 1, 1), -4);
    EXPECT_EQ(hw_driver_default_route_set(0, 3, 0, 1, 1, 1), -4);
    EXPECT_EQ(hw_driver_default_route_set(0, 1, 64, 1, 1, 1), -4);
    // VRF 63 is tried with a removal, as no route exists yet: the chip's own error then shows that
    // the argument check let it through, while 64 above stops at -4.
    EXPECT_EQ(hw_driver_default_route_set(0, 2, 63, 0, 1, 1), CTC_E_ENTRY_NOT_EXIST) << "the last VRF reaches the chip";
    EXPECT_EQ(hw_driver_default_route_set(0, 1, 0, 0, 1, 1), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The route is added before the shape is set and is not taken back, so an error from this call
    // does not mean that nothing changed.
    chip::fail("ctc_qos_set_shape");
    EXPECT_EQ(hw_driver_default_route_set(0, 1, 0, 1, 1, 1), CTC_E_HW_FAIL);
    EXPECT_EQ(chip::routes.size(), 1U);
}

TEST_F(UnknownIpMulticast, EachVersionHasOneDefaultGroupToTheCpu)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t v4 = 0;
    // The id cell is read as well as written. IPv4 passes 0 and gets 1 back, while IPv6 passes 9
    // and its group is made under 9.
    uint32_t v6 = 9;
    ASSERT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 1, 1, 100, 10, &v4), 0);
    ASSERT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 2, 1, 200, 20, &v6), 0);
    EXPECT_EQ(v4, 1U);
    EXPECT_EQ(v6, 9U);
    ASSERT_EQ(chip::ipmc_groups.size(), 2U);
    for (const auto& [key, group] : chip::ipmc_groups) {
        EXPECT_EQ(group.flag, CTC_IPMC_FLAG_DEFAULT_ENTRY);
        EXPECT_EQ(group.nhid, kUnknownIpmcNexthop);
        EXPECT_EQ(group.group_id, key.ip_version == CTC_IP_VER_4 ? v4 : v6);
    }
    EXPECT_EQ(queue_shape_of(kUnknownIpmcReason)->pir, 200U) << "the versions share one reason";

    uint32_t again = 0;
    // A second enable of a version that already has its group is refused, and the group count
    // shows that no other group was made.
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 1, 1, 100, 10, &again), -1);
    EXPECT_EQ(chip::ipmc_groups.size(), 2U);

    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 1, 0, 0, 0, nullptr), 0) << "a disable needs no id cell";
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 2, 0, 0, 0, &again), 0);
    EXPECT_THAT(chip::changed_since(before), ElementsAre("shapes"));
}

TEST_F(UnknownIpMulticast, AFailedEnableLeavesNothingAndADisableOfNoneFailsToFreeIdZero)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t gid = 0;
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 1, 1, 1, 1, nullptr), -4);
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 0, 1, 1, 1, &gid), -4);
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 3, 1, 1, 1, &gid), -4);
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(2, 1, 1, 1, 1, &gid), -4);
    chip::fail("ctc_ipmc_add_group");
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 1, 1, 1, 1, &gid), -1);
    chip::fail("ctc_qos_set_shape");
    // A cell that is not 0 would be taken as the wanted id, so it is cleared before the next
    // enable.
    gid = 0;
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 1, 1, 1, 1, &gid), -1);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    g_switch_debug_flags = 1;
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(0, 1, 0, 0, 0, nullptr), -1); }),
                HasSubstr("Error: switch_ctc_unknown_ipmc_to_cpu_set line,N\r\n"
                          "IPV4 unknown multicast to cpu is not enable! \r\n"));
    gid = 0;
    EXPECT_EQ(hw_driver_unknown_ipmc_to_cpu_set(1, 1, 1, 1, 1, &gid), 0) << "the failures left the slot clear; unit 1";
}

} // namespace
