#include "features/mpls/ilm.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/rollback.h"
#include "base/types.h"
#include "features/l3/trace.h"
#include "features/mpls/chip_entries.h"
#include "features/mpls/ilm_list.h"
#include "features/mpls/nexthops.h"

#include <ctc/error.h>
#include <ctc/mpls_nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

// Every report of the add and the delete names the operation, not the helper that makes it: each helper takes the
// operation's site.

int check_key_labels(const switch_mpls_ilm_info& record, Site site)
{
    TRY(check_label("info->tunnel_label", record.tunnel_label, site));
    return check_label("info->vpn_label", record.vpn_label, site);
}

int checked_record(int32_t unit, const switch_mpls_ilm_info* info, switch_mpls_ilm_info& record, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("info", info, site));
    record = *info;
    TRY(resolve_out_port(record.intf, site));
    TRY(check_max("info->intf.out_vid", record.intf.out_vid, kLastVlan, site));
    TRY(check_key_labels(record, site));
    TRY(check_label("info->out_tunnel_label", record.out_tunnel_label, site));
    return check_label("info->out_vpn_label", record.out_vpn_label, site);
}

/// Takes an id of `pool` into `*id`, given back by `rollback` as `freed_as`. `code` when the pool refuses, reported as
/// "`verb` nexthop id error!".
int take_id(switch_ctc_db_idx pool, uint32_t* id, const char* verb, int code, const char* freed_as, Rollback& rollback,
            Site site)
{
    if (const int status = switch_ctc_db_index_alloc(pool, id); status < 0) {
        REPORT_AT(site, Report::error, "%s nexthop id error!  %s=%d, rv=%d \r\n", verb, mpls_id_name(pool), *id,
                  status);
        return code;
    }
    const uint32_t taken = *id;
    rollback.add([=] { free_mpls_id(pool, taken, freed_as, site); });
    return SWITCH_E_NONE;
}

int add_pop(const switch_mpls_ilm_info& record, uint32_t* nhid, switch_mpls_ilm_node& node, Rollback& rollback,
            Site site)
{
    TRY(take_id(SWITCH_CTC_DB_IDX_SYN_NHID, nhid, "get", SWITCH_MPLS_E_NO_NHID, "nexthop id", rollback, site));
    node.nhid = *nhid;
    const uint32_t id = node.nhid;
    if (const int status = switch_ctc_mpls_nexthop_pop_add(0, id, &record.intf, static_cast<uint32_t>(record.mode));
        status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_add_mpls error!  nhid=%d, rv=%d \r\n", id, status);
        return SWITCH_MPLS_E_NEXTHOP;
    }
    rollback.add([id, site] { remove_mpls_nexthop(id, site); });
    return switch_ctc_ilm_entry_add(0, id, &record) < 0 ? SWITCH_MPLS_E_ILM : SWITCH_E_NONE;
}

int add_push(const switch_mpls_ilm_info& record, uint32_t* nhid, uint32_t* tunnel_id, switch_mpls_ilm_node& node,
             Rollback& rollback, Site site)
{
    TRY(take_id(SWITCH_CTC_DB_IDX_SYN_NHID, nhid, "alloc", SWITCH_MPLS_E_NO_NHID, "nhid", rollback, site));
    node.nhid = *nhid;
    TRY(take_id(SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, tunnel_id, "alloc", SWITCH_MPLS_E_NO_TUNNEL_ID, "tunnel id", rollback,
                site));
    node.tunnel_id = static_cast<uint16_t>(*tunnel_id);
    const uint32_t id = node.nhid;
    const uint16_t tunnel = node.tunnel_id;
    if (const int status = switch_ctc_mpls_nexthop_tunnel_add(0, tunnel, &record.intf, &record.out_tunnel_label);
        status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_add_mpls_tunnel_label error!  tunnel_id=%d, rv=%d \r\n", tunnel, status);
        return SWITCH_MPLS_E_TUNNEL;
    }
    rollback.add([tunnel, site] {
        if (const int status = ctc_nh_remove_mpls_tunnel_label(tunnel); status < 0) {
            REPORT_AT(site, Report::error, "ctc_nh_remove_mpls_tunnel_label error!  tunnel_id=%d, rv=%d \r\n", tunnel,
                      status);
        }
    });
    if (const int status =
            switch_ctc_mpls_nexthop_push_add(0, tunnel, id, SWITCH_MPLS_OP_NONE, &record.out_vpn_label, nullptr, 0, 0);
        status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_add_mpls error!  nhid=%d, rv=%d \r\n", id, status);
        return SWITCH_MPLS_E_NEXTHOP;
    }
    rollback.add([id, site] { remove_mpls_nexthop(id, site); });
    if (const int status = switch_ctc_ilm_entry_add(0, id, &record); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_ilm_entry_add error!  nhid=%d, rv=%d \r\n", id, status);
        return SWITCH_MPLS_E_ILM;
    }
    return SWITCH_E_NONE;
}

