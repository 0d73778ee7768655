#include "features/packet/transmit.h"

#include "base/check.h"
#include "base/report.h"
#include "features/packet/debug_filter.h"
#include "features/packet/frame_view.h"
#include "features/vxlan/pon_onu_map.h"

#include <ctc/cli.h>
#include <ctc/error.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t kMacAddressBytes = kEthTypeOffset; ///< both addresses, in front of the tag
constexpr uint32_t kTagEnd = kMacAddressBytes + kVlanTagSize;

/// The bounds of the path, and the buffer's room for what is placed.
int check_length(const TxPath& path, const TxFrame& frame, Site site)
{
    int status = SWITCH_E_NONE;
    if (frame.length < path.shortest || frame.length < 0) {
        status = SWITCH_E_TX_SHORT;
    } else {
        const bool untagged = !frame.tagged && !path.whole && frame.length >= static_cast<int32_t>(kTagEnd);
        const int32_t placed = untagged ? frame.length - static_cast<int32_t>(kVlanTagSize) : frame.length;
        if (frame.length > path.longest || placed > static_cast<int32_t>(CTC_PKT_MTU)) {
            status = SWITCH_E_TX_LONG;
        }
    }
    if (status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, status == SWITCH_E_TX_SHORT ? path.short_message : path.long_message,
                  frame.length);
    }
    return status;
}

/// The frame into the record's buffer: whole, or without its VLAN tag.
void place(ctc_pkt_tx_t& record, const TxPath& path, const TxFrame& frame)
{
    ctc_packet_skb_init(&record.skb);
    const auto length = static_cast<uint32_t>(frame.length);
    if (frame.tagged || path.whole || length < kTagEnd) {
        std::memcpy(ctc_packet_skb_put(&record.skb, length), frame.data, length);
        return;
    }
    std::memcpy(ctc_packet_skb_put(&record.skb, kMacAddressBytes), frame.data, kMacAddressBytes);
    std::memcpy(ctc_packet_skb_put(&record.skb, length - kTagEnd), frame.data + kTagEnd, length - kTagEnd);
}

void keep_diagnostics(const TxPath& path, const TxFrame& frame)
{
    const FrameView view(frame.data, static_cast<uint32_t>(frame.length));
    if (switch_tx_stat_debug.mode != SWITCH_PKT_DEBUG_OFF && switch_is_debug_tx(view, &switch_tx_stat_debug) == 1) {
        count_frame({tx_pkts_debug, tx_bytes_debug}, frame.length);
    }
    print_if_wanted(false, view, 0, [&] { path.label(frame.subject, frame.info.dest_gport, frame.length); });
    count_frame({tx_pkts, tx_bytes}, frame.length);
    count_frame(path.counters, frame.length);
}

void print_trunk_label(int32_t trunk, Gport gport, int32_t length)
{
    std::printf("\r\n[TX TRUNK] trunk=%d gport=0x%x length=%d\r\n", trunk, gport, length);
}

} // namespace

void print_tx_port_label(int32_t port, Gport gport, int32_t length)
{
    std::printf("\r\n[TX PORT] port=%d gport=0x%x length=%d\r\n", port, gport, length);
}

const TxPath kPortTxPath{
    kShortestTxFrame,  kLongestTxFrame,    kTxLengthMessage, {tx_pkts_port, tx_bytes_port}, false, false,
    kTxRefusalMessage, print_tx_port_label};
const TxPath kTrunkTxPath{
    kShortestTxFrame,  kLongestTxFrame,  kTxLengthMessage, {tx_pkts_port, tx_bytes_port}, false, false,
    kTxRefusalMessage, print_trunk_label};

int switch_mutex_tx_init()
{
    if (!g_switch_mutex_tx.create()) {
        REPORT(error, "Error: g_switch_mutex_tx=osal_semMCreate() failed!\r");
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_mutex_tx_lock(Site site)
{
    g_switch_mutex_tx.take(site);
    return SWITCH_E_NONE;
}

int switch_mutex_tx_unlock(Site site)
{
    g_switch_mutex_tx.give(site);
    return SWITCH_E_NONE;
}

int transmit_locked(const TxPath& path, const TxFrame& frame, Site site)
{
    TRY(check_length(path, frame, site));
    ctc_pkt_tx_t record{};
    record.tx_info = frame.info;
    record.tx_info.is_critical = 1;
    place(record, path, frame);
    REPORT_AT(site, Report::tx, "Send pkt to gport(0x%04x)\r\n", frame.info.dest_gport);
    keep_diagnostics(path, frame);
    const int status = ctc_packet_tx(&record);
    if (status < 0) {
        ctc_cli_out(path.refusal_message, status, ctc_get_error_desc(status));
        return path.refusal_is_internal ? SWITCH_E_INTERNAL : status;
    }
    return status;
}

int transmit(const TxPath& path, const TxFrame& frame, Site site)
{
    const Guard lock(g_switch_mutex_tx, site);
    return transmit_locked(path, frame, site);
}

int switch_ctc_send_pkt_to_gport_tag(uint32_t /*unit*/, int32_t log_port, Gport gport, const uint8_t* data,
                                     int32_t length, uint32_t tag, uint32_t /*vlan*/)
{
    CHECK_NOT_NULL(data);
    TxFrame frame{.data = data, .length = length, .tagged = tag != 0, .subject = log_port, .info = {}};
    frame.info.flags = CTC_PKT_FLAG_NHID_VALID | CTC_PKT_FLAG_MCAST;
    frame.info.dest_gport = gport;
    frame.info.priority = kPortTxPriority;
    if (is_pon_onu_mapped_slot(log_port)) {
        // The slot's card takes the frame as it is, with no S-VLAN of ours.
        frame.info.flags |= CTC_PKT_FLAG_SRC_SVID_VALID;
        frame.info.src_svid = 0;
    }
    return transmit(kPortTxPath, frame);
}
