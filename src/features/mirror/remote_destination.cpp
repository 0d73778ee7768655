/*
 * Keeps the one remote-mirror destination and builds the chip path behind it: frames that reach an
 * internal loop port are cross-connected to a tunnel nexthop that wraps them in UDP over IPv4.
 * Start-up clears the shared record and allocates the loop port. The setter resolves the port to a
 * gport, stores the fields, swaps the tunnel nexthop and points the loop port at the new one; the
 * getter copies the fields out. The tunnel builder and remover work on ids from the common
 * nexthop-id pool and leave the record alone, so whoever calls them must keep the id.
 */
#include "features/mirror/remote_destination.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "core/classify/remote_mirror.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "features/mirror/internal_loops.h"

#include <ctc/mac.h>
#include <ctc/nexthop.h>
#include <ctc/port.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

/// What a loop port forwards to before any destination is set.
constexpr uint32_t kStartUpNexthop = 1;
constexpr uint32_t kPortTypeLogical = 0;
constexpr uint32_t kPortTypeTrunk = 1;
constexpr uint8_t kUdpTunnelType = 1;
constexpr uint8_t kTunnelTtl = 64;
constexpr uint32_t kTunnelUntagged = 0x1000; ///< the outer header carries no VLAN tag

// A reference, not a copy: each write through it lands in the shared record at once.
auto& destination = g_switch_remote_mirror_destination_info;

/// The loop port and its nexthop, recorded in the destination.
int allocate_loop_port(Site site = Site::here())
{
    uint32_t loop_lport = 0;
    uint32_t loop_nexthop = 0;
    // A failure returns before either field is written, so the loop gport stays 0 and the setter
    // tries the allocation again on its next call.
    TRY(fatal_if_failed(switch_ctc_alloc_int_iloop_lport(g_switch_gchip_id, &loop_lport, &loop_nexthop),
                        "switch_ctc_alloc_int_iloop_lport(g_switch_gchip_id, &loop_lport, &loop_nexthop)", site));
    destination.loop_mirror_dst_gport = gport_of(g_switch_gchip_id, loop_lport);
    destination.loop_mirror_nexthop = loop_nexthop;
    // Mirrored frames still carry the source MACs of real stations; with learning on, those
    // addresses would move to the loop port and draw normal traffic there.
    ctc_port_set_learning_en(destination.loop_mirror_dst_gport, false);
    return SWITCH_E_NONE;
}

/// The destination's gport; 0 when a logical port has none.
int destination_gport(uint32_t port, uint32_t port_type, Gport* gport, Site site = Site::here())
{
    if (port_type == kPortTypeTrunk) {
        // Bounded, since 0x1F00 | port names no trunk of its own past 31 (0x1F00 | 256 is trunk 0's gport).
        TRY(check_range("port", port, 0, {kLastTrunk, "31"}, site));
        *gport = trunk_gport(port);
        return SWITCH_E_NONE;
    }
    // Reached with a type that is neither trunk nor logical: 2, for example, exceeds the maximum
    // of 1, and the check reports it and supplies the error code.
    if (port_type != kPortTypeLogical) {
        return check_max("port_type", port_type, {kPortTypeTrunk, "1"}, site);
    }
    // Only the first gport found in vOLT 0 is used. A failed lookup and an empty result both end
    // as 0, which the setter takes as nothing to do.
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    *gport =
        switch_volt_port_logical_to_gport(0, static_cast<int32_t>(port), gports, &count) == SWITCH_E_NONE && count > 0
            ? gports[0]
            : 0;
    return SWITCH_E_NONE;
}

// Both MACs must be non-null and kMacSize bytes long; the setter checks the pointers before it
// calls this.
void store(uint32_t port, uint32_t port_type, uint16_t vid, uint32_t pri, uint32_t sip, uint32_t dip, uint32_t dscp,
           uint32_t l4_src_port, uint32_t l4_dst_port, const uint8_t* smac, const uint8_t* dmac)
{
    destination.mirror_dst_port = port;
    destination.port_type = port_type;
    destination.vid = vid;
    destination.pri = pri;
    destination.sip = sip;
    destination.dip = dip;
    destination.dscp = dscp;
    destination.l4_src_port = l4_src_port;
    destination.l4_dst_port = l4_dst_port;
    std::memcpy(destination.smac, smac, kMacSize);
    std::memcpy(destination.dmac, dmac, kMacSize);
}

