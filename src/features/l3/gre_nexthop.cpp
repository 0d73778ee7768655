#include "features/l3/gre_nexthop.h"

#include "base/bytes.h"
#include "base/check.h"
#include "features/l3/gre_nexthop_list.h"
#include "features/l3/ip_nexthop.h"
#include "features/l3/ip_nexthop_chip.h"
#include "features/l3/shared_nexthop_ops.h"
#include "features/l3/trace.h"

#include <ctc/nexthop.h>
#include <oltswitch/l3.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr uint8_t kOuterTtl = 64;
constexpr uint8_t kDscpFromPacket = 2;
constexpr uint16_t kIpv4Payload = 0x0800;

bool has_key(int32_t gre_key)
{
    return gre_key >= 0;
}

ctc_ip_tunnel_nh_param_t gre_tunnel(Gport gport, const uint8_t* mac, VlanId vid, uint32_t sip, uint32_t dip,
                                    int32_t gre_key)
{
    ctc_ip_tunnel_nh_param_t param{};
    param.dsnh_offset = 0;
    param.gport = gport;
    param.vid = vid;
    std::memcpy(param.mac, mac, kMacSize);
    param.tunnel_type = CTC_TUNNEL_TYPE_GRE_IN4;
    param.ttl = kOuterTtl;
    param.dscp_select = kDscpFromPacket;
    param.ip_sa[0] = sip;
    param.ip_da[0] = dip;
    param.gre_version = 0;
    param.gre_protocol = kIpv4Payload;
    if (has_key(gre_key)) {
        param.flag = CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY;
        param.gre_key = static_cast<uint32_t>(gre_key);
    }
    return param;
}

switch_nh_gre_node key_of(Gport gport, const uint8_t* mac, VlanId vid, VlanId ivid, const uint8_t* sip,
                          const uint8_t* dip, int32_t gre_key)
{
    return {.mac = mac_at(mac),
            .gport = gport,
            .vid = vid,
            .ivid = ivid,
            .sip = load_be32(sip),
            .dip = load_be32(dip),
            .gre_key = has_key(gre_key) ? gre_key : SWITCH_GRE_NO_KEY,
            .nhid = 0,
            .ref_cnt = 0};
}

/// The traces and checks that the add and the update share.
int check_arguments(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid, VlanId ivid,
                    const uint8_t* sip, const uint8_t* dip, int32_t gre_key, uint32_t gre_checksum_en, uint32_t nhid,
                    Site site)
{
    REPORT_AT(site, Report::param,
              "unit=%d, port_type=%d, port_tgid=%d, vid=%d, ivid=%d, gre_key=%d, gre_checksum_en=%d, nhid=%d\r\n", unit,
              port_type, static_cast<int32_t>(port_tgid), vid, ivid, gre_key, static_cast<int32_t>(gre_checksum_en),
              static_cast<int32_t>(nhid));
    trace_mac(Report::param, "mac=", mac, "\r\n");
    trace_ipv4("sip=", sip);
    trace_ipv4("dip=", dip);
    TRY(check_not_null("mac", mac, site));
    TRY(check_not_null("sip", sip, site));
    TRY(check_not_null("dip", dip, site));
    TRY(check_max("vid", vid, kLastVlan, site));
    return SWITCH_E_NONE;
}

int program(int unit, const switch_nh_gre_node& record, NexthopId nhid, uint32_t is_add)
{
    return switch_ctc_add_nh_gre(unit, record.gport, record.mac.data(), record.vid, record.ivid, record.sip, record.dip,
                                 record.gre_key, nhid, is_add);
}

