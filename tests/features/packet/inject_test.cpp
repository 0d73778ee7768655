#include "base/debug.h"
#include "chip/gate.h"
#include "chip/packet.h"
#include "core/model/inject_ports.h"
#include "features/packet/cpu_counters.h"
#include "features/packet/debug_filter.h"
#include "features/packet/rx_fixture.h"

#include <ctc/packet.h>
#include <oltswitch/packet.h>

#include <set>

namespace {

using Injection = Card;

TEST_F(Injection, EntersTheVoltsForwardingThroughItsLoopbackPortWithTheFrameWhole)
{
    const std::vector<uint8_t> frame = ethernet_frame(100, 300);
    EXPECT_EQ(hw_driver_send_ether_pkt_on_volt(0, 300, 3, 5, frame.data(), 100), 0);
    EXPECT_EQ(hw_driver_send_ether_pkt(1, 0, 0, frame.data(), 15), 0); // short frames stay accepted
    ASSERT_EQ(chip::sent_packets.size(), 2U);

    const chip::SentPacket& on_volt = chip::sent_packets[0];
    EXPECT_EQ(on_volt.bytes, frame);
    EXPECT_EQ(on_volt.tx_info.dest_gport, g_cpu_send_packet_inter_ports[3]);
    EXPECT_EQ(on_volt.tx_info.flags, 0x808U);
    EXPECT_EQ(on_volt.tx_info.is_critical, 1);
    EXPECT_EQ(on_volt.tx_info.priority, 0);
    EXPECT_EQ(on_volt.tx_info.oper_type, 0);
    EXPECT_EQ(chip::sent_packets[1].tx_info.dest_gport, g_cpu_send_packet_inter_ports[0]);
    EXPECT_EQ(chip::sent_packets[1].bytes.size(), 15U);

    EXPECT_EQ(switch_cpu_counter[tx_pkts_ether].load(), 2U);
    EXPECT_EQ(switch_cpu_counter[tx_bytes_ether].load(), 115U);
    EXPECT_EQ(switch_cpu_counter[tx_pkts].load(), 2U);
    EXPECT_EQ(switch_cpu_counter[tx_pkts_port].load(), 0U);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Injection, EachVoltFromTheFirstToTheLastHasALoopbackPortOfItsOwn)
{
    const std::vector<uint8_t> frame = ethernet_frame(64);
    std::set<uint32_t> ports;
    for (uint32_t volt = 0; volt < kInjectPortCount; ++volt) {
        chip::sent_packets.clear();
        ASSERT_EQ(hw_driver_send_ether_pkt_on_volt(0, 0, volt, 0, frame.data(), 64), 0) << volt;
        ASSERT_EQ(chip::sent_packets.size(), 1U) << volt;
        EXPECT_EQ(chip::sent_packets[0].tx_info.dest_gport, g_cpu_send_packet_inter_ports[volt]) << volt;
        ports.insert(chip::sent_packets[0].tx_info.dest_gport);
    }
    EXPECT_EQ(ports.size(), kInjectPortCount);
}

TEST_F(Injection, ThePrintFilterLabelsEachInjectionAndItsVolt)
{
    switch_pkt_debug_filter_t filter;
    switch_tx_debug_struct_init(&filter);
    filter.count = 5;
    switch_enable_tx_debug(&filter, SWITCH_PKT_DEBUG_DETAIL);
    switch_packet_print_start |= SWITCH_PKT_PRINT_TX;
    const std::vector<uint8_t> frame = ethernet_frame(17);
    constexpr const char* kDump = "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f \r10 \r";
    EXPECT_EQ(console_of([&] { hw_driver_send_ether_pkt(0, 0, 0, frame.data(), 17); }),
              std::string("\r\n[TX ETHER] length=17\r\n") + kDump);
    EXPECT_EQ(console_of([&] { hw_driver_send_ether_pkt_on_volt(0, 0, 3, 0, frame.data(), 17); }),
              std::string("\r\n[TX ETHER on VOLT3] length=17\r\n") + kDump);
}

// A vOLT whose loopback port the chip refuses is left without one, rather than set up on local port 0, the timing
// FPGA's; its frames are then refused, and the other vOLTs keep theirs.
TEST_F(Injection, AVoltWhoseLoopbackPortIsRefusedHasNoneAndSendsNothing)
{
    std::fill(std::begin(g_cpu_send_packet_inter_ports), std::end(g_cpu_send_packet_inter_ports), 0);
    chip::fail("ctc_alloc_internal_port", CTC_E_HW_FAIL, 3);
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_cpu_send_packet_inter_port_alloc(0), 0); }),
                HasSubstr("ctc_alloc_internal_port(&port_assign)="));
    EXPECT_EQ(g_cpu_send_packet_inter_ports[2], 0U);
    for (const uint32_t volt : {0U, 1U, 3U, 7U}) {
        EXPECT_NE(g_cpu_send_packet_inter_ports[volt], 0U) << volt;
    }
    chip::sent_packets.clear();
    const std::vector<uint8_t> frame = ethernet_frame(64);
    EXPECT_EQ(hw_driver_send_ether_pkt_on_volt(0, 0, 2, 0, frame.data(), 64), -1);
    EXPECT_TRUE(chip::sent_packets.empty());
}

TEST_F(Injection, RefusesBadArgumentsAndLengthsWithoutSending)
{
    const std::vector<uint8_t> frame = ethernet_frame(9601);
    const struct {
        int unit;
        uint32_t volt;
        const uint8_t* data;
        int length;
        int status;
        const char* report;
    } cases[] = {
        {2, 0, frame.data(), 64, -4, "unit(2)>1(1)\r\n"},
        {-1, 0, frame.data(), 64, -4, "unit(-1)<0(0)\r\n"},
        {0, 0, nullptr, 64, -4, "data(0)==NULL(0)\r\n"},
        {0, 8, frame.data(), 64, -4, "volt_id(8)>7(7)\r\n"},
        {0, 0, frame.data(), -1, -1000, "packet length=-1\r\n"},
        {0, 0, frame.data(), 9601, -1001, "packet length=9601\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(console_of([&] {
                        EXPECT_EQ(hw_driver_send_ether_pkt_on_volt(c.unit, 0, c.volt, 0, c.data, c.length), c.status);
                    }),
                    HasSubstr(std::string("switch_ctc_send_ether_pkt_on_volt line,N\r\n") + c.report));
    }
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_send_ether_pkt(2, 0, 0, frame.data(), 64), -4); }),
                HasSubstr("unit(2)>1(1)\r\n"));
    EXPECT_THAT(chip::sent_packets, IsEmpty());
    EXPECT_EQ(switch_cpu_counter[tx_pkts].load(), 0U);

    EXPECT_EQ(hw_driver_send_ether_pkt(0, 0, 0, frame.data(), 9600), 0); // the buffer's whole room
    EXPECT_EQ(chip::sent_packets.size(), 1U);
}

TEST_F(Injection, AFrameThatTheChipRefusesGivesAnInternalError)
{
    chip::fail("ctc_packet_tx");
    const std::vector<uint8_t> frame = ethernet_frame(64);
    EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_send_ether_pkt(0, 0, 0, frame.data(), 64), -1); }),
              "% ret = -29000, Hardware failure \n"
              "Error: hw_driver_send_ether_pkt line,N\r\nrv=-1 Internal error\r\n");
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
