#include "features/mpls/ftn.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/rollback.h"
#include "base/types.h"
#include "features/l3/address.h"
#include "features/l3/trace.h"
#include "features/mpls/chip_entries.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/nexthops.h"

#include <ctc/error.h>
#include <ctc/mpls_nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

// Every report of the add and the delete names the operation, not the helper that makes it: each helper takes the
// operation's site.

/// The checks that the add and the delete share, after the NULL test.
int check_key(int32_t unit, const switch_mpls_intf& intf, Site site)
{
    TRY(check_range("info->intf.tunnel_ip_type", intf.tunnel_ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6, site));
    TRY(check_range("info->intf.vpn_ip_type", intf.vpn_ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6, site));
    return check_range("unit", unit, 0, kLastUnit, site);
}

int check_masks(const switch_mpls_intf& intf, Site site)
{
    TRY(check_max("info->intf.tunnel_mask_len", intf.tunnel_mask_len, kLastMaskLength, site));
    TRY(check_max("info->intf.vrf_id", intf.vrf_id, kLastMplsVrf, site));
    return check_max("info->intf.vpn_mask_len", intf.vpn_mask_len, kLastMaskLength, site);
}

/// The record as the chip takes it, checked; the caller's stays as it is.
int checked_record(int32_t unit, const switch_mpls_ftn_info* info, switch_mpls_ftn_info& record, Site site)
{
    TRY(check_not_null("info", info, site));
    record = *info;
    TRY(check_key(unit, record.intf, site));
    TRY(resolve_out_port(record.intf, site));
    TRY(check_max("info->intf.out_vid", record.intf.out_vid, kLastVlan, site));
    TRY(check_label("info->tunnel_label", record.tunnel_label, site));
    TRY(check_label("info->vpn_label", record.vpn_label, site));
    return check_masks(record.intf, site);
}

/// The address of a prefix after `title` ("IPV4 ip=" or "IPV6 ip=" in the add, "ip=" in the delete).
void trace_prefix(const char* title, uint8_t ip_type, const uint8_t* ip)
{
    TRACE(param, "%s%s\r\n", title,
          address_text(ip_type == SWITCH_IP_TYPE_V4 ? SWITCH_IP_TYPE_V4 : SWITCH_IP_TYPE_V6, ip).data());
}

const char* version_title(uint8_t ip_type)
{
    return ip_type == SWITCH_IP_TYPE_V4 ? "IPV4 ip=" : "IPV6 ip=";
}

// Each parameter trace is a report of its own, and ends as the operation's text ends, most without a line end.
void trace_add(int32_t unit, const switch_mpls_ftn_info* info, const uint32_t* nhid, const uint32_t* tunnel_id,
               Site site)
{
    REPORT_AT(site, Report::param, "unit=%d, info=%p, nhid=%d, tunnel_id=%d", unit, static_cast<const void*>(info),
              traced_cell(nhid), traced_cell(tunnel_id));
    if (info == nullptr || !reporting(Report::param)) {
        return;
    }
    const switch_mpls_intf& intf = info->intf;
    REPORT_AT(site, Report::param,
              "mpls tunnel param: op_type=%d, out_port=%d, out_vlan=%d mac=%02x-%02x-%02x-%02x-%02x-%02x",
              info->op_type, intf.out_port, intf.out_vid, MAC_BYTES(intf.out_dmac));
    trace_label("mpls tunnel label", info->tunnel_label, " ", site);
    trace_label("mpls vpn label", info->vpn_label, " ", site);
    REPORT_AT(site, Report::param, "tunnel ip info:mask_len=%d ", intf.tunnel_mask_len);
    trace_prefix(version_title(intf.tunnel_ip_type), intf.tunnel_ip_type, intf.tunnel_ip);
    REPORT_AT(site, Report::param, "vpn ip info: vrf_id=%d, mask_len=%d ", intf.vrf_id, intf.vpn_mask_len);
    trace_prefix(version_title(intf.vpn_ip_type), intf.vpn_ip_type, intf.vpn_ip);
}

