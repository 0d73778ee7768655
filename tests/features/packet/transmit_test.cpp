#include "features/packet/cpu_counters.h"
#include "features/packet/debug_filter.h"
#include "features/packet/rx_fixture.h"
#include "features/packet/transmit.h"

namespace {

using Transmit = Card;

constexpr uint32_t kGport = 0x0A;

TEST_F(Transmit, AnUntaggedFrameLeavesWithoutBytesTwelveToFifteen)
{
    const std::vector<uint8_t> frame = ethernet_frame(100, 300);
    EXPECT_EQ(switch_ctc_send_pkt_to_gport_tag(0, 18, kGport, frame.data(), 100, 0, 0), 0);
    EXPECT_EQ(switch_ctc_send_pkt_to_gport_tag(0, 18, kGport, frame.data(), 100, 1, 0), 0);
    ASSERT_EQ(chip::sent_packets.size(), 2U);

    std::vector<uint8_t> untagged(frame.begin(), frame.begin() + 12);
    untagged.insert(untagged.end(), frame.begin() + 16, frame.end());
    EXPECT_EQ(chip::sent_packets[0].bytes, untagged);
    EXPECT_EQ(chip::sent_packets[1].bytes, frame);
    const ctc_pkt_info_t& info = chip::sent_packets[0].tx_info;
    EXPECT_EQ(info.flags, 0x28U);
    EXPECT_EQ(info.dest_gport, kGport);
    EXPECT_EQ(info.priority, 15);
    EXPECT_EQ(info.is_critical, 1);
    EXPECT_EQ(info.oper_type, 0);
    // The counters add the caller's length.
    EXPECT_EQ(switch_cpu_counter[tx_pkts_port].load(), 2U);
    EXPECT_EQ(switch_cpu_counter[tx_bytes_port].load(), 200U);
    EXPECT_EQ(switch_cpu_counter[tx_bytes].load(), 200U);
}

TEST_F(Transmit, BoundsTheLengthByThePathAndByTheBuffersRoom)
{
    const std::vector<uint8_t> frame = ethernet_frame(9641);
    const struct {
        int32_t length;
        uint32_t tag;
        int status;
    } cases[] = {
        {15, 0, -1000},   {-5, 1, -1000},   {16, 0, 0},   {9641, 0, -1001},
        {9640, 0, -1001}, {9605, 0, -1001}, {9604, 0, 0}, // untagged, 9600 bytes are placed
        {9601, 1, -1001}, {9600, 1, 0},
    };
    for (const auto& c : cases) {
        const std::string printed = console_of([&] {
            EXPECT_EQ(switch_ctc_send_pkt_to_gport_tag(0, 18, kGport, frame.data(), c.length, c.tag, 0), c.status)
                << c.length << " tag " << c.tag;
        });
        if (c.status != 0) {
            EXPECT_EQ(printed, "Error: switch_ctc_send_pkt_to_gport_tag line,N\r\npacket length=" +
                                   std::to_string(c.length) + "\r\n");
        }
    }
    EXPECT_EQ(chip::sent_packets.size(), 3U);
    EXPECT_EQ(chip::sent_packets[1].bytes.size(), 9600U);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_send_pkt_to_gport_tag(0, 18, kGport, nullptr, 64, 1, 0), -4); }),
                HasSubstr("data(0)==NULL(0)\r\n"));
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Transmit, TheLockCanBeTakenByHandAroundSeveralFrames)
{
    EXPECT_EQ(switch_mutex_tx_lock(), 0);
    EXPECT_EQ(locks_held(), 1);
    const std::vector<uint8_t> frame = ethernet_frame(64);
    TxFrame one{.data = frame.data(), .length = 64, .tagged = true, .subject = 18, .info = {}};
    one.info.dest_gport = kGport;
    EXPECT_EQ(transmit_locked(kPortTxPath, one), 0);
    EXPECT_EQ(transmit_locked(kPortTxPath, one), 0);
    EXPECT_EQ(switch_mutex_tx_unlock(), 0);
    EXPECT_EQ(locks_held(), 0);
    EXPECT_EQ(chip::sent_packets.size(), 2U);
}

TEST_F(Transmit, TheChipsRefusalIsPrintedAndPassedOn)
{
    chip::fail("ctc_packet_tx", CTC_E_INVALID_PARAM);
    const std::vector<uint8_t> frame = ethernet_frame(64);
    EXPECT_EQ(console_of([&] {
                  EXPECT_EQ(switch_ctc_send_pkt_to_gport_tag(0, 18, kGport, frame.data(), 64, 1, 0),
                            CTC_E_INVALID_PARAM);
              }),
              "% ret = -31998, Invalid parameter \n");
}

TEST_F(Transmit, ThePrintFilterNamesThePortAndGport)
{
    switch_pkt_debug_filter_t filter;
    switch_tx_debug_struct_init(&filter);
    filter.count = 5;
    switch_enable_tx_debug(&filter, SWITCH_PKT_DEBUG_DETAIL);
    switch_packet_print_start |= SWITCH_PKT_PRINT_TX;
    const std::vector<uint8_t> frame = ethernet_frame(17);
    EXPECT_EQ(console_of([&] { switch_ctc_send_pkt_to_gport_tag(0, 18, kGport, frame.data(), 17, 0, 0); }),
              "\r\n[TX PORT] port=18 gport=0xa length=17\r\n"
              "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f \r10 \r");
}

} // namespace
