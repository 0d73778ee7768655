// The CPU path's diagnostic filters: a count filter and a print filter per direction, each matching header fields
// of a frame, and the print decision that both directions share. Installing a filter takes no lock; a frame
// handled meanwhile may meet the old filter or the new one.
#pragma once

#include "base/terminal.h"
#include "features/packet/frame_view.h"

#include <layout.h>

#include <atomic>
#include <cstdint>

/// Header fields to match; a field at its "any" value takes no part.
struct switch_pkt_debug_filter_t {
    int32_t port;       ///< the receiving logical port (receive filters only); 0 or below: any
    uint8_t dstmac[6];  ///< all zero: any
    uint8_t srcmac[6];  ///< all zero: any
    uint16_t vlan;      ///< the outer tag's VID, 0 for an untagged frame; 0xFFFF: any
    uint8_t pri;        ///< the outer tag's priority, 0 for an untagged frame; 0xFF: any
    uint16_t ethtype;   ///< behind up to two 0x8100 tags; 0: any
    uint8_t ipprotype;  ///< 0: any
    uint32_t sip;       ///< network byte order; 0: any
    uint32_t dip;       ///< network byte order; 0: any
    uint16_t l4srcport; ///< the 16 bits behind a 20-byte IPv4 header; 0: any
    uint16_t l4desport; ///< the next 16 bits; 0: any
    uint32_t reason;    ///< shown, never matched
    uint64_t count;     ///< how many frames a print filter prints
    uint32_t mode;      ///< SWITCH_PKT_DEBUG_*
};
ASSERT_OFFSET(switch_pkt_debug_filter_t, dstmac, 4);
ASSERT_OFFSET(switch_pkt_debug_filter_t, vlan, 16);
ASSERT_OFFSET(switch_pkt_debug_filter_t, ethtype, 20);
ASSERT_OFFSET(switch_pkt_debug_filter_t, sip, 24);
ASSERT_OFFSET(switch_pkt_debug_filter_t, l4srcport, 32);
ASSERT_OFFSET(switch_pkt_debug_filter_t, reason, 36);
ASSERT_OFFSET(switch_pkt_debug_filter_t, count, 40);
ASSERT_OFFSET(switch_pkt_debug_filter_t, mode, 48);
ASSERT_SIZE(switch_pkt_debug_filter_t, 56);

constexpr uint32_t SWITCH_PKT_DEBUG_OFF = 0;
constexpr uint32_t SWITCH_PKT_DEBUG_COUNT = 1;
constexpr uint32_t SWITCH_PKT_DEBUG_BRIEF = 2;  ///< prints the first 64 bytes
constexpr uint32_t SWITCH_PKT_DEBUG_DETAIL = 3; ///< prints the whole frame

constexpr uint16_t kAnyVlan = 0xFFFF;
constexpr uint8_t kAnyPriority = 0xFF;

/// The receive filters are read by the receive path under the receive lock and by listings under the driver lock:
/// what changes them holds both. The transmit filters are read and changed under the driver lock.
extern switch_pkt_debug_filter_t switch_rx_stat_debug;
extern switch_pkt_debug_filter_t switch_rx_print_debug;
extern switch_pkt_debug_filter_t switch_tx_stat_debug;
extern switch_pkt_debug_filter_t switch_tx_print_debug;

/// Bit 0: received frames are printed; bit 1: transmitted ones. The command line sets the bits; a print filter
/// that has printed its count clears its own.
constexpr uint32_t SWITCH_PKT_PRINT_RX = 0x1;
constexpr uint32_t SWITCH_PKT_PRINT_TX = 0x2;
extern std::atomic<uint32_t> switch_packet_print_start;

/// Frames printed since each print filter was installed.
extern std::atomic<uint64_t> switch_rx_print_counter;
extern std::atomic<uint64_t> switch_tx_print_counter;

/// A filter that matches every frame, switched off. A null filter is ignored.
void switch_rx_debug_struct_init(switch_pkt_debug_filter_t* filter);
void switch_tx_debug_struct_init(switch_pkt_debug_filter_t* filter);

/// Mode 1 installs a copy as the count filter and zeroes the direction's counters and their baseline; modes 2 and
/// 3 install it as the print filter, zero its print counter and stop printing until the next start. Other modes do
/// nothing.
void switch_enable_rx_debug(const switch_pkt_debug_filter_t* filter, uint32_t mode);
void switch_enable_tx_debug(const switch_pkt_debug_filter_t* filter, uint32_t mode);

/// Mode 1 resets the count filter; any other mode the print filter and its print counter.
void switch_disable_rx_debug(uint32_t mode);
void switch_disable_tx_debug(uint32_t mode);

/// 1 when the frame matches the filter, else 0. Nothing is read beyond `frame`'s length.
int switch_is_debug_rx(const FrameView& frame, int32_t log_port, const switch_pkt_debug_filter_t* filter);
int switch_is_debug_tx(const FrameView& frame, const switch_pkt_debug_filter_t* filter);

/// Prints `frame` when the direction's print bit is set and the frame matches its print filter, after `label`
/// has printed the heading line; once the filter has printed its count, the next match clears the bit instead.
/// Caller holds the direction's lock (receive or transmit).
template <typename Label>
void print_if_wanted(bool receive, const FrameView& frame, int32_t log_port, Label label);

/// Prints up to `length` bytes as "%.2x " with a line end after every 16th byte and at the end.
void print_frame_bytes(const uint8_t* bytes, uint32_t length);

// What print_if_wanted is made of.
bool take_print_turn(bool receive, const FrameView& frame, int32_t log_port);
uint32_t printed_length(bool receive, const FrameView& frame);

template <typename Label>
void print_if_wanted(bool receive, const FrameView& frame, int32_t log_port, Label label)
{
    const uint32_t bit = receive ? SWITCH_PKT_PRINT_RX : SWITCH_PKT_PRINT_TX;
    if ((switch_packet_print_start.load(std::memory_order_relaxed) & bit) != 0 &&
        take_print_turn(receive, frame, log_port)) [[unlikely]] {
        label();
        print_frame_bytes(frame.bytes(), printed_length(receive, frame));
    }
}

/// The count filters that are on, field by field.
void switch_show_cpu_stat_config(Terminal* vty);

/// Both print filters with their mode and counts.
void switch_show_packet_print_config(Terminal* vty);
