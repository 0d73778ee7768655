// The chip SDK's packet records: a frame that the chip sends to the CPU, and one that the CPU sends through the
// chip. Both carry the same 128-byte information block; little-endian, laid out for the 32-bit target.
#pragma once

#include <layout.h>

#include <cstdint>

/// What the chip tells about a frame it delivers, or is told about one it transmits.
struct ctc_pkt_info_t {
    uint32_t flags;       ///< CTC_PKT_FLAG_*
    uint32_t dest_gport;  ///< transmit: where the frame leaves
    uint16_t src_svid;    ///< receive: the outer VLAN the frame came in; transmit: the one it is given
    uint16_t src_cvid;    ///< receive: the inner VLAN
    uint32_t src_port;    ///< receive: the source gport
    uint32_t reserved0;   ///< 16
    uint8_t oper_type;    ///< CTC_PKT_OPER_*
    uint8_t priority;     ///< 21
    uint8_t reserved1[2]; ///< 22
    uint8_t color;        ///< 24
    uint8_t src_cos;      ///< 25
    uint8_t ttl;          ///< 26
    uint8_t is_critical;  ///< 27
    uint32_t oam_type;    ///< 28
    uint32_t oam_flags;   ///< 32: CTC_PKT_OAM_FLAG_*
    uint32_t oam_dm_ts_offset;
    uint16_t oam_vid;       ///< 40
    uint16_t oam_mep_index; ///< 42
    uint32_t oam_ts[2];     ///< 44: the time stamp of a delay measurement
    uint32_t oam_lm_fcl;    ///< 52
    uint32_t ptp_seconds;   ///< 56
    uint32_t ptp_nanoseconds;
    uint8_t reserved2[12]; ///< 64
    uint8_t hash;          ///< 76
    uint8_t payload_offset;
    uint16_t reserved3;
    uint32_t reason;     ///< 80: the CPU reason
    uint16_t vrfid;      ///< 84
    uint8_t packet_type; ///< 86
    uint8_t src_chip;    ///< 87
    uint16_t fid;        ///< 88
    uint16_t logic_src_port;
    uint16_t meta_data;    ///< 92
    uint8_t reserved4[12]; ///< 94
    uint16_t lport;        ///< 106: the local source port, when CTC_PKT_OAM_FLAG_LPORT_VALID is set
    uint8_t reserved5[20]; ///< 108
};
ASSERT_SIZE(ctc_pkt_info_t, 128);
ASSERT_OFFSET(ctc_pkt_info_t, src_svid, 8);
ASSERT_OFFSET(ctc_pkt_info_t, src_port, 12);
ASSERT_OFFSET(ctc_pkt_info_t, oper_type, 20);
ASSERT_OFFSET(ctc_pkt_info_t, src_cos, 25);
ASSERT_OFFSET(ctc_pkt_info_t, is_critical, 27);
ASSERT_OFFSET(ctc_pkt_info_t, oam_type, 28);
ASSERT_OFFSET(ctc_pkt_info_t, oam_flags, 32);
ASSERT_OFFSET(ctc_pkt_info_t, oam_dm_ts_offset, 36);
ASSERT_OFFSET(ctc_pkt_info_t, oam_vid, 40);
ASSERT_OFFSET(ctc_pkt_info_t, oam_mep_index, 42);
ASSERT_OFFSET(ctc_pkt_info_t, oam_ts, 44);
ASSERT_OFFSET(ctc_pkt_info_t, ptp_seconds, 56);
ASSERT_OFFSET(ctc_pkt_info_t, hash, 76);
ASSERT_OFFSET(ctc_pkt_info_t, reason, 80);
ASSERT_OFFSET(ctc_pkt_info_t, vrfid, 84);
ASSERT_OFFSET(ctc_pkt_info_t, src_chip, 87);
ASSERT_OFFSET(ctc_pkt_info_t, fid, 88);
ASSERT_OFFSET(ctc_pkt_info_t, meta_data, 92);
ASSERT_OFFSET(ctc_pkt_info_t, lport, 106);