void trace_tunnel(uint32_t unit, uint16_t dest_gport, uint16_t vid, const uint8_t* dmac, uint32_t sip, uint32_t dip,
                  uint16_t l4_src_port, uint16_t l4_dst_port, Site site = Site::here())
{
    REPORT_AT(site, Report::param,
              "unit %d, dest_gport 0x%x, outer_vlan %d l4_srcport %d l4_dstport %d outer_sip 0x%08x, outer_dip "
              "0x%08x\n\r",
              unit, dest_gport, vid, l4_src_port, l4_dst_port, sip, dip);
    TRACE(param, "outer_dest_mac ");
    // The builder traces before it checks its pointers, so a null MAC can arrive here.
    if (dmac != nullptr) {
        TRACE(param, "%02x-%02x-%02x-%02x-%02x-%02x", MAC_BYTES(dmac));
    } else {
        TRACE(param, "null");
    }
    TRACE(param, "\r\n");
}

} // namespace

int switch_ctc_remote_mirror_init()
{
    // Zero has a meaning in two fields: no loop port allocated, and no tunnel nexthop to remove.
    // Clearing also forgets any ids held before without freeing them, so this belongs at start-up
    // only.
    destination = {};
    TRY(allocate_loop_port());
    ctc_port_set_cross_connect(destination.loop_mirror_dst_gport, kStartUpNexthop);
    return SWITCH_E_NONE;
}

int switch_ctc_set_remote_mirror_global_config(uint32_t unit, uint32_t port, uint32_t port_type, uint16_t vid,
                                               uint32_t pri, uint32_t sip, uint32_t dip, uint32_t dscp,
                                               uint32_t l4_src_port, uint32_t l4_dst_port, const uint8_t* smac,
                                               const uint8_t* dmac)
{
    Gport gport = 0;
    TRY(destination_gport(port, port_type, &gport));
    // The previous destination, with its tunnel and cross-connection, stays in force.
    if (gport == 0) {
        return SWITCH_E_NONE;
    }
    CHECK_NOT_NULL(smac); // before the MACs are stored
    CHECK_NOT_NULL(dmac);
    store(port, port_type, vid, pri, sip, dip, dscp, l4_src_port, l4_dst_port, smac, dmac);
    // True only when the allocation at start-up, or in an earlier call, did not succeed.
    if (destination.loop_mirror_dst_gport == 0) {
        TRY(allocate_loop_port());
    }
    // The old tunnel goes first, which returns its nexthop id to the pool before the builder asks
    // for one.
    if (destination.add_udp_header_nexthop != 0) {
        switch_ctc_remove_udp_ip_tunnel_nexthop(destination.add_udp_header_nexthop);
        // Cleared at once, so that if the build below fails, the next call does not remove the
        // same nexthop again, by which time its id may belong to another user.
        destination.add_udp_header_nexthop = 0;
    }
    uint32_t nexthop = 0;
    if (const int status = switch_ctc_add_udp_ip_tunnel_nexthop(unit, low16(gport), vid, smac, dmac, sip, dip,
                                                                static_cast<uint8_t>(dscp), low16(l4_src_port),
                                                                low16(l4_dst_port), &nexthop);
        status != SWITCH_E_NONE) {
        // Without a tunnel the loop port goes back to where it stood before any destination was set.
        ctc_port_set_cross_connect(destination.loop_mirror_dst_gport, kStartUpNexthop);
        return status;
    }
    // Recorded before the cross-connect: should that call fail, the next set still finds this
    // tunnel and removes it.
    destination.add_udp_header_nexthop = nexthop;
    SDK_TRY_AS("ctc_port_set_cross_connect(g_switch_remote_mirror_destination_info.loop_mirror_dst_gport, "
               "g_switch_remote_mirror_destination_info.add_udp_header_nexthop)",
               ctc_port_set_cross_connect(destination.loop_mirror_dst_gport, destination.add_udp_header_nexthop));
    return SWITCH_E_NONE;
}

