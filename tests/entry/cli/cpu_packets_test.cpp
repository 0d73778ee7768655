#include "features/packet/debug_filter.h"
#include "support/card.h"

#include <arpa/inet.h>

namespace {

using CpuPacketCommands = Card;

TEST_F(CpuPacketCommands, AReceiveCountFilterTakesEachKeywordAndAMalformedMacKeepsIt)
{
    EXPECT_EQ(command("set pkt_count rx port 3     srcmac 02c4d1ff8321 vlan 100 pri 5     ethtype 0x806 "
                      "ipprotype 17     sip 10.0.0.1 dip 10.0.0.2     l4srcport 68 l4desport 67     reason 70"),
              "\r\n");
    const switch_pkt_debug_filter_t& filter = switch_rx_stat_debug;
    EXPECT_EQ(filter.mode, SWITCH_PKT_DEBUG_COUNT);
    EXPECT_EQ(filter.port, 3);
    EXPECT_THAT(filter.srcmac, ElementsAre(0x02, 0xc4, 0xd1, 0xff, 0x83, 0x21));
    EXPECT_THAT(filter.dstmac, testing::Each(0));
    EXPECT_EQ(filter.vlan, 100);
    EXPECT_EQ(filter.pri, 5);
    EXPECT_EQ(filter.ethtype, 0x806);
    EXPECT_EQ(filter.ipprotype, 17);
    EXPECT_EQ(filter.sip, inet_addr("10.0.0.1"));
    EXPECT_EQ(filter.dip, inet_addr("10.0.0.2"));
    EXPECT_EQ(filter.l4srcport, 68);
    EXPECT_EQ(filter.l4desport, 67);
    EXPECT_EQ(filter.reason, 70U);

    EXPECT_EQ(command("set pkt_count rx dstmac 02:c4:d1:ff:83:21 vlan 200"), "invalid mac address!\r\n");
    EXPECT_EQ(switch_rx_stat_debug.vlan, 100) << "the filter in force stays";

    // An address with a leading zero, which the command frame lets through, ends the command too, in either
    // direction: "010" is neither ten nor an octal eight.
    const switch_pkt_debug_filter_t transmit_count = switch_tx_stat_debug;
    const switch_pkt_debug_filter_t transmit_print = switch_tx_print_debug;
    for (const char* line : {"set pkt_count rx vlan 200 sip 10.0.0.010", "set pkt_count rx vlan 200 dip 010.0.0.2",
                             "set pkt_count tx vlan 200 dip 10.00.0.2", "set pkt_print tx sip 10.0.0.01 count 5"}) {
        EXPECT_EQ(command(line), "unknow argument!\r\n") << line;
    }
    EXPECT_EQ(switch_rx_stat_debug.vlan, 100);
    EXPECT_EQ(switch_rx_stat_debug.sip, inet_addr("10.0.0.1"));
    EXPECT_EQ(switch_tx_stat_debug.vlan, transmit_count.vlan);
    EXPECT_EQ(switch_tx_stat_debug.mode, transmit_count.mode);
    EXPECT_EQ(switch_tx_print_debug.mode, transmit_print.mode);
    EXPECT_EQ(switch_tx_print_debug.count, transmit_print.count);
}

TEST_F(CpuPacketCommands, APrintFilterTakesItsCountAndModeAndWaitsForTheStart)
{
    switch_packet_print_start = SWITCH_PKT_PRINT_RX | SWITCH_PKT_PRINT_TX;
    EXPECT_EQ(command("set pkt_print rx count 5"), "\r\n");
    EXPECT_EQ(switch_rx_print_debug.mode, SWITCH_PKT_DEBUG_BRIEF);
    EXPECT_EQ(switch_rx_print_debug.count, 5U);
    EXPECT_EQ(switch_rx_print_debug.vlan, kAnyVlan);
    EXPECT_EQ(switch_packet_print_start.load(), SWITCH_PKT_PRINT_TX) << "receive printing waits for the start";

    EXPECT_EQ(command("set pkt_print rx vlan 100 detail count 3"), "\r\n");
    EXPECT_EQ(switch_rx_print_debug.mode, SWITCH_PKT_DEBUG_DETAIL);
    EXPECT_EQ(switch_rx_print_debug.vlan, 100);
    EXPECT_EQ(switch_rx_print_debug.count, 3U);

    EXPECT_EQ(command("set pkt_print all detail count 3"), "\r\n");
    for (const switch_pkt_debug_filter_t* filter : {&switch_rx_print_debug, &switch_tx_print_debug}) {
        EXPECT_EQ(filter->mode, SWITCH_PKT_DEBUG_DETAIL);
        EXPECT_EQ(filter->vlan, kAnyVlan);
        EXPECT_EQ(filter->count, 3U);
    }
    EXPECT_EQ(switch_packet_print_start.load(), 0U);

    switch_rx_print_counter = 2;
    EXPECT_EQ(command("start pkt_print"), "\r\n");
    EXPECT_EQ(switch_packet_print_start.load(), SWITCH_PKT_PRINT_RX | SWITCH_PKT_PRINT_TX);
    EXPECT_EQ(switch_rx_print_counter.load(), 0U);

    EXPECT_EQ(command("disable pkt_print"), "\r\n");
    EXPECT_EQ(switch_packet_print_start.load(), 0U);
    EXPECT_EQ(switch_rx_print_debug.mode, SWITCH_PKT_DEBUG_OFF);
    EXPECT_EQ(switch_tx_print_debug.mode, SWITCH_PKT_DEBUG_OFF);
}

} // namespace
