// The CPU packet path against floors that do only what no implementation can avoid: the same lock pairs, one copy
// of the frame and the handler's call for receive; the cleared record, the copy and the SDK's transmit for
// transmit.
#include "chip/packet.h"
#include "core/model/gport_tables.h"
#include "core/model/inject_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/volt_lock.h"
#include "features/packet/frame_view.h"
#include "features/packet/receive.h"
#include "features/packet/receive_path.h"
#include "features/packet/transmit.h"
#include "goal.h"

#include <oltswitch/packet.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <cstring>
#include <vector>

namespace {

constexpr size_t kCalls = 1000;
constexpr uint32_t kShortestFrame = 64;
constexpr uint32_t kLongestUntaggedFrame = 1518;
constexpr uint8_t kFiller = 0x5A; ///< every byte but the tag: any value serves

int consume(uint32_t /*volt_id*/, uint32_t /*unit*/, switch_rx_port_info_t* port_info, uint8_t* frame, int length,
            int /*cosq*/, int /*tag_flag*/, int /*src_vlan*/, int /*port_type*/)
{
    benchmark::DoNotOptimize(port_info);
    benchmark::DoNotOptimize(frame[length - 1]);
    return SWITCH_HANDLED;
}

/// A packet as the SDK delivers it: the CPU header and the frame in one buffer, from a physical port in vOLT 0.
struct Packet {
    explicit Packet(uint32_t frame_length) : bytes(CTC_PKT_HDR_LEN + frame_length, kFiller)
    {
        store_be16(&bytes[CTC_PKT_HDR_LEN + kEthTypeOffset], kTpid);
        buffer = {bytes.data(), static_cast<uint32_t>(bytes.size())};
        record.pkt_len = static_cast<uint16_t>(bytes.size());
        record.buf_count = 1;
        record.pkt_buf = &buffer;
        record.rx_info.src_port = physical_source();
    }

    /// An uplink port of the card, made a member of vOLT 0, so that the lookup runs under the vOLT lock.
    static uint32_t physical_source();

    std::vector<uint8_t> bytes;
    ctc_pkt_buf_t buffer{};
    ctc_pkt_rx_t record{};
};

uint32_t Packet::physical_source()
{
    constexpr int32_t kUplink = 18;
    uint32_t* gports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(kUplink, &gports, &count);
    switch_volt_phy_gport_entry* entry = nullptr;
    must(count > 0 ? switch_volt_phy_gport_tab_get(static_cast<int32_t>(gports[0]), &entry) : SWITCH_E_NOT_FOUND);
    switch_volt_phy_gport_tab_volt_id_set(entry, 0);
    return gports[0];
}

double receive_over_floor(uint32_t frame_length)
{
    boot();
    must(hw_driver_register_rx_handler(0, consume, 0));
    Packet packet(frame_length);
    static uint8_t copy[kRxBufferSize];
    switch_rx_handler_fn volatile handler = consume;
    switch_rx_port_info_t info{};
    const double floor = nanoseconds([&] {
        g_switch_mutex_volt.take(Site::here());
        g_switch_mutex_volt.give(Site::here());
        const Guard lock(switch_rx_mutex());
        std::memcpy(copy, packet.bytes.data(), packet.bytes.size());
        handler(0, 0, &info, copy + CTC_PKT_HDR_LEN, static_cast<int>(frame_length), 0, 0, 0, 0);
    });
    return nanoseconds([&] { must(switch_ctc_rx_handler(&packet.record)); }) / floor;
}

double transmit_over_floor(uint32_t frame_length)
{
    boot();
    chip::keep_sent_packets(false);
    const std::vector<uint8_t> frame(frame_length, kFiller);
    const double floor = nanoseconds([&] {
        const Guard driver(g_sdk_lock);
        const Guard lock(g_switch_mutex_tx);
        ctc_pkt_tx_t record{};
        ctc_packet_skb_init(&record.skb);
        std::memcpy(ctc_packet_skb_put(&record.skb, frame_length), frame.data(), frame_length);
        record.tx_info.dest_gport = g_cpu_send_packet_inter_ports[0];
        must(ctc_packet_tx(&record));
    });
    return nanoseconds([&] { must(hw_driver_send_ether_pkt(0, 0, 0, frame.data(), static_cast<int>(frame_length))); }) /
           floor;
}

/// Allocations in `kCalls` calls of `operation`, after one call to warm up.
template <typename Operation>
double allocations_of(Operation operation)
{
    operation();
    const size_t before = allocations();
    for (size_t i = 0; i < kCalls; ++i) {
        operation();
    }
    return static_cast<double>(allocations() - before);
}

const Goal kReceive64("receive, 64 bytes / floor", 2.0, [] { return receive_over_floor(kShortestFrame); });
const Goal kReceive1518("receive, 1518 bytes / floor", 2.0, [] { return receive_over_floor(kLongestUntaggedFrame); });
const Goal kTransmit64("transmit, 64 bytes / floor", 1.5, [] { return transmit_over_floor(kShortestFrame); });
const Goal kTransmit1518("transmit, 1518 bytes / floor", 1.5,
                         [] { return transmit_over_floor(kLongestUntaggedFrame); });

const Goal kReceiveAllocates("receive: allocations in 1000 frames", 0, [] {
    boot();
    must(hw_driver_register_rx_handler(0, consume, 0));
    Packet packet(kLongestUntaggedFrame);
    return allocations_of([&] { must(switch_ctc_rx_handler(&packet.record)); });
});

const Goal kTransmitAllocates("transmit: allocations in 1000 frames", 0, [] {
    boot();
    chip::keep_sent_packets(false);
    const std::vector<uint8_t> frame(kLongestUntaggedFrame, kFiller);
    return allocations_of(
        [&] { must(hw_driver_send_ether_pkt(0, 0, 0, frame.data(), static_cast<int>(kLongestUntaggedFrame))); });
});

} // namespace
