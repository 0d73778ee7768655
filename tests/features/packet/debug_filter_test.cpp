#include "features/packet/cpu_counters.h"
#include "features/packet/debug_filter.h"
#include "features/packet/rx_fixture.h"

#include <oltswitch/packet.h>

#include <arpa/inet.h>
#include <functional>
#include <regex>

namespace {

switch_pkt_debug_filter_t any_frame()
{
    switch_pkt_debug_filter_t filter;
    switch_rx_debug_struct_init(&filter);
    return filter;
}

/// An IPv4 frame from 10.1.2.3 to 10.9.9.9, protocol 17, ports 0x1234 to 0x5678, behind `tags` 0x8100 tags of
/// VLAN 100 with priority 5.
std::vector<uint8_t> ipv4_frame(int tags)
{
    std::vector<uint8_t> frame = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    for (int i = 0; i < tags; ++i) {
        frame.insert(frame.end(), {0x81, 0x00, 0xA0, 100});
    }
    frame.insert(frame.end(), {0x08, 0x00});
    const std::vector<uint8_t> header = {0x45, 0, 0, 0, 0, 0, 0, 0, 64, 17, 0, 0, 10, 1, 2, 3, 10, 9, 9, 9};
    frame.insert(frame.end(), header.begin(), header.end());
    frame.insert(frame.end(), {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0});
    return frame;
}

struct MatchCase {
    const char* what;
    std::function<void(switch_pkt_debug_filter_t&)> set;
    std::vector<uint8_t> frame;
    int32_t port;
    int matches;
};

TEST(DebugFilter, MatchesHeaderFieldsBehindUpToTwoTagsAndReadsNothingBeyondTheFrame)
{
    const std::vector<uint8_t> untagged = ipv4_frame(0);
    const std::vector<uint8_t> double_tagged = ipv4_frame(2);
    const std::vector<uint8_t> arp = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x08, 0x06, 0, 1};
    const auto sip = [](switch_pkt_debug_filter_t& f) { f.sip = inet_addr("10.1.2.3"); };
    const std::vector<uint8_t> cut(double_tagged.begin(), double_tagged.begin() + 30); // ends inside the header
    const MatchCase cases[] = {
        {"the default, untagged", [](auto&) {}, untagged, 1, 1},
        {"the default, tagged", [](auto&) {}, double_tagged, 1, 1},
        {"VLAN 100, untagged", [](auto& f) { f.vlan = 100; }, untagged, 1, 0},
        {"VLAN 100, tagged", [](auto& f) { f.vlan = 100; }, double_tagged, 1, 1},
        {"priority 0, untagged", [](auto& f) { f.pri = 0; }, untagged, 1, 1},
        {"priority 0, tagged 5", [](auto& f) { f.pri = 0; }, double_tagged, 1, 0},
        {"priority 5, tagged 5", [](auto& f) { f.pri = 5; }, double_tagged, 1, 1},
        {"source address, untagged", sip, untagged, 1, 1},
        {"source address, one tag", sip, ipv4_frame(1), 1, 1},
        {"source address, two tags", sip, double_tagged, 1, 1},
        {"source address, not IPv4", sip, arp, 1, 0},
        {"source address, cut off", sip, cut, 1, 0},
        {"destination address", [](auto& f) { f.dip = inet_addr("10.9.9.9"); }, untagged, 1, 1},
        {"EtherType behind tags", [](auto& f) { f.ethtype = 0x0800; }, double_tagged, 1, 1},
        {"protocol", [](auto& f) { f.ipprotype = 6; }, untagged, 1, 0},
        {"L4 ports", [](auto& f) { f.l4srcport = 0x1234, f.l4desport = 0x5678; }, double_tagged, 1, 1},
        {"destination MAC", [](auto& f) { f.dstmac[5] = 0x55, f.dstmac[0] = 0; }, untagged, 1, 0},
        {"source MAC", [](auto& f) { std::copy_n(&ipv4_frame(0)[6], 6, f.srcmac); }, untagged, 1, 1},
        {"port 3 from port 3", [](auto& f) { f.port = 3; }, untagged, 3, 1},
        {"port 3 from port 4", [](auto& f) { f.port = 3; }, untagged, 4, 0},
        {"the reason is not matched", [](auto& f) { f.reason = 7; }, untagged, 1, 1},
    };
    for (const MatchCase& c : cases) {
        switch_pkt_debug_filter_t filter = any_frame();
        c.set(filter);
        const FrameView frame(c.frame.data(), static_cast<uint32_t>(c.frame.size()));
        EXPECT_EQ(switch_is_debug_rx(frame, c.port, &filter), c.matches) << c.what;
        if (filter.port <= 0) {
            EXPECT_EQ(switch_is_debug_tx(frame, &filter), c.matches) << c.what;
        }
    }
    // The transmit test knows no port.
    switch_pkt_debug_filter_t filter = any_frame();
    filter.port = 3;
    EXPECT_EQ(switch_is_debug_tx(FrameView(untagged.data(), 42), &filter), 1);
}

