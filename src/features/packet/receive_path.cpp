#include "features/packet/receive_path.h"

#include "base/gport.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/volt_lock.h"
#include "features/packet/cpu_counters.h"
#include "features/packet/debug_filter.h"
#include "features/packet/dump.h"
#include "features/packet/frame_view.h"
#include "features/packet/mac_depth.h"
#include "features/packet/receive.h"
#include "features/vxlan/pon_onu_map.h"

#include <ctc/dkit.h>
#include <ctc/error.h>
#include <oltswitch/packet.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

constinit uint8_t g_switch_rx_buf[kRxBufferSize] = {};

namespace {

constinit std::atomic<bool> s_open{false};

// CPU reasons that the callback treats apart.
constexpr uint32_t kQueueTwoReason = 76;
constexpr uint32_t kOamReasons[] = {98, 114, 120, 123};
constexpr uint32_t kGlobalPortBits = 9;
constexpr uint32_t kGlobalPortMask = (1U << kGlobalPortBits) - 1;
constexpr uint32_t kGlobalChipMask = 0x1F;
constexpr int kQueueTwo = 2;
/// The OAM block is laid out as the record from its information block on; n of the block is n + 20 of the record.
constexpr uint32_t kOamInfoCosOffset = 25;
constexpr uint32_t kOamInfoTypeOffset = 28;

bool is_oam_reason(uint32_t reason)
{
    return std::find(std::begin(kOamReasons), std::end(kOamReasons), reason) != std::end(kOamReasons);
}

} // namespace

void fill_oam_info(const ctc_pkt_info_t& info, uint8_t* block)
{
    std::memset(block, 0, kOamInfoSize);
    block[kOamInfoCosOffset] = info.src_cos;
    constexpr size_t kOamPart = offsetof(ctc_pkt_info_t, ptp_seconds) - offsetof(ctc_pkt_info_t, oam_type);
    std::memcpy(block + kOamInfoTypeOffset, &info.oam_type, kOamPart);
}

Gport rx_source_gport(const ctc_pkt_info_t& info, bool by_lport)
{
    if (!by_lport) {
        return info.src_port;
    }
    uint32_t chip = 0;
    uint32_t port = 0;
    if (switch_ctc_get_global_dest_port(info.lport, &chip, &port) == SWITCH_E_NONE && chip == kTrunkChip) {
        return trunk_gport(port);
    }
    return gport_of(g_switch_gchip_id, info.lport);
}

namespace {

/// The vOLT of a physical gport: the one its port lends the frame's VLAN to, else the lowest it belongs to.
int physical_source(const switch_volt_phy_gport_entry& entry, uint16_t svid, RxSource* source, Site site = Site::here())
{
    const auto log_port = static_cast<int32_t>(entry.log_port_id);
    uint32_t volt = 0;
    uint32_t mapped = 0;
    switch_log_port_tab_vlan_map_volt_get(log_port, svid & kVidMask, &volt, &mapped);
    if (mapped == 1) {
        REPORT_AT(site, Report::rx, "port vlan %d map to volt %d\n\r", svid & kVidMask, static_cast<int>(volt));
    } else if (!lowest_volt_of(entry, &volt)) {
        REPORT_AT(site, Report::rx, "switch_volt_phy_gport_tab_volt_id_get volt_id_cnt=0\n\r");
        return SWITCH_E_INTERNAL;
    }
    source->volt_id = volt;
    source->info.log_port = entry.log_port_id;
    REPORT_AT(site, Report::rx, "rx1 src_port=0x%04x volt_id=%d log_port=%d phy_gport_id=0x%04x\r\n",
              source->info.phy_gport, static_cast<int>(volt), log_port, source->info.phy_gport);
    return SWITCH_E_NONE;
}

} // namespace

int resolve_rx_source(Gport gport, uint16_t svid, RxSource* source, Site site)
{
    source->info.phy_gport = gport;
    if (is_trunk_source(gport)) {
        source->port_type = SWITCH_PORT_TYPE_TRUNK;
        source->info.log_port = gport & kPortInSliceMask;
        return SWITCH_E_NONE;
    }
    const Guard lock(g_switch_mutex_volt);
    switch_volt_phy_gport_entry* entry = nullptr;
    if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry) == SWITCH_E_NONE) {
        return physical_source(*entry, svid, source, site);
    }
    switch_volt_used_int_gport_entry* internal = nullptr;
    if (switch_volt_used_int_gport_tab_get(static_cast<int32_t>(gport), &internal) != SWITCH_E_NONE) {
        REPORT_AT(site, Report::rx, "switch_volt_used_int_gport_tab_get failed!\n\r");
        return SWITCH_E_INTERNAL;
    }
    source->volt_id = internal->volt_id;
    source->info.log_port = internal->log_port_id;
    REPORT_AT(site, Report::rx, "rx2 src_port=0x%04x volt_id=%d log_port=%d phy_gport_id(internal)=0x%04x\r\n", gport,
              static_cast<int>(internal->volt_id), static_cast<int>(internal->log_port_id), gport);
    return SWITCH_E_NONE;
}