// The flag words' bits that the driver uses.
constexpr uint32_t CTC_PKT_FLAG_SRC_SVID_VALID = 0x02;
constexpr uint32_t CTC_PKT_FLAG_NHID_VALID = 0x08; ///< with 0x20: a frame that goes where dest_gport says
constexpr uint32_t CTC_PKT_FLAG_MCAST = 0x20;
constexpr uint32_t CTC_PKT_FLAG_INGRESS_MODE = 0x800;   ///< the frame enters forwarding at dest_gport
constexpr uint32_t CTC_PKT_OAM_FLAG_LINK_OAM = 0x02;    ///< transmit: a delay-measurement frame
constexpr uint32_t CTC_PKT_OAM_FLAG_LPORT_VALID = 0x20; ///< receive: `lport` names the source; transmit: up MEP

constexpr uint8_t CTC_PKT_OPER_NORMAL = 0;
constexpr uint8_t CTC_PKT_OPER_PTP = 5;
constexpr uint8_t CTC_PKT_OPER_OAM = 7;

/// One piece of a received packet.
struct ctc_pkt_buf_t {
    uint8_t* data;
    uint32_t len;
};
ASSERT_SIZE_32(ctc_pkt_buf_t, 8);

/// A packet that the chip delivers: the 40-byte CPU header and then the frame, spread over `buf_count` buffers.
struct ctc_pkt_rx_t {
    uint32_t mode;
    uint16_t pkt_len; ///< the header included
    uint16_t reserved0;
    uint32_t dma_chan;
    uint32_t buf_count;
    ctc_pkt_buf_t* pkt_buf;
    ctc_pkt_info_t rx_info;
};
ASSERT_SIZE_32(ctc_pkt_rx_t, 148);
ASSERT_OFFSET(ctc_pkt_rx_t, pkt_len, 4);
ASSERT_OFFSET(ctc_pkt_rx_t, buf_count, 12);
ASSERT_OFFSET_32(ctc_pkt_rx_t, pkt_buf, 16);
ASSERT_OFFSET_32(ctc_pkt_rx_t, rx_info, 20);

constexpr uint32_t CTC_PKT_HDR_LEN = 40;  ///< the CPU header in front of a received frame
constexpr uint32_t CTC_PKT_HEADROOM = 64; ///< kept free in front of a frame to transmit
constexpr uint32_t CTC_PKT_MTU = 9600;    ///< the most frame bytes a transmit buffer holds
constexpr uint32_t CTC_PKT_BUF_SIZE = CTC_PKT_HEADROOM + CTC_PKT_MTU;

/// A transmit buffer: `data` to `tail` is the frame.
struct ctc_pkt_skb_t {
    uint8_t* head;
    uint8_t* data;
    uint8_t* tail;
    uint8_t* end;
    uint32_t len;
    uint8_t buf[CTC_PKT_BUF_SIZE];
};
ASSERT_SIZE_32(ctc_pkt_skb_t, 9684);
ASSERT_OFFSET_32(ctc_pkt_skb_t, len, 16);
ASSERT_OFFSET_32(ctc_pkt_skb_t, buf, 20);

/// A packet for the chip to transmit.
struct ctc_pkt_tx_t {
    uint32_t mode;
    ctc_pkt_skb_t skb;
    ctc_pkt_info_t tx_info;
};
ASSERT_SIZE_32(ctc_pkt_tx_t, 9816);
ASSERT_OFFSET_32(ctc_pkt_tx_t, skb, 4);
ASSERT_OFFSET_32(ctc_pkt_tx_t, tx_info, 9688);

extern "C" {
/// Makes the buffer empty, with the headroom in front of it. 0.
int ctc_packet_skb_init(ctc_pkt_skb_t* skb);
/// Grows the frame by `len` bytes at its end and gives where they go; null when they would not fit.
uint8_t* ctc_packet_skb_put(ctc_pkt_skb_t* skb, uint32_t len);
/// Hands the frame to the chip. It is copied: the record may be reused at once.
int ctc_packet_tx(ctc_pkt_tx_t* pkt_tx);
/// The name of a CPU reason, for dumps; never null.
const char* sys_goldengate_reason_2Str(uint16_t reason);
}
