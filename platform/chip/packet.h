// The stand-in's packet path: the frames that the driver transmitted, in order, and frames for it to receive.
#pragma once

#include "chip/table.h"

#include <ctc/packet.h>

#include <cstdint>
#include <vector>

namespace chip {

/// A frame as ctc_packet_tx was given it.
struct SentPacket {
    ctc_pkt_info_t tx_info;
    std::vector<uint8_t> bytes;

    auto fields() const { return std::tie(tx_info, bytes); }
};

/// Every frame transmitted, oldest first. Tests clear it.
inline auto& sent_packets = setting<std::vector<SentPacket>>("sent packets");

/// How many frames were transmitted, kept or not.
inline auto& sent_packet_count = setting<uint64_t>("sent packet count");

/// Off, ctc_packet_tx checks and counts frames but keeps none: for timings that must not allocate.
void keep_sent_packets(bool keep);

/// A packet for the driver: the record's fields and its buffers. `pkt_len` and `buf_count` are sent as they are,
/// so that a test can make them lie.
struct ReceivedPacket {
    ctc_pkt_info_t rx_info{};
    uint16_t pkt_len = 0;
    std::vector<std::vector<uint8_t>> buffers;
};

/// Hands the packet to the receive callback that the driver gave the SDK, on the caller's thread and with no lock
/// of the stand-in held, and gives the callback's result; CTC_E_ENTRY_NOT_EXIST when there is none.
int deliver(const ReceivedPacket& packet);

} // namespace chip
