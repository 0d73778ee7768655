#include "features/packet/dump.h"

#include "base/report.h"

#include <oltswitch/status.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t kBytesPerLine = 16;
constexpr uint32_t kLongestRxDump = 256;
constexpr const char* kDashes = "-----------------------------------------------";
constexpr uint32_t kBufferLogVictimBit = 1U << 12;
constexpr uint32_t kMacUnknownBit = 1U << 13;

void print_bytes(const uint8_t* frame, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i) {
        std::printf("%02X ", frame[i]);
        if ((i + 1) % kBytesPerLine == 0) {
            std::printf("\r");
        }
    }
    std::printf("\r");
}

/// The bytes that the first buffer really holds, at most `wanted` of them from `offset` on.
uint32_t first_buffer_bytes(const ctc_pkt_rx_t& packet, uint32_t offset, uint32_t wanted)
{
    if (packet.buf_count == 0 || packet.pkt_buf == nullptr || packet.pkt_buf[0].data == nullptr ||
        packet.pkt_buf[0].len <= offset) {
        return 0;
    }
    return std::min(packet.pkt_buf[0].len - offset, wanted);
}

void print_field(const char* name, uint32_t value)
{
    std::printf("%-20s: %d\n", name, static_cast<int>(value));
}

void print_info(const ctc_pkt_info_t& info)
{
    std::printf("%-20s: %s%s%d%s\n", "cpu reason", sys_goldengate_reason_2Str(static_cast<uint16_t>(info.reason)),
                "(ID:", static_cast<int>(info.reason), ")");
    std::printf("%-20s: 0x%.04x\n", "src port", info.src_port);
    print_field("src svid", info.src_svid);
    print_field("src cvid", info.src_cvid);
    print_field("src cos", info.src_cos);
    print_field("vrf", info.vrfid);
    print_field("fid", info.fid);
    print_field("ttl", info.ttl);
    print_field("priority", info.priority);
    print_field("color", info.color);
    print_field("hash value", info.hash);
    print_field("critical packet", info.is_critical);
    print_field("packet type", info.packet_type);
    print_field("payload offset", info.payload_offset);
    print_field("buffer log victim packet", (info.flags & kBufferLogVictimBit) != 0 ? 1 : 0);
    print_field("operation type", info.oper_type);
    print_field("logic src port", info.logic_src_port);
    print_field("meta data", info.meta_data);
    print_field("mac unknown", (info.flags & kMacUnknownBit) != 0 ? 1 : 0);
    if (info.oper_type == CTC_PKT_OPER_OAM) {
        std::printf("\noam info:\n");
        print_field("oam type", info.oam_type);
        print_field("mep index", info.oam_mep_index);
    } else if (info.oper_type == CTC_PKT_OPER_PTP) {
        std::printf("\nptp info:\n");
        print_field("seconds", info.ptp_seconds);
        print_field("nanoseconds", info.ptp_nanoseconds);
    }
}

} // namespace

int switch_ctc_packet_dump(const uint8_t* frame, uint32_t length)
{
    std::printf("\n%s\n", kDashes);
    std::printf("Packet Info(Length : %d):\n", static_cast<int>(length));
    std::printf("%s\n", kDashes);
    print_bytes(frame, length);
    return SWITCH_E_NONE;
}

void dal_dump_pkt(const uint8_t* frame, uint32_t length)
{
    print_bytes(frame, length);
}

int switch_ctc_packet_dump_header(const ctc_pkt_rx_t* packet)
{
    std::printf("%s\n", kDashes);
    std::printf("Packet Header Raw Info(Length : %d): \n", static_cast<int>(CTC_PKT_HDR_LEN));
    std::printf("%s\n", kDashes);
    print_info(packet->rx_info);
    if (const uint32_t header = first_buffer_bytes(*packet, 0, CTC_PKT_HDR_LEN); header != 0) {
        std::printf("\n");
        switch_ctc_packet_dump(packet->pkt_buf[0].data, header);
    }
    std::printf("%s\n", kDashes);
    return SWITCH_E_NONE;
}

int switch_ctc_packet_rx_dump(const ctc_pkt_rx_t* packet)
{
    if (packet->pkt_len < CTC_PKT_HDR_LEN) {
        std::printf("Packet length is too small!!!Pkt len: %d\n", packet->pkt_len);
        return SWITCH_E_RX_SHORT;
    }
    switch_ctc_packet_dump_header(packet);
    std::printf("%s\n", kDashes);
    std::printf("Packet Info(Length : %d):\n", static_cast<int>(packet->pkt_len - CTC_PKT_HDR_LEN));
    std::printf("%s\n", kDashes);
    const uint32_t wanted = std::min<uint32_t>(packet->pkt_len - CTC_PKT_HDR_LEN, kLongestRxDump);
    const uint32_t frame = first_buffer_bytes(*packet, CTC_PKT_HDR_LEN, wanted);
    switch_ctc_packet_dump(frame != 0 ? packet->pkt_buf[0].data + CTC_PKT_HDR_LEN : nullptr, frame);
    return SWITCH_E_NONE;
}
