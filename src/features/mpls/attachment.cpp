#include "features/mpls/attachment.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/rollback.h"
#include "features/l3/trace.h"
#include "features/mpls/ac_mapping.h"
#include "features/mpls/l2vpn_show.h"
#include "features/mpls/vpls.h"

#include <ctc/error.h>
#include <ctc/nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <cstdio>

namespace {

constexpr uint32_t kVplsMapping = 1;

// Every report of the add and the delete names the operation, not the helper that makes it: each helper takes the
// operation's site.

int check_ac_record(int32_t unit, const switch_l2vpn_ac_info* info, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    return check_not_null("info", info, site);
}

int take_ids(switch_l2vpn_ac_node& node, uint32_t* nhid, uint32_t* logic_port, Rollback& rollback, Site site)
{
    if (switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, nhid) < 0) {
        return SWITCH_MPLS_E_NO_NHID;
    }
    node.nhid = *nhid;
    REPORT_AT(site, Report::param, "nhid=%d\r\n", node.nhid);
    rollback.add([id = node.nhid, site] { free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, id, "nhid", site); });
    const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_LOGPORT, logic_port);
    REPORT_AT(site, Report::param, "logic_port=%d rv=%d \r\n", *logic_port, status);
    if (status < 0) {
        return SWITCH_MPLS_E_NO_LOGIC_PORT;
    }
    node.logic_port = static_cast<uint16_t>(*logic_port);
    rollback.add([port = node.logic_port, site] { free_mpls_id(SWITCH_CTC_DB_IDX_LOGPORT, port, "logic_port", site); });
    return SWITCH_E_NONE;
}

/// The mapping, the nexthop, the flood membership and the binding, each undone by `rollback`.
int join_instance(const switch_l2vpn_ac_info& info, const switch_l2vpn_ac_node& node, Rollback& rollback, Site site)
{
    const l2Info& key = info.l2Info;
    if (const int status = switch_l2vpn_vlan_mapping_add(0, 0, &key, node.logic_port, node.fid, kVplsMapping);
        status < 0) {
        REPORT_AT(site, Report::error, "switch_l2vpn_vlan_mapping_add error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_AC_MAPPING;
    }
    rollback.add([&key, site] {
        if (const int status = switch_l2vpn_vlan_mapping_del(0, &key); status < 0) {
            REPORT_AT(site, Report::error, "switch_l2vpn_vlan_mapping_del error! rv=%d \r\n", status);
        }
    });
    if (const int status = switch_ctc_nh_xlate_add(0, node.nhid, &key, node.logic_port, &info.vlan_edit); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_nh_xlate_add error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_AC_XLATE;
    }
    rollback.add([nhid = node.nhid, site] {
        if (const int status = ctc_nh_remove_xlate(nhid); status < 0) {
            REPORT_AT(site, Report::error, "ctc_nh_remove_xlate error! nhid=%d rv=%d \r\n", nhid, status);
        }
    });
    return join_flood(node.fid, node.nhid, node.logic_port, rollback, site);
}

/// The removal steps of a listed circuit, each tried whatever the others gave; the failed steps' bits.
uint32_t leave_instance(const switch_l2vpn_ac_node& node, const l2Info& key, bool& mapping_missing, Site site)
{
    uint32_t failed = leave_flood(node.fid, node.nhid, node.logic_port, site);
    if (const int status = switch_l2vpn_vlan_mapping_del(0, &key); status < 0) {
        REPORT_AT(site, Report::error,
                  "switch_l2vpn_vlan_mapping_del error! port_type=%d, port=%d, subport=%d,             svid=%d, "
                  "cvid=%d, rv=%d \r\n",
                  key.port_type, key.port, key.subport, key.svid, key.cvid, status);
        failed |= SWITCH_MPLS_DELETE_AC_MAPPING;
        mapping_missing = status == CTC_E_ENTRY_NOT_EXIST;
    }
    if (const int status = ctc_nh_remove_xlate(node.nhid); status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_remove_xlate error! nhid=%d rv=%d \r\n", node.nhid, status);
        failed |= SWITCH_MPLS_DELETE_AC_XLATE;
    }
    return failed | free_member_ids(node.nhid, node.logic_port, site);
}

} // namespace

int check_ac_vlans(const l2Info& key, const char* svid_name, const char* cvid_name, Site site)
{
    if (key.svid != kNoL2vpnVlan) {
        TRY(check_max(svid_name, key.svid, kLastVlan, site));
    }
    if (key.cvid != kNoL2vpnVlan) {
        TRY(check_max(cvid_name, key.cvid, kLastVlan, site));
    }
    return SWITCH_E_NONE;
}