void trace_delete(int32_t unit, const switch_mpls_ftn_info* info, Site site)
{
    REPORT_AT(site, Report::param, "unit=%d, info=%p", unit, static_cast<const void*>(info));
    if (info == nullptr || !reporting(Report::param)) {
        return;
    }
    const switch_mpls_intf& intf = info->intf;
    REPORT_AT(site, Report::param, "tunnel ip info:mask_len=%d ", intf.tunnel_mask_len);
    trace_prefix("ip=", intf.tunnel_ip_type, intf.tunnel_ip);
    REPORT_AT(site, Report::param, "vpn ip info: vrf_id=%d, mask_len=%d ", intf.vrf_id, intf.vpn_mask_len);
    trace_prefix("ip=", intf.vpn_ip_type, intf.vpn_ip);
}

void remove_tunnel(uint16_t tunnel_id, Site site)
{
    if (const int status = ctc_nh_remove_mpls_tunnel_label(tunnel_id); status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_remove_mpls_tunnel_label error! tunnel_id=%d, rv=%d\r\n", tunnel_id,
                  status);
    }
}

/// Takes the nexthop id, and for a tunnel FTN the tunnel id and the tunnel; each is undone by `rollback`.
int take_tunnel(const switch_mpls_ftn_info& record, uint32_t* tunnel_id, switch_mpls_ftn_node& node, Rollback& rollback,
                Site site)
{
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, tunnel_id); status < 0) {
        REPORT_AT(site, Report::error, "alloc tunnel id error!  tunnel_id=%d, rv=%d \r\n", *tunnel_id, status);
        return SWITCH_MPLS_E_NO_TUNNEL_ID;
    }
    node.tunnel_id = static_cast<uint16_t>(*tunnel_id);
    const uint16_t id = node.tunnel_id;
    rollback.add([id, site] { free_mpls_id(SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, id, "tunnel id", site); });
    const int status = switch_ctc_mpls_nexthop_tunnel_add(0, id, &record.intf, &record.tunnel_label);
    if (status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_add_mpls_tunnel_label error!  tunnel_id=%d, rv=%d \r\n", id, status);
        return SWITCH_MPLS_E_TUNNEL;
    }
    rollback.add([id, site] { remove_tunnel(id, site); });
    return SWITCH_E_NONE;
}

/// A failed step undoes the earlier ones in reverse, as the delete removes them: a tunnel goes only after the
/// nexthop that rides on it, and each id only after its object. The node is made last, once the chip holds the entry.
int install(const switch_mpls_ftn_info& record, bool is_vpn, uint32_t* nhid, uint32_t* tunnel_id,
            switch_mpls_ftn_node& node, Site site)
{
    Rollback rollback;
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, nhid); status < 0) {
        REPORT_AT(site, Report::error, "alloc nhid error!  nhid=%d, rv=%d \r\n", *nhid, status);
        return SWITCH_MPLS_E_NO_NHID;
    }
    node.nhid = *nhid;
    const uint32_t id = node.nhid;
    rollback.add([id, site] { free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, id, "nhid", site); });
    if (!is_vpn) {
        TRY(take_tunnel(record, tunnel_id, node, rollback, site));
    }
    if (const int status =
            switch_ctc_mpls_nexthop_push_add(0, node.tunnel_id, id, record.op_type, &record.vpn_label, nullptr, 0, 0);
        status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_add_mpls error!  nhid=%d, rv=%d \r\n", id, status);
        return SWITCH_MPLS_E_NEXTHOP;
    }
    rollback.add([id, site] { remove_mpls_nexthop(id, site); });
    if (const int status = switch_ctc_ipuc_entry_add(0, id, &record.intf, is_vpn ? 1 : 0); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_ipuc_entry_add error!  nhid=%d, rv=%d \r\n", id, status);
        return SWITCH_MPLS_E_ROUTE;
    }
    rollback.add([&record, id, is_vpn] { switch_ctc_ipuc_entry_del(0, id, &record.intf, is_vpn ? 1 : 0); });
    node.info = record;
    if (ftn_list_add(node, is_vpn) < 0) {
        REPORT_AT(site, Report::error, "allocate FTN NODE memory failed\r");
        return CTC_E_NO_MEMORY;
    }
    rollback.commit();
    return SWITCH_E_NONE;
}

