#include "features/packet/mcast_send.h"

#include "base/check.h"
#include "base/fixed_list.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/flood.h"
#include "core/volt/membership.h"
#include "features/packet/transmit.h"

#include <host/system.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <cstdio>

namespace {

void print_label(int32_t port, Gport gport, int32_t length)
{
    std::printf("\r\n[TX MCAST] port=%d gport=0x%x length=%d\r\n", port, gport, length);
}

constexpr TxPath kMcastPath{
    kShortestTxFrame,    kLongestTxFrame, "packet len=%d\r\n", {tx_pkts_mcast, tx_bytes_mcast}, false, false,
    "%% rv = %d, %s \n", print_label};

/// Where the copies go, and how.
struct Destinations {
    FixedList<Gport, kMaxPortGports> gports;
    int32_t log_port = 0;
    bool tagged = false;
};

/// The tag decision for a non-zero VID into `out`; false after the trace of a refusal.
bool decide_tag(int32_t port, uint32_t vid, Destinations* out, Site site = Site::here())
{
    if (vid == 0) {
        return true;
    }
    const int tag = switch_volt_port_vlan_tag_flag_get(port, static_cast<int32_t>(vid));
    if (tag < 0) {
        REPORT_AT(site, Report::tx, "Error: switch_volt_port_vlan_tag_flag_get() rv=%d vid=%d log_port_id=%d\r\n", tag,
                  static_cast<int>(vid), port);
        return false;
    }
    out->tagged = tag != 0;
    return true;
}

bool to_logical_port(uint32_t volt, int32_t port, uint32_t vid, Destinations* out, Site site = Site::here())
{
    if (switch_log_port_is_valid(port) == 0 && switch_log_port_is_remote(port) == 0) {
        REPORT_AT(site, Report::tx, "Error: log_port_id(%d) is invalid.\r\n", port);
        return false;
    }
    if (switch_log_port_is_slot(port) != 0 && switch_volt_tab_port_is_member(volt, static_cast<uint32_t>(port)) == 0) {
        REPORT_AT(site, Report::tx, "Error: log_port_id(%d) isn't a member of volt(%d).\r\n", port,
                  static_cast<int>(volt));
        return false;
    }
    if (!decide_tag(port, vid, out, site)) {
        return false;
    }
    uint32_t gports[kMaxPortGports];
    uint32_t count = 0;
    const int status = switch_volt_flood_gports_in_use_get(volt, port, gports, &count);
    if (status < 0) {
        REPORT_AT(site, Report::tx, "Error: switch_volt_flood_gports_get() rv=%d volt_id=%d log_port_id=%d\r\n", status,
                  static_cast<int>(volt), port);
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        out->gports.push_back(gports[i]);
    }
    out->log_port = port;
    return true;
}

bool to_gport(uint32_t volt, Gport gport, uint32_t vid, Destinations* out, Site site = Site::here())
{
    const bool physical = switch_gport_is_phy_port(gport) != 0;
    const int port = switch_gport_to_logical(gport);
    if (port < 0) {
        REPORT_AT(site, Report::tx, "Error: switch_port_%s_to_logical() rv=%d phy_gport_id=0x%04x\r\n",
                  physical ? "physical" : "internal", port, gport);
        return false;
    }
    REPORT_AT(site, Report::tx, "log_port_id=%d\r\n", port);
    if (vid != 0) {
        // Only the answer 1 is membership; a VID beyond the VLANs has none.
        const int member = vid <= kLastVlan ? switch_volt_is_port_in_vlan(volt, vid, port) : SWITCH_E_PARAM;
        if (member != 1) {
            REPORT_AT(site, Report::tx,
                      "Error: switch_volt_is_port_in_vlan() rv=%d volt_id=%d vid=%d log_port_id=%d\r\n", member,
                      static_cast<int>(volt), static_cast<int>(vid), port);
            return false;
        }
    }
    if (!decide_tag(port, vid, out, site)) {
        return false;
    }
    out->gports.push_back(gport);
    out->log_port = port;
    return true;
}

Destinations destinations_of(uint32_t volt, const port_info& port, uint32_t vid, Site site = Site::here())
{
    Destinations out;
    const Guard lock(g_switch_mutex_volt);
    const bool found = port.port_type == SWITCH_MCAST_PORT_LOGICAL
                           ? to_logical_port(volt, static_cast<int32_t>(port.log_port_id), vid, &out, site)
                       : port.port_type == SWITCH_MCAST_PORT_GPORT ? to_gport(volt, port.phy_gport_id, vid, &out, site)
                                                                   : false;
    if (!found) {
        out.gports.clear();
    }
    return out;
}

} // namespace

int switch_ctc_send_mcast_pkt_to_port(uint32_t volt_id, uint32_t unit, const port_info* destination, uint32_t vid,
                                      uint32_t /*priority*/, const uint8_t* data, int32_t length)
{
    TX_PARAMS(HERE, "unit=%d, data=%p, len=%d\r\n", static_cast<int>(unit), static_cast<const void*>(data), length);
    CHECK_NOT_NULL(data);
    TRY(check_not_null("port_info", destination));
    REPORT(tx, "volt_id=%d vid=%d log_port_id=%d phy_gport_id=0x%04x tx_port_type=%d\r\n", static_cast<int>(volt_id),
           static_cast<int>(vid), static_cast<int>(destination->log_port_id), destination->phy_gport_id,
           static_cast<int>(destination->port_type));
    if (volt_id > kLastHostVolt) {
        REPORT(tx, "Error: volt_id(%d) is invalid.\r\n", static_cast<int>(volt_id));
        return SWITCH_E_NONE;
    }
    if (ysn_GetSmuState() != YSN_SMU_STATE_MASTER) {
        REPORT(tx, "slave does not send packet\n\r");
        return SWITCH_E_NONE;
    }
    const Destinations destinations = destinations_of(volt_id, *destination, vid);
    TxFrame frame{
        .data = data, .length = length, .tagged = destinations.tagged, .subject = destinations.log_port, .info = {}};
    frame.info.flags = CTC_PKT_FLAG_NHID_VALID | CTC_PKT_FLAG_MCAST;
    int status = SWITCH_E_NONE;
    const Guard lock(g_switch_mutex_tx);
    for (const Gport gport : destinations.gports) {
        frame.info.dest_gport = gport;
        status = transmit_locked(kMcastPath, frame);
    }
    return status;
}
