#include "base/lock.h"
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

TEST_F(MacDepthTest, RefusesAPortOutsideTheChassisBeforeTouchingTheRuleEngine)
{
    const chip::Snapshot before = chip::snapshot();
    for (const uint32_t port : {0U, 42U, 0xFFFFFFFFU}) {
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

TEST_F(MacDepthTest, SwallowsTheSecondPortsFramesUntilTheLimitThenEndsUnderTheDriverLock)
{
    const uint32_t gport = uplink_gport_in_volt_0();
    // The test as a start leaves it (the rule engine cannot yet bind a rule to single ports).
    mac_depth = 3;
    g_mac_cheating_second_port = 18;
    g_mac_cheating_watch_port = 19;
    g_switch_test_mac_depth_en = 1;

    // A trunk whose id equals the second port is no frame of that port.
    EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), 0x1F00 | 18)), 1);
    EXPECT_EQ(deliveries().size(), 1U);
    const unsigned driver_lock_takes = host::mutex_takes(g_sdk_lock.handle());
    const std::string printed = console_of([&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), gport)), 1);
        }
    });
    EXPECT_EQ(deliveries().size(), 1U);
    // The end removes the rule in the rule engine, which only the driver lock's holder may change.
    EXPECT_THAT(printed, HasSubstr("switch_ctc_delete_fp_rule(0, &fp_rule)"));
    EXPECT_EQ(host::mutex_takes(g_sdk_lock.handle()), driver_lock_takes + 1);
    EXPECT_EQ(g_switch_test_mac_depth_en.load(), 0U);
    EXPECT_EQ(g_switch_test_mac_depth_count.load(), 0U);
    EXPECT_EQ(g_mac_cheating_second_port.load(), 0U);
    EXPECT_EQ(locks_held(), 0);

    EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), gport)), 1);
    EXPECT_EQ(deliveries().size(), 2U);
}

} // namespace