/// Lines of `text` that hold `part`.
size_t lines_with(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

using PacketDiagnostics = Receiving;

TEST_F(PacketDiagnostics, APrintFilterPrintsItsCountThenStopsPrinting)
{
    switch_pkt_debug_filter_t filter = any_frame();
    filter.count = 3;
    switch_enable_tx_debug(&filter, SWITCH_PKT_DEBUG_BRIEF);
    switch_packet_print_start |= SWITCH_PKT_PRINT_TX;
    const std::vector<uint8_t> frame = ethernet_frame(100);
    const std::string printed = console_of([&] {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(hw_driver_send_ether_pkt(0, 0, 0, frame.data(), 100), 0);
        }
    });
    EXPECT_EQ(lines_with(printed, "[TX ETHER] length=100\r\n"), 3U);
    EXPECT_EQ(lines_with(printed, "3f \r"), 3U); // byte 63 closes the fourth line of a brief print
    EXPECT_EQ(lines_with(printed, "40 "), 0U);
    EXPECT_EQ(switch_packet_print_start & SWITCH_PKT_PRINT_TX, 0U);
    EXPECT_EQ(switch_tx_print_counter.load(), 3U);
}

TEST_F(PacketDiagnostics, APrintShowsNoMoreThanTheFrameHolds)
{
    switch_pkt_debug_filter_t filter = any_frame();
    filter.count = 1;
    switch_enable_rx_debug(&filter, SWITCH_PKT_DEBUG_DETAIL);
    switch_packet_print_start |= SWITCH_PKT_PRINT_RX;
    const std::string printed = console_of([] { chip::deliver(packet_of(ethernet_frame(20), 0x1F02)); });
    EXPECT_EQ(printed, "\r\n[RX] length=20 vid=0 src_vlan=0 port=2 gport=0x1f02 cosq=0 reason=0\r\n"
                       "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f \r10 11 12 13 \r");
}

TEST_F(PacketDiagnostics, TheCountFilterCountsWhatMatchesAndTheDisplayShowsIncreases)
{
    switch_pkt_debug_filter_t filter = any_frame();
    filter.vlan = 100;
    switch_enable_rx_debug(&filter, SWITCH_PKT_DEBUG_COUNT);
    chip::deliver(packet_of(ethernet_frame(64, 100), 0x1F02));
    chip::deliver(packet_of(ethernet_frame(80), 0x1F02));
    EXPECT_EQ(switch_cpu_counter[rx_pkts].load(), 2U);
    EXPECT_EQ(switch_cpu_counter[rx_pkts_debug].load(), 1U);
    EXPECT_EQ(switch_cpu_counter[rx_bytes_debug].load(), 64U);

    const std::string first = terminal_of([](cl_terminal* vty) { switch_show_cpu_stat(vty, 0); });
    EXPECT_EQ(first, std::string(16 + 1 + 17, ' ') + "TOTAL           INCREASED\r\n"
                                                     "rx_pkts_debug   :                     1                  +1\r\n"
                                                     "rx_bytes_debug  :                    64                 +64\r\n"
                                                     "tx_pkts_debug   :                     0                  +0\r\n"
                                                     "tx_bytes_debug  :                     0                  +0\r\n");
    const std::string second = terminal_of([](cl_terminal* vty) { switch_show_cpu_stat(vty, 1); });
    // Every counter became the baseline, also those that the first display left out.
    EXPECT_THAT(second, HasSubstr("rx_pkts         :                     2                  +0\r\n"));
    EXPECT_THAT(second, HasSubstr("rx_bytes_debug  :                    64                  +0\r\n"));
    EXPECT_EQ(lines_with(second, ":"), 20U);

    EXPECT_EQ(terminal_of([](cl_terminal* vty) { switch_show_cpu_stat_config(vty); }),
              "-----RX STATISTICS PACKET CONFIG------\r\n    VID: 100\r\n\r\n");
    switch_enable_rx_debug(&filter, SWITCH_PKT_DEBUG_COUNT); // a new count filter starts from 0
    EXPECT_EQ(switch_cpu_counter[rx_pkts].load(), 0U);
    EXPECT_EQ(switch_cpu_counter_old[rx_pkts].load(), 0U);
}

TEST_F(PacketDiagnostics, ThePrintFilterDisplayNamesModeFieldsAndCounts)
{
    switch_pkt_debug_filter_t filter = any_frame();
    filter.sip = inet_addr("10.1.2.3");
    filter.port = 5;
    filter.count = 9;
    switch_enable_rx_debug(&filter, SWITCH_PKT_DEBUG_BRIEF);
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { switch_show_packet_print_config(vty); }),
              "--------RX PACKET PRINT CONFIG---------\r\n"
              "    MODE: BRIEF_MODE(only print 64 Byte)\r\n"
              "    PORT: 5\r\n"
              "    SrcIp : 10.1.2.3\r\n"
              "Current Packet Print Count : 0\r\n"
              "Total Packet Print Count : 9\r\n"
              "\r\n"
              "\r\n--------TX PACKET PRINT CONFIG---------\r\n"
              "    MODE: DISABLE\r\n"
              "Current Packet Print Count : 0\r\n"
              "Total Packet Print Count : 0\r\n"
              "\r\n"
              "--------------------------------------\r\n");
}

} // namespace
