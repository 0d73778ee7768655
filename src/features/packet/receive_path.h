// The SDK's receive callback: resolves a frame's source into vOLT, logical port and port kind, assembles it into
// the one receive buffer, keeps the CPU counters and diagnostics, and hands it to the host's receive handlers.
#pragma once

#include "base/site.h"
#include "base/types.h"
#include "features/packet/frame_view.h"

#include <ctc/packet.h>
#include <oltswitch/packet.h>

#include <algorithm>
#include <cstdint>

/// The assembled packet: the CPU header first, the frame from byte 40. Guarded by the receive lock.
constexpr uint32_t kRxBufferSize = 9640;
extern uint8_t g_switch_rx_buf[kRxBufferSize];

/// The shortest packet handed on: the CPU header and a frame up to the end of an outer tag.
constexpr uint32_t kShortestRxPacket = CTC_PKT_HDR_LEN + kEthTypeOffset + kVlanTagSize;

/// The OAM information handed with an OAM frame.
constexpr uint32_t kOamInfoSize = 116;

/// Start-up, once the vOLT lock and the port tables exist: until then every packet is dropped with -1.
int switch_ctc_rx_open();

/// The receive callback, on an SDK thread, outside the driver lock. -1 for a source that the port model does not
/// know (or before start-up has built it), else 1, also for a dropped frame. Takes the vOLT lock around the port
/// lookups, then the receive lock; the host's handlers run under the receive lock.
int switch_ctc_rx_handler(ctc_pkt_rx_t* packet);

/// The chip's destination-port entry of a local port: bits 9 to 13 give the global chip (31: a trunk member, with
/// the trunk id as port), bits 0 to 8 the port. The SDK's code, outputs untouched, when the read fails.
int switch_ctc_get_global_dest_port(uint16_t lport, uint32_t* glb_chip_id, uint32_t* glb_port_id);

/// Where a frame came from, as the host's handlers are told.
struct RxSource {
    uint32_t volt_id = 0;
    int port_type = SWITCH_PORT_TYPE_LOGIC; ///< or SWITCH_PORT_TYPE_TRUNK
    switch_rx_port_info_t info{};
};

/// The source gport of a packet: its local port's (or that port's trunk) when `by_lport` says that the local port
/// names the source, else the record's source port.
Gport rx_source_gport(const ctc_pkt_info_t& info, bool by_lport);

/// The vOLT and logical port of a source gport, or the trunk of a trunk gport. -1 for a gport that the port model
/// does not know. Its traces name `site`, the receiver that asks. Takes the vOLT lock.
int resolve_rx_source(Gport gport, uint16_t svid, RxSource* source, Site site = Site::here());

/// Copies the packet's buffers in order into `into` and gives their `total`; false when they would fill its `room`
/// (or a buffer has no bytes), and the packet is to be dropped.
bool assemble_packet(const ctc_pkt_rx_t& packet, uint8_t* into, uint32_t room, uint32_t* total);

/// The packet's `length` as far as its assembled `total` bears it out, for the record's own length is not trusted;
/// false for a packet too short to hand on.
inline bool trusted_length(const ctc_pkt_rx_t& packet, uint32_t total, uint32_t* length)
{
    *length = std::min<uint32_t>(packet.pkt_len, total);
    return *length >= kShortestRxPacket;
}

/// The OAM fields of the record into the 116-byte block that an OAM frame's handler is given.
void fill_oam_info(const ctc_pkt_info_t& info, uint8_t* block);