bool assemble_packet(const ctc_pkt_rx_t& packet, uint8_t* into, uint32_t room, uint32_t* total)
{
    *total = 0;
    for (uint32_t i = 0; i < packet.buf_count; ++i) {
        const ctc_pkt_buf_t& buffer = packet.pkt_buf[i];
        if (buffer.len == 0) {
            continue; // an empty buffer may come without bytes, and memcpy takes no null pointer
        }
        if (buffer.len > room - 1 - *total || buffer.data == nullptr) {
            return false;
        }
        std::memcpy(into + *total, buffer.data, buffer.len);
        *total += buffer.len;
    }
    return true;
}

namespace {

/// What the handlers are given of the assembled frame.
struct Frame {
    uint8_t* bytes;
    int length;
    int cosq;
    int src_vlan;
    int vid;
};

/// Whether the frame came in on a line-card slot's logical port.
bool from_slot(const RxSource& source)
{
    return source.port_type == SWITCH_PORT_TYPE_LOGIC &&
           switch_log_port_is_slot(static_cast<LogPort>(source.info.log_port)) == 1;
}

/// A slot port's frame loses its outer tag; its length stays as received.
void strip_slot_tag(Frame& frame)
{
    constexpr uint32_t kTagEnd = kEthTypeOffset + kVlanTagSize;
    std::memmove(frame.bytes + kEthTypeOffset, frame.bytes + kTagEnd, static_cast<uint32_t>(frame.length) - kTagEnd);
}

/// Whether g_rx_pack_print_flags asks for a dump, read whole: the command that sets it runs on another thread.
bool dumping_received_frames()
{
    return std::atomic_ref(g_rx_pack_print_flags).load(std::memory_order_relaxed) == 1;
}

/// A slot in PON/ONU mapping hands its frames over whole: what tells the host their source is the inner VLAN.
void use_mapped_slot_vlan(const RxSource& source, const ctc_pkt_info_t& info, Frame& frame)
{
    if (switch_get_vxlan_pon_onu_map_en(static_cast<int32_t>(source.info.log_port)) != 1) {
        return;
    }
    frame.src_vlan = info.src_cvid;
    if (dumping_received_frames()) {
        std::printf("vxlan pon/onu mapping enabled for this port\n\r");
    }
}

void count_and_print(const RxSource& source, const Frame& frame, const ctc_pkt_info_t& info)
{
    const FrameView view(frame.bytes, static_cast<uint32_t>(frame.length));
    const auto log_port = static_cast<int32_t>(source.info.log_port);
    count_frame({rx_pkts, rx_bytes}, frame.length);
    if (switch_rx_stat_debug.mode != SWITCH_PKT_DEBUG_OFF &&
        switch_is_debug_rx(view, log_port, &switch_rx_stat_debug) == 1) {
        count_frame({rx_pkts_debug, rx_bytes_debug}, frame.length);
    }
    print_if_wanted(true, view, log_port, [&] {
        std::printf("\r\n[RX] length=%d vid=%d src_vlan=%d port=%d gport=0x%x cosq=%d reason=%d\r\n", frame.length,
                    frame.vid, frame.src_vlan, log_port, source.info.phy_gport, frame.cosq,
                    static_cast<int>(info.reason));
    });
    if (dumping_received_frames()) {
        std::printf("packet received with length=%d vid=%d src_svid=%d tag_flag=%d phy_gport_id=0x%04x             "
                    "logical_port=%d port_type=%d volt=%d cosq=%d reason=%d fid=%d\r\n",
                    frame.length, frame.vid, frame.src_vlan, frame.vid != 0 ? 1 : 0, source.info.phy_gport, log_port,
                    source.port_type, static_cast<int>(source.volt_id), frame.cosq, static_cast<int>(info.reason),
                    info.fid);
        switch_ctc_packet_dump(frame.bytes, static_cast<uint32_t>(frame.length));
    }
}

/// The MAC-depth test ends at its limit under the driver lock, as its commands do; the receive lock is let go
/// first, since the driver lock lies inside it.
void end_mac_depth_test()
{
    const Guard lock(g_sdk_lock);
    if (g_switch_test_mac_depth_en.load() == 1) {
        switch_test_mac_depth_disable();
    }
}

/// Under the receive lock: assembly, the frame's values, the counters and the handlers. True when the MAC-depth
/// test has reached its limit.
bool deliver(const ctc_pkt_rx_t& packet, RxSource& source, Site site = Site::here())
{
    const Guard lock(switch_rx_mutex());
    uint32_t total = 0;
    if (!assemble_packet(packet, g_switch_rx_buf, kRxBufferSize, &total)) {
        return false; // dropped unseen: it would fill the buffer
    }
    REPORT_AT(site, Report::rx, "frame_size %d len %d\n\r", static_cast<int>(total), packet.pkt_len);
    uint32_t packet_length = 0;
    if (!trusted_length(packet, total, &packet_length)) {
        return false;
    }
    const ctc_pkt_info_t& info = packet.rx_info;
    Frame frame{.bytes = g_switch_rx_buf + CTC_PKT_HDR_LEN,
                .length = static_cast<int>(packet_length - CTC_PKT_HDR_LEN),
                .cosq = info.reason == kQueueTwoReason ? kQueueTwo : info.src_cos,
                .src_vlan = info.src_svid,
                .vid = 0};
    if (from_slot(source)) {
        strip_slot_tag(frame);
        use_mapped_slot_vlan(source, info, frame);
    }
    frame.vid = outer_vid(FrameView(frame.bytes, static_cast<uint32_t>(frame.length)));
    count_and_print(source, frame, info);

    bool limit_reached = false;
    if (source.port_type == SWITCH_PORT_TYPE_LOGIC &&
        mac_depth_swallows(static_cast<int32_t>(source.info.log_port), &limit_reached)) {
        return limit_reached;
    }
    g_rx_handler_list.notify(source.volt_id, 0U, &source.info, frame.bytes, frame.length, frame.cosq,
                             frame.vid != 0 ? 1 : 0, frame.src_vlan, source.port_type);
    return false;
}

} // namespace

