#include "features/packet/debug_filter.h"

#include "base/ethertype.h"
#include "base/types.h"
#include "features/packet/cpu_counters.h"

#include <cstdio>

constinit switch_pkt_debug_filter_t switch_rx_stat_debug{};
constinit switch_pkt_debug_filter_t switch_rx_print_debug{};
constinit switch_pkt_debug_filter_t switch_tx_stat_debug{};
constinit switch_pkt_debug_filter_t switch_tx_print_debug{};
constinit std::atomic<uint32_t> switch_packet_print_start{0};
constinit std::atomic<uint64_t> switch_rx_print_counter{0};
constinit std::atomic<uint64_t> switch_tx_print_counter{0};

namespace {

constexpr uint32_t kBriefLength = 64;
constexpr uint32_t kBytesPerLine = 16;
constexpr uint32_t kIpv4ProtocolOffset = 9;
constexpr uint32_t kIpv4SourceOffset = 12;
constexpr uint32_t kIpv4DestinationOffset = 16;
constexpr uint32_t kL4SourceOffset = 20; ///< behind a header without options
constexpr uint32_t kL4DestinationOffset = 22;
constexpr int kMostTags = 2;

/// Where the EtherType lies, behind up to two 0x8100 tags.
uint32_t ethertype_offset(const FrameView& frame)
{
    uint32_t offset = kEthTypeOffset;
    for (int tags = 0; tags < kMostTags && frame.be16(offset) == kTpid; ++tags) {
        offset += kVlanTagSize;
    }
    return offset;
}

bool any_or_equal(uint64_t wanted, uint64_t any, uint64_t value)
{
    return wanted == any || wanted == value;
}

bool mac_matches(const uint8_t* wanted, const FrameView& frame, uint32_t offset)
{
    return is_zero_mac(wanted) || frame.equals(offset, wanted, kMacSize);
}

bool ipv4_matches(const switch_pkt_debug_filter_t& filter, const FrameView& frame, uint32_t ethertype_at)
{
    const bool ipv4 = frame.be16(ethertype_at) == kEthertypeIpv4;
    const uint32_t header = ethertype_at + kEthTypeSize;
    // A frame without an IPv4 header has 0 in every field of it.
    const auto field8 = [&](uint32_t at) { return ipv4 ? frame.u8(header + at) : 0U; };
    const auto field16 = [&](uint32_t at) { return ipv4 ? frame.be16(header + at) : 0U; };
    const auto address = [&](uint32_t at) { return ipv4 ? frame.stored32(header + at) : 0U; };
    return any_or_equal(filter.ipprotype, 0, field8(kIpv4ProtocolOffset)) &&
           any_or_equal(filter.sip, 0, address(kIpv4SourceOffset)) &&
           any_or_equal(filter.dip, 0, address(kIpv4DestinationOffset)) &&
           any_or_equal(filter.l4srcport, 0, field16(kL4SourceOffset)) &&
           any_or_equal(filter.l4desport, 0, field16(kL4DestinationOffset));
}

bool header_matches(const switch_pkt_debug_filter_t& filter, const FrameView& frame)
{
    const bool tagged = frame.be16(kEthTypeOffset) == kTpid;
    const uint16_t tag = tagged ? frame.be16(kTagControlOffset) : 0;
    const uint32_t ethertype_at = ethertype_offset(frame);
    return mac_matches(filter.dstmac, frame, kDstMacOffset) && mac_matches(filter.srcmac, frame, kSrcMacOffset) &&
           any_or_equal(filter.vlan, kAnyVlan, tag & kVidMask) &&
           any_or_equal(filter.pri, kAnyPriority, tag >> kPriorityShift) &&
           any_or_equal(filter.ethtype, 0, frame.be16(ethertype_at)) && ipv4_matches(filter, frame, ethertype_at);
}

void reset(switch_pkt_debug_filter_t* filter)
{
    *filter = {};
    filter->vlan = kAnyVlan;
    filter->pri = kAnyPriority;
}

/// What differs between the two directions.
struct Direction {
    switch_pkt_debug_filter_t* count_filter;
    switch_pkt_debug_filter_t* print_filter;
    std::atomic<uint64_t>* printed;
    uint32_t print_bit;
    std::initializer_list<CpuCounter> counters; ///< zeroed with a new count filter
};

const Direction& direction(bool receive)
{
    static const Direction kReceive{&switch_rx_stat_debug,
                                    &switch_rx_print_debug,
                                    &switch_rx_print_counter,
                                    SWITCH_PKT_PRINT_RX,
                                    {rx_pkts, rx_bytes, rx_pkts_debug, rx_bytes_debug}};
    static const Direction kTransmit{&switch_tx_stat_debug,
                                     &switch_tx_print_debug,
                                     &switch_tx_print_counter,
                                     SWITCH_PKT_PRINT_TX,
                                     {tx_pkts, tx_pkts_debug, tx_pkts_port, tx_pkts_vlan, tx_pkts_ether, tx_bytes,
                                      tx_bytes_debug, tx_bytes_port, tx_bytes_vlan, tx_bytes_ether}};
    return receive ? kReceive : kTransmit;
}

void enable(const Direction& side, const switch_pkt_debug_filter_t* filter, uint32_t mode)
{
    if (filter == nullptr) {
        return;
    }
    if (mode == SWITCH_PKT_DEBUG_COUNT) {
        *side.count_filter = *filter;
        side.count_filter->mode = mode;
        clear_cpu_counters(side.counters);
    } else if (mode == SWITCH_PKT_DEBUG_BRIEF || mode == SWITCH_PKT_DEBUG_DETAIL) {
        *side.print_filter = *filter;
        side.print_filter->mode = mode;
        side.printed->store(0, std::memory_order_relaxed);
        switch_packet_print_start.fetch_and(~side.print_bit, std::memory_order_relaxed);
    }
}

void disable(const Direction& side, uint32_t mode)
{
    if (mode == SWITCH_PKT_DEBUG_COUNT) {
        reset(side.count_filter);
    } else {
        reset(side.print_filter);
        side.printed->store(0, std::memory_order_relaxed);
    }
}

} // namespace