/// The update under the mutex, once the arguments are known to be sound.
int update_locked(int unit, const switch_nh_gre_node& wanted, uint32_t nhid, Site site)
{
    switch_nh_gre_node* record = nullptr;
    const int found = switch_get_nh_gre(wanted, &record, nhid);
    if (found == SWITCH_NH_EXISTS_ELSEWHERE) {
        TRACE(param, "exist other nhid which has the same info\n\r");
        return SWITCH_E_EXISTS;
    }
    if (found > 0) {
        TRACE(param, "nexthop info not changed, no need to update\n\r");
        return SWITCH_E_NONE;
    }
    TRACE(param, "update\n\r");
    if (const int status = switch_find_nh_gre_by_nhid(nhid, &record); status < 0) {
        REPORT_AT(site, Report::warning, "switch_find_nh_gre_by_nhid failed! nhid=%d ret=%d %s\r\n",
                  static_cast<int32_t>(nhid), status, status_text(status));
        return status;
    }
    if (const int status = program(unit, wanted, nhid, 0); status < 0) {
        REPORT_AT(site, Report::warning, "switch_ctc_add_nh_gre(update) failed! ret=%d %s\r\n", status,
                  ctc_get_error_desc(status));
        return status;
    }
    switch_nh_gre_node changed = wanted;
    changed.nhid = record->nhid;
    changed.ref_cnt = record->ref_cnt;
    g_switch_ctc_nh_gre_list.rekey(record, changed);
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_add_nh_gre(int /*unit*/, Gport gport, const uint8_t* mac, VlanId vid, VlanId /*ivid*/, uint32_t sip,
                          uint32_t dip, int32_t gre_key, NexthopId nhid, uint32_t is_add)
{
    uint16_t l3if_id = 0;
    TRY(nexthop_interface(vid, &l3if_id));
    const ctc_ip_tunnel_nh_param_t param = gre_tunnel(gport, mac, vid, sip, dip, gre_key);
    const int status =
        is_add == SWITCH_NH_ADD ? ctc_nh_add_ip_tunnel(nhid, &param) : ctc_nh_update_ip_tunnel(nhid, &param);
    if (status < 0) {
        REPORT(warning, "%s ip tunnel nexthop failed! ret=%d %s\r\n", is_add == SWITCH_NH_ADD ? "add" : "update",
               status, ctc_get_error_desc(status));
    }
    return status;
}

int switch_ctc_add_gre_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid, VlanId ivid,
                               const uint8_t* sip, const uint8_t* dip, int32_t gre_key, uint32_t gre_checksum_en,
                               uint32_t* nhid)
{
    const Site site = Site::here();
    TRY(check_arguments(unit, port_type, port_tgid, mac, vid, ivid, sip, dip, gre_key, gre_checksum_en,
                        traced_cell(nhid), site));
    CHECK_NOT_NULL(nhid);
    TRY(check_nexthop_port(port_type));

    const switch_nh_gre_node wanted = key_of(nexthop_gport(port_type, port_tgid), mac, vid, ivid, sip, dip, gre_key);
    const auto create = [&](NexthopId id) { return program(unit, wanted, id, SWITCH_NH_ADD); };
    const auto remove = [](NexthopId id) { ctc_nh_remove_ip_tunnel(id); };
    const SharedNexthopKind kind{"switch_get_nh_gre rv %d\n\r", "switch_ctc_add_nh_gre failed! ret=%d %s\r\n", create,
                                 remove};
    return acquire_shared_nexthop(g_switch_ctc_nh_gre_list, wanted, nhid, kind, site);
}

int switch_ctc_del_gre_nexthop(int unit, uint32_t nhid)
{
    REPORT(param, "unit=%d, nhid=%d\r\n", unit, static_cast<int32_t>(nhid));
    return release_shared_nexthop(
        g_switch_ctc_nh_gre_list, nhid, [](const switch_nh_gre_node& record) { ctc_nh_remove_ip_tunnel(record.nhid); },
        Site::here());
}

int switch_ctc_update_gre_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid,
                                  VlanId ivid, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                                  uint32_t gre_checksum_en, uint32_t nhid)
{
    const Site site = Site::here();
    TRY(check_arguments(unit, port_type, port_tgid, mac, vid, ivid, sip, dip, gre_key, gre_checksum_en, nhid, site));
    TRY(check_nexthop_port(port_type));

    const switch_nh_gre_node wanted = key_of(nexthop_gport(port_type, port_tgid), mac, vid, ivid, sip, dip, gre_key);
    const Guard lock(g_nh_ipuc_mutex);
    return update_locked(unit, wanted, nhid, site);
}