int join_flood(uint16_t fid, uint32_t nhid, uint16_t logic_port, Rollback& rollback, Site site)
{
    if (const int status = switch_ctc_fid_add_nexthop(0, fid, nhid); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_fid_add_nexthop error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_FLOOD;
    }
    rollback.add([fid, nhid, site] {
        if (const int status = switch_ctc_fid_del_nexthop(0, fid, nhid); status < 0) {
            REPORT_AT(site, Report::error, "switch_ctc_fid_del_nexthop error! fid=%d nhid=%d rv=%d \r\n", fid, nhid,
                      status);
        }
    });
    if (const int status = switch_ctc_set_nhid_by_logic_port(0, logic_port, nhid); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_nhid_by_logic_port error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_LOGIC_PORT_BIND;
    }
    rollback.add([logic_port] { switch_ctc_set_nhid_by_logic_port(0, logic_port, 0); });
    return SWITCH_E_NONE;
}

uint32_t leave_flood(uint16_t fid, uint32_t nhid, uint16_t logic_port, Site site)
{
    uint32_t failed = 0;
    if (const int status = switch_ctc_set_nhid_by_logic_port(0, logic_port, 0); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_nhid_by_logic_port error! logic_port=%d rv=%d \r\n", logic_port,
                  status);
        failed |= SWITCH_MPLS_DELETE_LOGIC_PORT_BIND;
    }
    if (const int status = switch_ctc_fid_del_nexthop(0, fid, nhid); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_fid_del_nexthop error! fid=%d nhid=%d rv=%d \r\n", fid, nhid,
                  status);
        failed |= SWITCH_MPLS_DELETE_FLOOD;
    }
    return failed;
}

uint32_t free_member_ids(uint32_t nhid, uint16_t logic_port, Site site)
{
    uint32_t failed = 0;
    if (free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, nhid, "nhid", site) < 0) {
        failed |= SWITCH_MPLS_DELETE_NHID;
    }
    if (free_mpls_id(SWITCH_CTC_DB_IDX_LOGPORT, logic_port, "logic_port", site) < 0) {
        failed |= SWITCH_MPLS_DELETE_LOGIC_PORT;
    }
    return failed;
}

int switch_ctc_vpls_ac_entry_add(int32_t unit, const switch_l2vpn_ac_info* info, uint32_t* nhid, uint32_t* logic_port)
{
    const Site site = Site::here();
    TRY(check_ac_record(unit, info, site));
    switch_ctc_ac_param_print(info);
    REPORT(param, "unit=%d, nhid=%d, logic_port=%d\n", unit, traced_cell(nhid), traced_cell(logic_port));
    CHECK_NOT_NULL(nhid);
    CHECK_NOT_NULL(logic_port);
    TRY(check_ac_vlans(info->l2Info, "info->l2Info.svid", "info->l2Info.cvid", site));
    switch_l2vpn_ac_node* installed = nullptr;
    if (switch_find_ac_list(0, info, &installed) == 1) {
        REPORT(error, "configed ac info already existed!  nhid=%d \r\n", installed->nhid);
        return SWITCH_MPLS_E_AC_EXISTS;
    }
    switch_l2vpn_ac_node node{};
    switch_ctc_ac_init(&node, info, kServiceVpls);
    if (switch_ctc_vpls_fid_get(info->vpls_id, &node.fid) < 0) {
        return SWITCH_MPLS_E_NO_VPLS;
    }
    Rollback rollback(Rollback::Order::as_taken); // what a failed add took goes back in the order it was taken
    TRY(take_ids(node, nhid, logic_port, rollback, site));
    TRY(join_instance(node.ac_info, node, rollback, site));
    if (ac_list_add(node) == nullptr) {
        std::puts("allocate AC NODE memory failed\r");
        return CTC_E_NO_MEMORY;
    }
    rollback.commit();
    g_switch_lp_port_map[node.logic_port] = {0, info->l2Info.port, info->l2Info.subport};
    return SWITCH_E_NONE;
}

int switch_ctc_vpls_ac_entry_del(int32_t unit, const switch_l2vpn_ac_info* info)
{
    const Site site = Site::here();
    TRY(check_ac_record(unit, info, site));
    switch_ctc_ac_param_print(info);
    TRY(check_ac_vlans(info->l2Info, "info->l2Info.svid", "info->l2Info.cvid", site));
    switch_l2vpn_ac_node* node = nullptr;
    // A VPWS circuit is not this removal's: its pseudowire would stay, with no circuit that a delete could name.
    if (switch_find_ac_list(0, info, &node) != 1 || node->service_type != kServiceVpls) {
        REPORT(error, "delete ac info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_AC;
    }
    bool mapping_missing = false;
    const uint32_t failed = leave_instance(*node, info->l2Info, mapping_missing, site);
    g_switch_lp_port_map[node->logic_port] = {};
    ac_list_remove(node);
    return delete_result(failed, mapping_missing);
}
