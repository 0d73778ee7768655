#include "features/packet/arp_proxy_send.h"

#include "base/check.h"
#include "base/gport.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/volt/membership.h"
#include "features/packet/port_send.h"
#include "features/packet/transmit.h"

#include <host/system.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <cstdio>

namespace {

constexpr int32_t kLongestArpFrame = 3000;

void print_label(int32_t port, Gport gport, int32_t length)
{
    std::printf("\r\n[TX ARP PROXY] port=%d gport=0x%x length=%d\r\n", port, gport, length);
}

constexpr TxPath kArpProxyPath{
    kShortestTxFrame,  kLongestArpFrame, kTxLengthMessage, {tx_pkts_arp_proxy, tx_bytes_arp_proxy}, false, false,
    kTxRefusalMessage, print_label};

/// The logical port behind a physical uplink gport or an internal gport; its failure's code.
int logical_port_of(Gport gport, Site site = Site::here())
{
    const Guard lock(g_switch_mutex_volt);
    if (switch_gport_is_phy_port(gport) != 0) {
        const int port = switch_port_physical_to_logical(gport);
        if (port < 0) {
            REPORT_AT(site, Report::error, "phy port 0x%x to logic port fail\n\r", gport);
            return port;
        }
        TX_PARAMS(site, "gport_id is phy port, logic_port %d", port);
        const bool uplink = switch_log_port_is_uplink(port) != 0 || switch_log_port_is_remote_uplink(port) != 0;
        return uplink ? port : SWITCH_E_PARAM;
    }
    const int port = switch_port_internal_to_logical(gport);
    if (port < 0) {
        REPORT_AT(site, Report::error, "internal port 0x%x to logic port fail\n\r", gport);
        return port;
    }
    TX_PARAMS(site, "gport_id is internal port, logic_port %d", port);
    return port;
}

int send_to_gport(uint32_t unit, Gport gport, uint32_t vid, uint32_t priority, const uint8_t* data, int32_t length,
                  Site site = Site::here())
{
    // A trunk gport's chip field also passes the physical test, so the trunk is tried first.
    if (is_trunk_gport(gport)) {
        TRY(check_not_null("data", data, site));
        return switch_ctc_send_pkt_to_trunk(unit, static_cast<int32_t>(trunk_of(gport)), vid, priority, data, length);
    }
    const int port = logical_port_of(gport, site);
    TRY(port);
    bool tagged = false;
    if (vid != 0) {
        const int tag = switch_volt_port_vlan_tag_flag_get(port, static_cast<int32_t>(vid));
        if (tag < 0) {
            REPORT_AT(site, Report::tx, "Error: switch_volt_port_vlan_tag_flag_get() rv=%d vid=%d log_port_id=%d\r\n",
                      tag, static_cast<int>(vid), port);
            return SWITCH_E_NONE;
        }
        TX_PARAMS(site, "tag %d\n\r", tag);
        tagged = tag != 0;
    }
    // The frame is looked at only once its port and tag are known.
    TRY(check_not_null("data", data, site));
    TxFrame frame{.data = data, .length = length, .tagged = tagged, .subject = port, .info = {}};
    frame.info.flags = CTC_PKT_FLAG_NHID_VALID | CTC_PKT_FLAG_MCAST;
    frame.info.dest_gport = gport;
    return transmit(kArpProxyPath, frame, site);
}

} // namespace

int switch_ctc_arp_proxy_send_pkt_to_port(uint32_t unit, uint32_t gport_id, uint32_t port_type, uint32_t vid,
                                          uint32_t priority, const uint8_t* data, int32_t length)
{
    TX_PARAMS(HERE, "unit=%d, gport_id=0x%x, port_type=%d, vid=%d, priority=%d, data=%p, length=%d\r\n",
              static_cast<int>(unit), gport_id, static_cast<int>(port_type), static_cast<int>(vid),
              static_cast<int>(priority), static_cast<const void*>(data), length);
    if (ysn_GetSmuState() != YSN_SMU_STATE_MASTER) {
        TX_PARAMS(HERE, "slave does not send packet\n\r");
        return SWITCH_E_NONE;
    }
    if (port_type != SWITCH_PORT_TYPE_TRUNK && port_type != SWITCH_PORT_TYPE_GPORT) {
        return SWITCH_E_NONE;
    }
    // A trunk's send result is passed up, in both forms: a refused answer must not read as sent.
    if (port_type == SWITCH_PORT_TYPE_TRUNK) {
        CHECK_NOT_NULL(data);
        return switch_ctc_send_pkt_to_trunk(unit, static_cast<int32_t>(gport_id), vid, priority, data, length);
    }
    return send_to_gport(unit, gport_id, vid, priority, data, length);
}