int switch_ctc_get_remote_mirror_global_config(uint32_t /*unit*/, uint32_t* mirror_dst_port, uint32_t* port_type,
                                               uint16_t* vid, uint32_t* pri, uint32_t* sip, uint32_t* dip,
                                               uint32_t* dscp, uint32_t* l4_src_port, uint32_t* l4_dst_port,
                                               uint8_t* smac, uint8_t* dmac)
{
    // No output is optional, and every pointer is checked before the first write, so a failed call
    // leaves the caller's variables as they were.
    CHECK_NOT_NULL(mirror_dst_port);
    CHECK_NOT_NULL(port_type);
    CHECK_NOT_NULL(vid);
    CHECK_NOT_NULL(pri);
    CHECK_NOT_NULL(sip);
    CHECK_NOT_NULL(dip);
    CHECK_NOT_NULL(dscp);
    CHECK_NOT_NULL(l4_src_port);
    CHECK_NOT_NULL(l4_dst_port);
    CHECK_NOT_NULL(smac);
    CHECK_NOT_NULL(dmac);
    *mirror_dst_port = destination.mirror_dst_port;
    *port_type = destination.port_type;
    *vid = low16(destination.vid);
    *pri = destination.pri;
    *sip = destination.sip;
    *dip = destination.dip;
    *dscp = destination.dscp;
    *l4_src_port = destination.l4_src_port;
    *l4_dst_port = destination.l4_dst_port;
    std::memcpy(smac, destination.smac, kMacSize);
    std::memcpy(dmac, destination.dmac, kMacSize);
    return SWITCH_E_NONE;
}

int switch_ctc_add_udp_ip_tunnel_nexthop(uint32_t unit, uint16_t dest_gport, uint16_t vid, const uint8_t* smac,
                                         const uint8_t* dmac, uint32_t sip, uint32_t dip, uint8_t dscp,
                                         uint16_t l4_src_port, uint16_t l4_dst_port, uint32_t* nexthop_id)
{
    trace_tunnel(unit, dest_gport, vid, dmac, sip, dip, l4_src_port, l4_dst_port);
    CHECK_NOT_NULL(nexthop_id);
    CHECK_NOT_NULL(smac);
    CHECK_NOT_NULL(dmac);
    uint32_t nhid = 0;
    // From here on the id is owned by this function: it must either reach the caller through
    // nexthop_id or go back to the pool.
    SDK_TRY_AS("switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &nhid)",
               switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &nhid));

    ctc_ip_tunnel_nh_param_t nh_param{};
    nh_param.gport = dest_gport;
    nh_param.vid = vid;
    nh_param.oif_valid = 1;
    // `mac` takes the outer destination address and `mac_sa` the outer source, the reverse of the
    // parameter order.
    std::memcpy(nh_param.mac, dmac, kMacSize);
    std::memcpy(nh_param.mac_sa, smac, kMacSize);
    nh_param.tunnel_type = kUdpTunnelType;
    nh_param.ttl = kTunnelTtl;
    // A vid of 0 sets the untagged flag; a vid of 100 leaves the flags 0 and the outer header is
    // tagged with 100.
    nh_param.flag = vid == 0 ? kTunnelUntagged : 0;
    nh_param.dscp_select = 0;
    nh_param.dscp_or_tos = dscp;
    nh_param.l4_dst_port = l4_dst_port;
    nh_param.l4_src_port = l4_src_port;
    // An IPv4 address needs only word 0 of the array; the other words stay zero from the
    // initialisation.
    nh_param.ip_sa[0] = sip;
    nh_param.ip_da[0] = dip;
    if (const int status =
            fatal_if_failed(ctc_nh_add_ip_tunnel(nhid, &nh_param), "ctc_nh_add_ip_tunnel(nhid, &nh_param)");
        status < 0) {
        // Without this each failed build would use up one pool id. The caller's nexthop_id is not
        // written on this path.
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, nhid);
        return status;
    }
    *nexthop_id = nhid;
    return SWITCH_E_NONE;
}

void switch_ctc_remove_udp_ip_tunnel_nexthop(uint32_t nexthop_id, Site site)
{
    // The chip entry is removed before the id is freed, so the pool cannot hand out an id that the
    // chip still uses. A failure here does not stop the second step.
    SDK_NOTE_AT(site, error, ctc_nh_remove_ip_tunnel(nexthop_id));
    SDK_NOTE_AT(site, error, switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, nexthop_id));
}
