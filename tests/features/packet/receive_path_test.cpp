#include "base/debug.h"
#include "base/gport.h"
#include "chip/dkit.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "features/packet/cpu_counters.h"
#include "features/packet/receive_path.h"
#include "features/packet/rx_fixture.h"

#include <ctc/packet.h>
#include <oltswitch/debug.h>

namespace {

constexpr uint32_t kTrunk7 = 0x1F07;
constexpr uint32_t kVolt3OfPort1 = 48 + 3; ///< port 1's first channel carries vOLTs 0 to 8 from local port 48

/// The first chip gport bound to a logical port.
uint32_t bound_gport(int32_t log_port)
{
    uint32_t* ports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(log_port, &ports, &count);
    EXPECT_GT(count, 0U);
    return ports[0];
}

/// Makes the gport a member of the vOLTs, as the vOLT objects do.
void join(uint32_t gport, std::initializer_list<uint32_t> volts)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    ASSERT_EQ(switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry), 0);
    for (const uint32_t volt : volts) {
        switch_volt_phy_gport_tab_volt_id_set(entry, volt);
    }
}

uint64_t counter(CpuCounter which)
{
    return switch_cpu_counter[which].load();
}

using ReceivePath = Receiving;

TEST_F(ReceivePath, NamesTheSourceOfEachKindOfPort)
{
    g_switch_debug_flags |= debug_mask(Report::rx);
    const uint32_t uplink = bound_gport(18);
    join(uplink, {5, 2});
    const struct {
        uint32_t src_port;
        uint32_t volt_id;
        uint32_t log_port;
        int port_type;
        const char* trace; ///< what the receiver says of the source, in its own name
    } cases[] = {
        {kTrunk7, 0, 7, 1, "RX: switch_ctc_rx_handler line,N\r\nframe_size "},
        {kVolt3OfPort1, 3, 1, 0, "RX: switch_ctc_rx_handler line,N\r\nrx2 src_port=0x0033 volt_id=3 log_port=1 "},
        {uplink, 2, 18, 0, "RX: switch_ctc_rx_handler line,N\r\nrx1 src_port="},
    };
    for (const auto& c : cases) {
        deliveries().clear();
        EXPECT_THAT(console_of([&] { EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), c.src_port)), 1); }),
                    HasSubstr(c.trace));
        ASSERT_EQ(deliveries().size(), 1U) << std::hex << c.src_port;
        const Delivery& got = deliveries()[0];
        EXPECT_EQ(got.volt_id, c.volt_id);
        EXPECT_EQ(got.log_port, c.log_port);
        EXPECT_EQ(got.phy_gport, c.src_port);
        EXPECT_EQ(got.port_type, c.port_type);
    }
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(ReceivePath, AVlanThatThePortLendsPicksTheVoltByItsLowTwelveBits)
{
    const uint32_t uplink = bound_gport(18);
    join(uplink, {1});
    switch_log_port_tab_vlan_map_volt_set(18, 100, 6);
    chip::ReceivedPacket packet = packet_of(ethernet_frame(64), uplink);
    packet.rx_info.src_svid = 0x1000 | 100; // bits above the VID must not reach past the map
    EXPECT_EQ(chip::deliver(packet), 1);
    ASSERT_EQ(deliveries().size(), 1U);
    EXPECT_EQ(deliveries()[0].volt_id, 6U);
    EXPECT_EQ(deliveries()[0].src_vlan, 0x1000 | 100);
}