void switch_rx_debug_struct_init(switch_pkt_debug_filter_t* filter)
{
    if (filter != nullptr) {
        reset(filter);
    }
}

void switch_tx_debug_struct_init(switch_pkt_debug_filter_t* filter)
{
    switch_rx_debug_struct_init(filter);
}

void switch_enable_rx_debug(const switch_pkt_debug_filter_t* filter, uint32_t mode)
{
    enable(direction(true), filter, mode);
}

void switch_enable_tx_debug(const switch_pkt_debug_filter_t* filter, uint32_t mode)
{
    enable(direction(false), filter, mode);
}

void switch_disable_rx_debug(uint32_t mode)
{
    disable(direction(true), mode);
}

void switch_disable_tx_debug(uint32_t mode)
{
    disable(direction(false), mode);
}

int switch_is_debug_rx(const FrameView& frame, int32_t log_port, const switch_pkt_debug_filter_t* filter)
{
    const bool port_matches = filter->port <= 0 || filter->port == log_port;
    return port_matches && header_matches(*filter, frame) ? 1 : 0;
}

int switch_is_debug_tx(const FrameView& frame, const switch_pkt_debug_filter_t* filter)
{
    return header_matches(*filter, frame) ? 1 : 0;
}

bool take_print_turn(bool receive, const FrameView& frame, int32_t log_port)
{
    const Direction& side = direction(receive);
    const bool matches = receive ? switch_is_debug_rx(frame, log_port, side.print_filter) == 1
                                 : switch_is_debug_tx(frame, side.print_filter) == 1;
    if (!matches) {
        return false;
    }
    if (side.printed->load(std::memory_order_relaxed) < side.print_filter->count) {
        side.printed->fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    switch_packet_print_start.fetch_and(~side.print_bit, std::memory_order_relaxed);
    return false;
}

uint32_t printed_length(bool receive, const FrameView& frame)
{
    const bool brief = direction(receive).print_filter->mode == SWITCH_PKT_DEBUG_BRIEF;
    return brief && frame.length() > kBriefLength ? kBriefLength : frame.length();
}

void print_frame_bytes(const uint8_t* bytes, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i) {
        std::printf("%.2x ", bytes[i]);
        if ((i + 1) % kBytesPerLine == 0) {
            std::printf("\r");
        }
    }
    std::printf("\r");
}
