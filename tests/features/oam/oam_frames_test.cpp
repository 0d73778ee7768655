#include "chip/dkit.h"
#include "features/oam/oam_frames.h"
#include "support/card.h"

#include <cstring>
#include <vector>

namespace {

struct Seen {
    uint32_t source_port;
    uint16_t oam_vid;
    std::vector<uint8_t> frame;
    int is_trunk;
};

std::vector<Seen> s_seen;

int record_frame(void* rx_info, uint8_t* frame, int length, int is_trunk)
{
    const auto* info = static_cast<const ctc_pkt_info_t*>(rx_info);
    s_seen.push_back({info->src_port, info->oam_vid, {frame, frame + length}, is_trunk});
    return 0;
}

/// Logical port 1's first channel carries vOLT 3 on local port 48 + 3.
constexpr uint32_t kVolt3OfPort1 = 48 + 3;

class OamFrames : public Card {
protected:
    /// Calls the dispatcher with `bytes` (the CPU header included) in one buffer, the record claiming `pkt_len`,
    /// with the frame's `flags` and OAM flags and the local port `lport`.
    static int dispatch(std::vector<uint8_t> bytes, uint32_t src_port, uint16_t pkt_len, uint32_t flags = 0,
                        uint32_t oam_flags = 0, uint16_t lport = 0)
    {
        ctc_pkt_buf_t buffer{.data = bytes.data(), .len = static_cast<uint32_t>(bytes.size())};
        ctc_pkt_rx_t packet{};
        packet.pkt_len = pkt_len;
        packet.buf_count = 1;
        packet.pkt_buf = &buffer;
        packet.rx_info.src_port = src_port;
        packet.rx_info.oam_vid = 300;
        packet.rx_info.flags = flags;
        packet.rx_info.oam_flags = oam_flags;
        packet.rx_info.lport = lport;
        return switch_ctc_oam_pk_to_cpu_handler(&packet);
    }
};

TEST_F(OamFrames, AFrameReachesTheHandlersWithItsPortAndTrustedLength)
{
    ASSERT_EQ(hw_driver_register_oam_pkt_to_cpu_handler(0, record_frame), 0);
    std::vector<uint8_t> bytes(40 + 64);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i);
    }
    const uint32_t gport = kVolt3OfPort1;
    EXPECT_EQ(dispatch(bytes, gport, 104), 1);
    EXPECT_EQ(dispatch(bytes, gport, 0xFFFF), 1) << "a length beyond the buffers is cut to them";
    EXPECT_EQ(dispatch(bytes, 0x1F05, 80), 1);
    ASSERT_EQ(s_seen.size(), 3U);
    EXPECT_EQ(s_seen[0].source_port, 1U);
    EXPECT_EQ(s_seen[0].oam_vid, 300);
    EXPECT_EQ(s_seen[0].frame, std::vector<uint8_t>(bytes.begin() + 40, bytes.end()));
    EXPECT_EQ(s_seen[1].frame.size(), 64U);
    EXPECT_EQ(s_seen[2].source_port, 5U);
    EXPECT_EQ(s_seen[2].is_trunk, 1);
    EXPECT_EQ(s_seen[2].frame.size(), 40U);

    EXPECT_EQ(dispatch(bytes, gport, 55), 1) << "shorter than the header and 16 bytes";
    EXPECT_EQ(dispatch(std::vector<uint8_t>(9640), gport, 9640), 1) << "more than the buffer holds";
    EXPECT_EQ(dispatch(bytes, 0x0500, 104), -1) << "a gport that no port owns";
    EXPECT_EQ(s_seen.size(), 3U);
    EXPECT_EQ(dispatch(std::vector<uint8_t>(9639), gport, 9639), 1);
    EXPECT_EQ(s_seen.size(), 4U);
    EXPECT_EQ(switch_ctc_oam_pk_to_cpu_handler(nullptr), -32000);
    EXPECT_EQ(locks_held(), 0);
}

// Bit 0x20 of the frame's own flags names the local port as the source; the same bit of the OAM flags, which the
// receive path reads, does not.
TEST_F(OamFrames, TheFramesFlagsTellWhenTheLocalPortIsTheSource)
{
    ASSERT_EQ(hw_driver_register_oam_pkt_to_cpu_handler(0, record_frame), 0);
    constexpr uint16_t kTrunkMember = 40;
    chip::table_fields.set({"DsDestPort", "globalDestPort", kTrunkMember}, 31U << 9 | 4);
    const std::vector<uint8_t> bytes(40 + 64);
    EXPECT_EQ(dispatch(bytes, kVolt3OfPort1, 104, 0, CTC_PKT_OAM_FLAG_LPORT_VALID, kTrunkMember), 1);
    EXPECT_EQ(dispatch(bytes, kVolt3OfPort1, 104, 0x20, 0, kTrunkMember), 1);
    EXPECT_EQ(dispatch(bytes, 0x0500, 104, 0x20, 0, kVolt3OfPort1), 1) << "a local port of the own chip";
    ASSERT_EQ(s_seen.size(), 3U);
    EXPECT_EQ(s_seen[0].source_port, 1U);
    EXPECT_EQ(s_seen[0].is_trunk, 0);
    EXPECT_EQ(s_seen[1].source_port, 4U);
    EXPECT_EQ(s_seen[1].is_trunk, 1);
    EXPECT_EQ(s_seen[2].source_port, 1U);
    EXPECT_EQ(s_seen[2].is_trunk, 0);
}

} // namespace