int switch_ctc_rx_open()
{
    s_open.store(true, std::memory_order_release);
    return SWITCH_E_NONE;
}

int switch_ctc_rx_handler(ctc_pkt_rx_t* packet)
{
    if (packet == nullptr || !s_open.load(std::memory_order_acquire)) {
        return SWITCH_E_INTERNAL;
    }
    const ctc_pkt_info_t& info = packet->rx_info;
    REPORT(rx, "rx packet: src_port=0x%04x, src_chip=0x%x, lport=%d, svid=%d, reason=%d\r\n", info.src_port,
           info.src_chip, info.lport, info.src_svid, static_cast<int>(info.reason));
    RxSource source;
    uint8_t oam_info[kOamInfoSize];
    if (is_oam_reason(info.reason)) {
        fill_oam_info(info, oam_info);
        source.info.oam_info = oam_info;
        source.info.oam_info_len = kOamInfoSize;
    }
    const bool by_lport = (info.oam_flags & CTC_PKT_OAM_FLAG_LPORT_VALID) != 0;
    TRY(resolve_rx_source(rx_source_gport(info, by_lport), info.src_svid, &source));
    if (deliver(*packet, source)) {
        end_mac_depth_test();
    }
    return 1;
}

int switch_ctc_get_global_dest_port(uint16_t lport, uint32_t* glb_chip_id, uint32_t* glb_port_id)
{
    char table[] = "DsDestPort";
    char field[] = "globalDestPort";
    ctc_dkit_table_info table_info{.table_name = table, .field_name = field, .index = lport, .value = {}};
    const int status = ctc_dkit_read_table(kLocalChip, &table_info);
    if (status < 0) {
        REPORT(error, "error to read table DsDestPort! ret = %s\n\r", ctc_get_error_desc(status));
        return status;
    }
    *glb_chip_id = (table_info.value[0] >> kGlobalPortBits) & kGlobalChipMask;
    *glb_port_id = table_info.value[0] & kGlobalPortMask;
    REPORT(param, "lport = %d, glb_chip_id = %d, glb_port_id = %d", lport, static_cast<int>(*glb_chip_id),
           static_cast<int>(*glb_port_id));
    return SWITCH_E_NONE;
}
