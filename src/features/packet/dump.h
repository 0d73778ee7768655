// Dumps of frames and of the SDK's receive records, for the diagnostic prints. Each reads only what is there.
#pragma once

#include <ctc/packet.h>

#include <cstdint>

/// Status of a receive record too short to hold the CPU header.
constexpr int SWITCH_E_RX_SHORT = -29997;

/// A heading with the length, then the bytes as "%02X ". Always 0.
int switch_ctc_packet_dump(const uint8_t* frame, uint32_t length);

/// The bytes alone.
void dal_dump_pkt(const uint8_t* frame, uint32_t length);

/// The record's CPU header fields and, when its first buffer has them, the header's raw bytes. 0.
int switch_ctc_packet_dump_header(const ctc_pkt_rx_t* packet);

/// The header dump and the frame behind the CPU header in the first buffer, at most 256 bytes; -29997 for a
/// packet shorter than the CPU header.
int switch_ctc_packet_rx_dump(const ctc_pkt_rx_t* packet);