/// The delete's chip and id steps, each tried whatever the others gave; the failed steps' bits.
uint32_t uninstall(const switch_mpls_ftn_node& node, const switch_mpls_intf& intf, bool is_vpn, Site site)
{
    uint32_t failed = 0;
    if (const int status = switch_ctc_ipuc_entry_del(0, node.nhid, &intf, is_vpn ? 1 : 0); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_ipuc_entry_del error!nhid=%d, rv=%d \r\n", node.nhid, status);
        failed |= SWITCH_MPLS_DELETE_ROUTE;
    }
    if (const int status = ctc_nh_remove_mpls(node.nhid); status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_remove_mpls error! nhid=%d, rv=%d \r\n", node.nhid, status);
        failed |= SWITCH_MPLS_DELETE_NEXTHOP;
    }
    if (!is_vpn) {
        if (const int status = ctc_nh_remove_mpls_tunnel_label(node.tunnel_id); status < 0) {
            REPORT_AT(site, Report::error, "ctc_nh_remove_mpls_tunnel_label error! tunnel_id=%d, rv=%d \r\n",
                      node.tunnel_id, status);
            failed |= SWITCH_MPLS_DELETE_TUNNEL;
        }
        free_mpls_id(SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, node.tunnel_id, "tunnel id", site);
    }
    free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, node.nhid, "nhid", site);
    return failed;
}

} // namespace

int switch_ctc_mpls_ftn_add(int32_t unit, const switch_mpls_ftn_info* info, uint32_t* nhid, uint32_t* tunnel_id)
{
    const Site site = Site::here();
    trace_add(unit, info, nhid, tunnel_id, site);
    switch_mpls_ftn_info record{};
    TRY(checked_record(unit, info, record, site));
    const bool is_vpn = has_vpn_prefix(record.intf);
    CHECK_NOT_NULL(nhid);
    if (!is_vpn) {
        CHECK_NOT_NULL(tunnel_id);
    }
    switch_mpls_ftn_node* found = nullptr;
    uint16_t riding_on = 0;
    if (switch_find_ftn_list(0, &record, &found, is_vpn ? 1 : 0, &riding_on) == 1) {
        REPORT(error, "configed ftn info already existed!  tunnel_id=%d, nhid=%d \r\n", found->tunnel_id, found->nhid);
        return SWITCH_MPLS_E_FTN_EXISTS;
    }
    if (is_vpn && riding_on == 0) {
        REPORT(error, "configed tunnel ip not existed!  tunnel_id=%d, tunnel_ip=%s \r\n", riding_on,
               address_text(record.intf.tunnel_ip_type == SWITCH_IP_TYPE_V4 ? SWITCH_IP_TYPE_V4 : SWITCH_IP_TYPE_V6,
                            record.intf.tunnel_ip)
                   .data());
        return SWITCH_MPLS_E_NO_TUNNEL_FTN;
    }
    switch_mpls_ftn_node node{.nhid = 0, .tunnel_id = riding_on, .tunnel_ref = 0, .info = {}};
    TRY(install(record, is_vpn, nhid, tunnel_id, node, site));
    if (is_vpn) {
        switch_tunnel_ref_mod(0, riding_on, kRaise);
    }
    REPORT(param, "nhid=%d\r\n", node.nhid);
    REPORT(param, "tunnel_id=%d\r\n", node.tunnel_id);
    if (info->intf.port_type == kMplsPortTrunk) {
        REPORT(param, "info->intf.out_port=%d", record.intf.out_port);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_mpls_ftn_del(int32_t unit, const switch_mpls_ftn_info* info)
{
    const Site site = Site::here();
    trace_delete(unit, info, site);
    CHECK_NOT_NULL(info);
    TRY(check_key(unit, info->intf, site));
    TRY(check_masks(info->intf, site));
    const bool is_vpn = has_vpn_prefix(info->intf);
    switch_mpls_ftn_node* node = nullptr;
    uint16_t riding_on = 0;
    if (switch_find_ftn_list(0, info, &node, is_vpn ? 1 : 0, &riding_on) != 1) {
        REPORT(error, "delete ftn info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_FTN;
    }
    if (!is_vpn && node->tunnel_ref != 0) {
        REPORT(error, "delete ftn info is in used! tunnel_ref=%d \r\n", node->tunnel_ref);
        return SWITCH_MPLS_E_FTN_IN_USE;
    }
    const uint32_t failed = uninstall(*node, info->intf, is_vpn, site);
    const uint16_t tunnel_id = node->tunnel_id;
    ftn_list_remove(node, is_vpn);
    if (is_vpn) {
        switch_tunnel_ref_mod(0, tunnel_id, kLower);
    }
    return delete_result(failed);
}
