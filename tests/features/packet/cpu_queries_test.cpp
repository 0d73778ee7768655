#include "base/gport.h"
#include "core/model/log_port_table.h"
#include "support/card.h"

#include <oltswitch/packet.h>
#include <oltswitch/port_identity.h>

#include <array>

namespace {

using CpuQueries = Card;

TEST_F(CpuQueries, TheQueueMaximumIs128)
{
    uint32_t qmax = 0;
    EXPECT_EQ(hw_driver_get_cpu_queue_max(1, &qmax), 0);
    EXPECT_EQ(qmax, 128U);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_get_cpu_queue_max(0, nullptr), -4); }),
                HasSubstr("qmax(0)==NULL(0)\r\n"));
    EXPECT_EQ(hw_driver_get_cpu_queue_max(2, &qmax), -4);
}

TEST_F(CpuQueries, ThePortBitmapGainsTheLocalPortsOfThePortsGportsAndKeepsItsBits)
{
    switch_log_port_tab_used_phy_ports_cnt_set(1, 1); // as their work modes do
    switch_log_port_tab_used_phy_ports_cnt_set(18, 1);
    uint32_t gports[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_port_physical_list(0, 1, gports, &count), 0);
    ASSERT_EQ(count, 1U);
    std::array<uint8_t, 32> map{};
    map[31] = 0x80; // local port 255, set before
    EXPECT_EQ(hw_driver_pbmp_port_add(map.data(), 1), 0);
    std::array<uint8_t, 32> expected{};
    expected[31] = 0x80;
    for (uint32_t i = 0; i < count; ++i) {
        const Lport lport = lport_of(gports[i]);
        ASSERT_LT(lport, 256);
        expected[lport / 8] = static_cast<uint8_t>(expected[lport / 8] | 1U << (lport % 8));
    }
    EXPECT_EQ(map, expected);

    // The main card's uplinks are local ports 256 and above, which the host's map has no room for.
    ASSERT_EQ(hw_driver_get_port_physical_list(0, 18, gports, &count), 0);
    ASSERT_GE(lport_of(gports[0]), 256);
    EXPECT_EQ(hw_driver_pbmp_port_add(map.data(), 18), 0);
    EXPECT_EQ(map, expected);

    EXPECT_EQ(hw_driver_pbmp_port_add(map.data(), 0), -4);  // the translation's status: no such port
    EXPECT_EQ(hw_driver_pbmp_port_add(map.data(), 19), -7); // no work mode, no gports
    EXPECT_EQ(map, expected);
    EXPECT_EQ(hw_driver_pbmp_port_add(nullptr, 18), -4);
}

} // namespace
