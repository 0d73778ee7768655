// Received frames: a packet record and its buffers, as the chip hands them to the driver's receive callback, with
// the diagnostic filters and prints that a frame may meet on its way to a host handler.
//
// Input: a control byte, the record's packet length (u16), its 128-byte information block, the 56-byte filter
// record when the control byte asks for one, then buffers, each a u16 length and its bytes.
#include "chip/packet.h"
#include "features/packet/debug_filter.h"
#include "input.h"
#include "quiet.h"
#include "support/boot.h"

#include <oltswitch/packet.h>

#include <cstdlib>

namespace {

constexpr uint8_t kPrintEveryFrame = 0x01; ///< the summary line and dump of every frame
constexpr uint8_t kCountFilter = 0x02;     ///< the filter given counts the frames it matches
constexpr uint8_t kPrintFilter = 0x04;     ///< the filter given prints the frames it matches
constexpr size_t kMostBuffers = 8;

/// Reads every byte that a handler is promised, so that a length that overstates the frame shows.
int read_everything(uint32_t /*volt_id*/, uint32_t /*unit*/, switch_rx_port_info_t* port_info, uint8_t* frame,
                    int length, int /*cosq*/, int /*tag_flag*/, int /*src_vlan*/, int /*port_type*/)
{
    if (length < 0 || (length > 0 && frame == nullptr) || port_info == nullptr) {
        std::abort();
    }
    volatile uint8_t sum = 0;
    for (int i = 0; i < length; ++i) {
        sum = static_cast<uint8_t>(sum + frame[i]);
    }
    for (uint32_t i = 0; i < port_info->oam_info_len; ++i) {
        sum = static_cast<uint8_t>(sum + port_info->oam_info[i]);
    }
    return 0;
}

void set_filters(uint8_t controls, Input& input)
{
    g_rx_pack_print_flags = (controls & kPrintEveryFrame) != 0 ? 1 : 0;
    switch_disable_rx_debug(SWITCH_PKT_DEBUG_COUNT);
    switch_disable_rx_debug(SWITCH_PKT_DEBUG_BRIEF);
    switch_packet_print_start.store(0);
    if ((controls & (kCountFilter | kPrintFilter)) == 0) {
        return;
    }
    const auto filter = input.take<switch_pkt_debug_filter_t>();
    if ((controls & kCountFilter) != 0) {
        switch_enable_rx_debug(&filter, SWITCH_PKT_DEBUG_COUNT);
    }
    if ((controls & kPrintFilter) != 0) {
        switch_enable_rx_debug(&filter, filter.mode % 2 == 0 ? SWITCH_PKT_DEBUG_BRIEF : SWITCH_PKT_DEBUG_DETAIL);
        switch_packet_print_start.store(SWITCH_PKT_PRINT_RX);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    boot();
    if (hw_driver_register_rx_handler(0, read_everything, 0) != 0) {
        std::abort();
    }
    drop_console_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input(data, size);
    const auto controls = input.take<uint8_t>();
    chip::ReceivedPacket packet;
    packet.pkt_len = input.take<uint16_t>();
    packet.rx_info = input.take<ctc_pkt_info_t>();
    set_filters(controls, input);
    while (!input.empty() && packet.buffers.size() < kMostBuffers) {
        const std::span<const uint8_t> bytes = input.take_bytes(input.take<uint16_t>());
        packet.buffers.emplace_back(bytes.begin(), bytes.end());
    }
    chip::deliver(packet);
    return 0;
}
