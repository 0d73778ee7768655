#include "base/debug.h"
#include "base/lock.h"
#include "chip/acl.h"
#include "chip/isolation.h"
#include "chip/qos.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "features/packet/mac_depth.h"
#include "features/packet/rx_fixture.h"
#include "host/mutexes.h"

namespace {

using MacDepthTest = Receiving;

uint32_t uplink_gport_in_volt_0()
{
    uint32_t* ports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(18, &ports, &count);
    switch_volt_phy_gport_entry* entry = nullptr;
    switch_volt_phy_gport_tab_get(static_cast<int32_t>(ports[0]), &entry);
    switch_volt_phy_gport_tab_volt_id_set(entry, 0);
    return ports[0];
}

int locked_init(uint32_t first, uint32_t second, uint32_t watch)
{
    const Guard lock(g_sdk_lock);
    return switch_test_mac_depth_init(first, second, watch);
}

TEST_F(MacDepthTest, RefusesAPortBeyondTheRulesBitmapBeforeTouchingTheRuleEngine)
{
    const chip::Snapshot before = chip::snapshot();
    for (const uint32_t port : {42U, 0xFFFFFFFFU}) {
        EXPECT_EQ(switch_test_add_mac_depth_acl_2ndport_to_cpu(port), -4) << port;
        EXPECT_EQ(switch_test_delete_mac_depth_acl_2ndport_to_cpu(port), -4) << port;
    }
    EXPECT_THAT(console_of([] { EXPECT_EQ(locked_init(1, 42, 3), -1); }),
                HasSubstr("switch_test_add_mac_depth_acl_2ndport_to_cpu error!\n\r"));
    EXPECT_EQ(g_mac_cheating_first_port.load(), 0U);
    EXPECT_EQ(g_mac_cheating_watch_port.load(), 0U);
    EXPECT_EQ(g_switch_test_mac_depth_en.load(), 0U);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(MacDepthTest, TheFirstAndLastPortOfTheChassisReachTheRuleEngine)
{
    switch_log_port_tab_used_phy_ports_cnt_set(1, 1);
    const Guard lock(g_sdk_lock);
    EXPECT_EQ(switch_test_add_mac_depth_acl_2ndport_to_cpu(1), 0);
    EXPECT_EQ(chip::acl_entries.size(), 1U);
    EXPECT_EQ(switch_test_delete_mac_depth_acl_2ndport_to_cpu(1), 0);
    EXPECT_TRUE(chip::acl_entries.empty());
    // The other card's port 41 has no chip entry here, but is no refusal either.
    EXPECT_EQ(switch_test_add_mac_depth_acl_2ndport_to_cpu(41), 0);
    EXPECT_EQ(switch_test_delete_mac_depth_acl_2ndport_to_cpu(41), 0);
    // Port 0 lies in the bitmap: the rule engine, not a bound, answers for it, and no chip port gets an entry.
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_THAT(console_of([] { switch_test_add_mac_depth_acl_2ndport_to_cpu(0); }), Not(HasSubstr("port(0)")));
    EXPECT_TRUE(chip::acl_entries.empty());
}

TEST_F(MacDepthTest, StartingCopiesTheSecondPortsIpv4ToTheCpuAndKeepsItsUnknownUnicastFromTheWatchPort)
{
    switch_log_port_tab_used_phy_ports_cnt_set(18, 1);
    switch_log_port_tab_used_phy_ports_cnt_set(19, 1);
    uint32_t ingress = 0;
    uint32_t egress = 0;
    ASSERT_EQ(switch_volt_acl_group_id_get(0, 18, &ingress, &egress), 0);
    const chip::Snapshot before = chip::snapshot();

    ASSERT_EQ(locked_init(1, 18, 19), 0);
    ASSERT_EQ(chip::acl_entries.size(), 1U);
    const chip::AclEntry& rule = chip::acl_entries.begin()->second;
    EXPECT_EQ(rule.group_id, ingress);
    EXPECT_EQ(rule.entry.key.u.eth_type, 0x0800);
    EXPECT_EQ(rule.entry.action.flag, 0x1000U);
    const chip::IsolationBitmap separated = chip::isolations.value_or({chip::kByIsolationId, 3, 0x01});
    EXPECT_EQ(separated[0], 1U << 3) << "both uplinks carry isolation id 3";
    const ctc_qos_shape_t& reason = chip::shapes.at({CTC_QOS_SHAPE_QUEUE, 70, 0});
    EXPECT_EQ(reason.shape.queue_shape.pir, 10000U);
    const auto cpu_port_pir = [] { return chip::shapes.at({CTC_QOS_SHAPE_PORT, 0x10000000, 3}).shape.port_shape.pir; };
    EXPECT_EQ(cpu_port_pir(), 10000U);

    ASSERT_EQ(locked_init(1, 18, 19), 0) << "a second start ends the first";
    EXPECT_EQ(chip::acl_entries.size(), 1U);
    {
        const Guard lock(g_sdk_lock);
        EXPECT_EQ(switch_test_mac_depth_disable(), 0);
    }
    EXPECT_EQ(chip::isolations.value_or({chip::kByIsolationId, 3, 0x01})[0], 0U);
    EXPECT_EQ(chip::shapes.at({CTC_QOS_SHAPE_QUEUE, 70, 0}).shape.queue_shape.pir, 300U);
    EXPECT_EQ(cpu_port_pir(), 2000U);
    EXPECT_TRUE(chip::acl_entries.empty());
    EXPECT_EQ(g_mac_cheating_watch_port.load(), 0U);
}

TEST_F(MacDepthTest, SwallowsTheSecondPortsFramesUntilTheLimitThenEndsUnderTheDriverLock)
{
    const uint32_t gport = uplink_gport_in_volt_0();
    mac_depth = 3;
    ASSERT_EQ(locked_init(1, 18, 19), 0);
    ASSERT_EQ(chip::acl_entries.size(), 1U);

    // A trunk whose id equals the second port is no frame of that port.
    EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), 0x1F00 | 18)), 1);
    EXPECT_EQ(deliveries().size(), 1U);
    const unsigned driver_lock_takes = host::mutex_takes(g_sdk_lock.handle());
    console_of([&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), gport)), 1);
        }
    });
    EXPECT_EQ(deliveries().size(), 1U);
    // The end removes the rule in the rule engine, which only the driver lock's holder may change.
    EXPECT_TRUE(chip::acl_entries.empty());
    EXPECT_EQ(host::mutex_takes(g_sdk_lock.handle()), driver_lock_takes + 1);
    EXPECT_EQ(g_switch_test_mac_depth_en.load(), 0U);
    EXPECT_EQ(g_switch_test_mac_depth_count.load(), 0U);
    EXPECT_EQ(g_mac_cheating_second_port.load(), 0U);
    EXPECT_EQ(locks_held(), 0);

    EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), gport)), 1);
    EXPECT_EQ(deliveries().size(), 2U);
}

} // namespace
