#include "features/packet/dump.h"
#include "support/card.h"

#include <vector>

namespace {

TEST(PacketDump, RefusesAPacketShorterThanItsHeaderAndDumpsAtMost256FrameBytes)
{
    std::vector<uint8_t> bytes(1000, 0xAB);
    ctc_pkt_buf_t buffer{bytes.data(), 1000};
    ctc_pkt_rx_t record{.pkt_len = 39, .buf_count = 1, .pkt_buf = &buffer, .rx_info = {}};
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_packet_rx_dump(&record), -29997); }),
              "Packet length is too small!!!Pkt len: 39\n");

    record.pkt_len = 1000;
    const std::string dump = console_of([&] { EXPECT_EQ(switch_ctc_packet_rx_dump(&record), 0); });
    EXPECT_THAT(dump, HasSubstr("Packet Info(Length : 960):\n"));
    EXPECT_THAT(dump, HasSubstr("Packet Info(Length : 256):\n"));
    EXPECT_THAT(dump, HasSubstr("Packet Info(Length : 40):\n")); // the CPU header
    EXPECT_EQ(occurrences(dump, "AB "), 40U + 256U);
}

TEST(PacketDump, ReadsNoMoreThanTheFirstBufferHolds)
{
    std::vector<uint8_t> bytes(50, 0xAB);
    ctc_pkt_buf_t buffer{bytes.data(), 50};
    ctc_pkt_rx_t record{.pkt_len = 1000, .buf_count = 1, .pkt_buf = &buffer, .rx_info = {}};
    const std::string dump = console_of([&] { EXPECT_EQ(switch_ctc_packet_rx_dump(&record), 0); });
    EXPECT_THAT(dump, HasSubstr("Packet Info(Length : 10):\n"));
}

TEST(PacketDump, TheBareDumpPrintsOnlyTheBytesSixteenToALine)
{
    std::vector<uint8_t> bytes(17);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i);
    }
    EXPECT_EQ(console_of([&] { dal_dump_pkt(bytes.data(), 17); }),
              "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \r10 \r");
}

} // namespace
