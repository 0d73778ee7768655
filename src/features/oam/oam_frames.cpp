#include "features/oam/oam_frames.h"

#include "features/oam/handlers.h"
#include "features/packet/receive_path.h"

#include <ctc/error.h>

#include <cstring>

constinit uint8_t g_switch_oam_rx_buf[kOamRxBufferSize] = {};

namespace {

/// In the OAM information block, where the source port goes: the logical port or the trunk id.
constexpr size_t kSourcePortOffset = offsetof(ctc_pkt_info_t, src_port);
/// In the frame's own flags word (not the OAM flags that the receive path reads): the local port names the source.
constexpr uint32_t kLportNamesSource = 0x20;

} // namespace

int switch_ctc_oam_pk_to_cpu_handler(ctc_pkt_rx_t* pkt_rx)
{
    if (pkt_rx == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    const ctc_pkt_info_t& info = pkt_rx->rx_info;
    uint8_t record[kOamInfoSize] = {};
    const Guard lock(g_switch_ctc_oam_to_cpu_mutex);
    const Gport gport = rx_source_gport(info, (info.flags & kLportNamesSource) != 0);
    REPORT(param, "flags=0x%x, src_port=%d, pkt_rx->rx_info.lport=%d, pkt_rx->rx_info.src_port=%d\r\n", info.flags,
           static_cast<int>(gport), info.lport, static_cast<int>(info.src_port));
    uint32_t total = 0;
    if (!assemble_packet(*pkt_rx, g_switch_oam_rx_buf, kOamRxBufferSize, &total)) {
        return 1;
    }
    uint32_t packet_length = 0;
    if (!trusted_length(*pkt_rx, total, &packet_length)) {
        return 1;
    }
    const auto length = static_cast<int>(packet_length - CTC_PKT_HDR_LEN);
    REPORT(param, "frame_size %d\n\r", length);
    fill_oam_info(info, record);

    RxSource source;
    TRY(resolve_rx_source(gport, info.src_svid, &source));
    const uint32_t port = source.info.log_port;
    std::memcpy(record + kSourcePortOffset, &port, sizeof port);
    const int is_trunk = source.port_type == SWITCH_PORT_TYPE_TRUNK ? 1 : 0;
    REPORT(param, "oam type=%u flags=0x%x vid=%u mep_index=%u port=%u trunk=%d\r\n", info.oam_type, info.oam_flags,
           info.oam_vid, info.oam_mep_index, port, is_trunk);
    g_switch_ctc_oam_to_cpu_handler_list.notify(static_cast<void*>(record), g_switch_oam_rx_buf + CTC_PKT_HDR_LEN,
                                                length, is_trunk);
    return 1;
}