TEST_F(ReceivePath, DropsWhatThePortModelDoesNotKnowWithoutCountingIt)
{
    g_switch_debug_flags |= debug_mask(Report::rx);
    const uint32_t in_no_volt = bound_gport(18);
    const struct {
        uint32_t src_port;
        const char* report;
    } cases[] = {
        {in_no_volt, "switch_volt_phy_gport_tab_volt_id_get volt_id_cnt=0\n\r"},
        {gport_of(1, 5), "switch_volt_used_int_gport_tab_get failed!\n\r"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), c.src_port)), -1); }),
                    HasSubstr(std::string("RX: switch_ctc_rx_handler line,N\r\n") + c.report));
    }
    EXPECT_THAT(deliveries(), IsEmpty());
    EXPECT_EQ(counter(rx_pkts), 0U);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(ReceivePath, TrustsNoLengthOfTheRecord)
{
    struct Case {
        const char* what;
        uint16_t pkt_len;
        std::vector<std::vector<uint8_t>> buffers;
        int delivered; ///< the length handed on, or -1 for none
    };
    const std::vector<uint8_t> header(40, 0xCC);
    const std::vector<uint8_t> frame = ethernet_frame(100);
    const std::vector<uint8_t> first(frame.begin(), frame.begin() + 30);
    const std::vector<uint8_t> rest(frame.begin() + 30, frame.end());
    const Case cases[] = {
        {"in three buffers", 140, {header, first, rest}, 100},
        {"with an empty buffer that has no bytes", 140, {header, {}, frame}, 100},
        {"a length above what came", 1000, {header, frame}, 100},
        {"a length below the header", 20, {header, frame}, -1},
        {"a frame shorter than its outer tag", 55, {header, frame}, -1},
        {"the shortest frame", 56, {header, frame}, 16},
        {"more than the buffer holds", 9700, {header, std::vector<uint8_t>(9600)}, -1},
    };
    for (const Case& c : cases) {
        deliveries().clear();
        chip::ReceivedPacket packet{.rx_info = {}, .pkt_len = c.pkt_len, .buffers = c.buffers};
        packet.rx_info.src_port = kTrunk7;
        EXPECT_EQ(chip::deliver(packet), 1) << c.what;
        if (c.delivered < 0) {
            EXPECT_THAT(deliveries(), IsEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(deliveries().size(), 1U) << c.what;
        EXPECT_EQ(deliveries()[0].frame, std::vector<uint8_t>(frame.begin(), frame.begin() + c.delivered)) << c.what;
    }
    EXPECT_EQ(counter(rx_pkts), 4U);
    EXPECT_EQ(counter(rx_bytes), 316U);
}

TEST_F(ReceivePath, ASlotPortsFrameLosesItsOuterTagAndShowsTheNextOne)
{
    std::vector<uint8_t> frame = ethernet_frame(64, 3000); // the outer tag, then a tag of VLAN 200
    frame[16] = 0x81;
    frame[17] = 0x00;
    frame[18] = 0x00;
    frame[19] = 200;
    EXPECT_EQ(chip::deliver(packet_of(frame, kVolt3OfPort1)), 1);
    ASSERT_EQ(deliveries().size(), 1U);
    std::vector<uint8_t> stripped(frame.begin(), frame.begin() + 12);
    stripped.insert(stripped.end(), frame.begin() + 16, frame.end());
    stripped.insert(stripped.end(), frame.end() - 4, frame.end()); // the length stays as received
    EXPECT_EQ(deliveries()[0].frame, stripped);
    EXPECT_EQ(deliveries()[0].tag_flag, 1);

    // A trunk's frame is left whole.
    EXPECT_EQ(chip::deliver(packet_of(frame, kTrunk7)), 1);
    EXPECT_EQ(deliveries()[1].frame, frame);
    EXPECT_EQ(deliveries()[1].tag_flag, 1);
}

TEST_F(ReceivePath, AnUntaggedFrameHasNoTagFlag)
{
    EXPECT_EQ(chip::deliver(packet_of(ethernet_frame(64), kTrunk7)), 1);
    ASSERT_EQ(deliveries().size(), 1U);
    EXPECT_EQ(deliveries()[0].tag_flag, 0);
}

TEST_F(ReceivePath, GivesQueueAndOamInformationByReason)
{
    const struct {
        uint32_t reason;
        int cosq;
        bool oam;
    } cases[] = {{76, 2, false}, {75, 5, false}, {98, 5, true}, {114, 5, true}, {120, 5, true}, {123, 5, true}};
    for (const auto& c : cases) {
        deliveries().clear();
        chip::ReceivedPacket packet = packet_of(ethernet_frame(64), kTrunk7);
        packet.rx_info.reason = c.reason;
        packet.rx_info.src_cos = 5;
        packet.rx_info.oam_type = 0x11223344;
        packet.rx_info.oam_mep_index = 0x5566;
        packet.rx_info.oam_lm_fcl = 0x778899AA;
        packet.rx_info.ptp_seconds = 0xBBBBBBBB; // lies behind the OAM part
        EXPECT_EQ(chip::deliver(packet), 1);
        ASSERT_EQ(deliveries().size(), 1U);
        EXPECT_EQ(deliveries()[0].cosq, c.cosq) << c.reason;
        if (!c.oam) {
            EXPECT_THAT(deliveries()[0].oam_info, IsEmpty()) << c.reason;
            continue;
        }
        std::vector<uint8_t> block(116);
        block[25] = 5;
        const uint8_t type[] = {0x44, 0x33, 0x22, 0x11};
        std::copy(std::begin(type), std::end(type), block.begin() + 28);
        block[42] = 0x66;
        block[43] = 0x55;
        const uint8_t lm[] = {0xAA, 0x99, 0x88, 0x77};
        std::copy(std::begin(lm), std::end(lm), block.begin() + 52);
        EXPECT_EQ(deliveries()[0].oam_info, block) << c.reason;
    }
}

TEST_F(ReceivePath, ALocalPortSourceIsATrunkWhenTheChipSaysSo)
{
    chip::table_fields.set({"DsDestPort", "globalDestPort", 40}, 31U << 9 | 4);
    chip::ReceivedPacket packet = packet_of(ethernet_frame(64), 0x3F);
    packet.rx_info.oam_flags = CTC_PKT_OAM_FLAG_LPORT_VALID;
    packet.rx_info.lport = 40;
    EXPECT_EQ(chip::deliver(packet), 1);
    packet.rx_info.lport = kVolt3OfPort1; // a local port of the own chip
    EXPECT_EQ(chip::deliver(packet), 1);
    ASSERT_EQ(deliveries().size(), 2U);
    EXPECT_EQ(deliveries()[0].phy_gport, 0x1F04U);
    EXPECT_EQ(deliveries()[0].port_type, 1);
    EXPECT_EQ(deliveries()[1].phy_gport, kVolt3OfPort1);
    EXPECT_EQ(deliveries()[1].volt_id, 3U);
}

TEST(ReceivePathBeforeStartUp, DropsEveryPacketUntilThePortModelExists)
{
    std::vector<uint8_t> bytes(104);
    ctc_pkt_buf_t buffer{bytes.data(), 104};
    ctc_pkt_rx_t record{.pkt_len = 104, .buf_count = 1, .pkt_buf = &buffer, .rx_info = {}};
    record.rx_info.src_port = kTrunk7;
    EXPECT_EQ(switch_ctc_rx_handler(&record), -1);
    boot();
    EXPECT_EQ(switch_ctc_rx_handler(&record), 1);
}

} // namespace