/// A failed step undoes the earlier ones in reverse, as the delete removes them: a tunnel goes only after the
/// nexthop that rides on it, and each id only after its object. The node is made last, once the chip holds the entry.
int install(const switch_mpls_ilm_info& record, uint32_t* nhid, uint32_t* tunnel_id, switch_mpls_ilm_node& node,
            Site site)
{
    Rollback rollback;
    if (record.action != SWITCH_MPLS_ACTION_POP) {
        TRY(add_push(record, nhid, tunnel_id, node, rollback, site));
    } else if (record.is_lkup != 0) {
        TRY(switch_ctc_ilm_loop_entry_add(0, &record) < 0 ? SWITCH_MPLS_E_ILM : SWITCH_E_NONE);
    } else {
        TRY(add_pop(record, nhid, node, rollback, site));
    }
    const uint32_t tunnel_label = record.tunnel_label.label;
    const uint32_t vpn_label = has_label(record.tunnel_label) ? SWITCH_MPLS_NO_LABEL : record.vpn_label.label;
    rollback.add([=] { switch_ctc_ilm_entry_del(0, tunnel_label, vpn_label); });
    node.info = record;
    if (ilm_list_add(node) < 0) {
        REPORT_AT(site, Report::error, "allocate ILM NODE memory failed\r");
        return CTC_E_NO_MEMORY;
    }
    rollback.commit();
    return SWITCH_E_NONE;
}

// Each parameter trace is a report of its own, and ends as the operation's text ends, most without a line end.
void trace_add(int32_t unit, const switch_mpls_ilm_info* info, const uint32_t* nhid, const uint32_t* tunnel_id,
               Site site)
{
    REPORT_AT(site, Report::param, "unit=%d, info=%p, nhid=%d, tunnel_id=%d", unit, static_cast<const void*>(info),
              traced_cell(nhid), traced_cell(tunnel_id));
    if (info == nullptr || !reporting(Report::param)) {
        return;
    }
    REPORT_AT(site, Report::param, "is_lkup=%d, label_type=%d, action=%d mode=%d", info->is_lkup, info->label_type,
              info->action, info->mode);
    REPORT_AT(site, Report::param, "intf info: out_port=%d, out_vlan=%d, vrf_id=%d mac=%02x-%02x-%02x-%02x-%02x-%02x",
              info->intf.out_port, info->intf.out_vid, info->intf.vrf_id, MAC_BYTES(info->intf.out_dmac));
    trace_label("mpls tunnel label", info->tunnel_label, "", site);
    trace_label("mpls vpn label", info->vpn_label, "", site);
    trace_label("out mpls tunnel label", info->out_tunnel_label, "", site);
    trace_label("out mpls vpn label", info->out_vpn_label, "", site);
}

/// The delete reads only the key labels, and traces no more.
void trace_delete(int32_t unit, const switch_mpls_ilm_info* info, Site site)
{
    REPORT_AT(site, Report::param, "unit=%d, info=%p", unit, static_cast<const void*>(info));
    if (info == nullptr || !reporting(Report::param)) {
        return;
    }
    REPORT_AT(site, Report::param, "is_lkup=%d, label_type=%d, action=%d", info->is_lkup, info->label_type,
              info->action);
    trace_label("mpls tunnel label", info->tunnel_label, "", site);
    trace_label("mpls vpn label", info->vpn_label, "", site);
}

/// The delete's chip and id steps, each tried whatever the others gave; the failed steps' bits.
uint32_t uninstall(const switch_mpls_ilm_node& node, Site site)
{
    const switch_mpls_ilm_info& stored = node.info;
    const bool has_nexthop = stored.action != SWITCH_MPLS_ACTION_POP || stored.is_lkup == 0;
    uint32_t failed = 0;
    const uint32_t vpn_label = has_label(stored.tunnel_label) ? SWITCH_MPLS_NO_LABEL : stored.vpn_label.label;
    if (const int status = switch_ctc_ilm_entry_del(0, stored.tunnel_label.label, vpn_label); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_ilm_entry_del error!rv=%d tunnel_label=%d, vpn_label=%d\r\n", status,
                  stored.tunnel_label.label, vpn_label);
        failed |= SWITCH_MPLS_DELETE_ILM;
    }
    if (has_nexthop) {
        if (const int status = ctc_nh_remove_mpls(node.nhid); status < 0) {
            REPORT_AT(site, Report::error, "ctc_nh_remove_mpls error!nhid=%d, rv=%d \r\n", node.nhid, status);
            failed |= SWITCH_MPLS_DELETE_NEXTHOP;
        }
    }
    if (stored.action != SWITCH_MPLS_ACTION_POP) {
        if (const int status = ctc_nh_remove_mpls_tunnel_label(node.tunnel_id); status < 0) {
            REPORT_AT(site, Report::error, "ctc_nh_remove_mpls_tunnel_label error!nhid=%d, rv=%d \r\n", node.nhid,
                      status);
            failed |= SWITCH_MPLS_DELETE_TUNNEL;
        }
        free_mpls_id(SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, node.tunnel_id, "tunnel id", site);
    }
    if (has_nexthop) {
        free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, node.nhid, "nhid", site);
    }
    return failed;
}

} // namespace

int switch_ctc_mpls_ilm_add(int32_t unit, const switch_mpls_ilm_info* info, uint32_t* nhid, uint32_t* tunnel_id)
{
    const Site site = Site::here();
    trace_add(unit, info, nhid, tunnel_id, site);
    switch_mpls_ilm_info record{};
    TRY(checked_record(unit, info, record, site));
    const bool is_push = record.action != SWITCH_MPLS_ACTION_POP;
    if (is_push || record.is_lkup == 0) {
        CHECK_NOT_NULL(nhid);
    }
    if (is_push) {
        CHECK_NOT_NULL(tunnel_id);
    }
    switch_mpls_ilm_node* found = nullptr;
    if (switch_find_ilm_list(0, &record, &found) == 1) {
        REPORT(error, "configed ilm info already existed! tunnel_id=%d, nhid=%d \r\n", found->tunnel_id, found->nhid);
        return SWITCH_MPLS_E_ILM_EXISTS;
    }
    switch_mpls_ilm_node node{.nhid = 0, .tunnel_id = 0, .info = {}};
    TRY(install(record, nhid, tunnel_id, node, site));
    REPORT(param, "nhid=%d\r\n", node.nhid);
    REPORT(param, "tunnel_id=%d\r\n", node.tunnel_id);
    if (info->intf.port_type == kMplsPortTrunk) {
        REPORT(param, "info->intf.out_port=%d", record.intf.out_port);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_mpls_ilm_del(int32_t unit, const switch_mpls_ilm_info* info)
{
    const Site site = Site::here();
    trace_delete(unit, info, site);
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(info);
    TRY(check_key_labels(*info, site));
    switch_mpls_ilm_node* node = nullptr;
    if (switch_find_ilm_list(0, info, &node) != 1) {
        REPORT(error, "delete ilm info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_ILM;
    }
    const uint32_t failed = uninstall(*node, site);
    ilm_list_remove(node);
    return delete_result(failed);
}
