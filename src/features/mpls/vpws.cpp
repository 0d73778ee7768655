#include "features/mpls/vpws.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/rollback.h"
#include "features/l3/trace.h"
#include "features/mpls/ac_mapping.h"
#include "features/mpls/attachment.h"
#include "features/mpls/chip_entries.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/l2vpn_show.h"
#include "features/mpls/nexthops.h"
#include "features/mpls/pseudowire.h"
#include "features/mpls/vpws_service.h"
#include "features/mpls/vpws_vlan_list.h"

#include <ctc/aps.h>
#include <ctc/error.h>
#include <ctc/mpls_nexthop.h>
#include <ctc/nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <cstdio>

namespace {

/// A release step: the call, reported at param level when it succeeds and at error level when it fails.
bool released(int status, const char* ok, const char* failed, uint32_t id)
{
    if (status < 0) {
        REPORT(error, failed, id, status);
        return false;
    }
    REPORT(param, ok, id, status);
    return true;
}

void release_ilm(uint32_t label)
{
    released(switch_ctc_ilm_entry_del(0, SWITCH_MPLS_NO_LABEL, label),
             "switch_ctc_ilm_entry_del ok!  in_vpn_label=%d, rv=%d \r\n",
             "switch_ctc_ilm_entry_del error!  in_vpn_label=%d, rv=%d \r\n", label);
}

void release_chip_entries(const switch_l2vpn_ac_node* ac, const switch_l2vpn_pw_node* pw, uint32_t& mask)
{
    if ((mask & kVpwsWorkingIlm) != 0) {
        release_ilm(pw->ma_pw_info.in_vpn_label.label);
    }
    if ((mask & kVpwsProtectingIlm) != 0) {
        release_ilm(pw->protect_pw_info.in_vpn_label.label);
    }
    if ((mask & kVpwsAcXlate) != 0 &&
        !released(ctc_nh_remove_xlate(ac->nhid), "ctc_nh_remove_xlate ok! ac nhid=%d rv=%d \r\n",
                  "ctc_nh_remove_xlate error! nhid=%d rv=%d \r\n", ac->nhid)) {
        mask &= ~kVpwsAcNhid;
    }
    if ((mask & kVpwsPwNexthop) != 0 &&
        !released(ctc_nh_remove_mpls(pw->nhid), "ctc_nh_remove_mpls ok!  pw nhid=%d, rv=%d \r\n",
                  "ctc_nh_remove_mpls error!  nhid=%d, rv=%d \r\n", pw->nhid)) {
        mask &= ~kVpwsPwNhid;
    }
    if ((mask & kVpwsAcMapping) != 0) {
        const int status = switch_l2vpn_vlan_mapping_del(0, &ac->ac_info.l2Info);
        released(status, "switch_l2vpn_vlan_mapping_del ok! rv=%d \r\n",
                 "switch_l2vpn_vlan_mapping_del error! rv=%d \r\n", static_cast<uint32_t>(status));
    }
    if ((mask & kVpwsApsGroup) != 0 &&
        !released(ctc_aps_destroy_aps_bridge_group(pw->aps_bridge_id),
                  "ctc_aps_destroy_aps_bridge_group ok! aps_bridge_id=%d, rv=%d \r\n",
                  "ctc_aps_destroy_aps_bridge_group error! aps_bridge_id=%d, rv=%d \r\n", pw->aps_bridge_id)) {
        mask &= ~kVpwsApsId;
    }
}

void release_ids(const switch_l2vpn_ac_node* ac, const switch_l2vpn_pw_node* pw, uint32_t mask)
{
    if ((mask & kVpwsApsId) != 0) {
        released(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, pw->aps_bridge_id),
                 "free aps_bridge_id ok!  aps_bridge_id=%d, rv=%d \r\n",
                 "free aps_bridge_id error!  aps_bridge_id=%d, rv=%d \r\n", pw->aps_bridge_id);
    }
    if ((mask & kVpwsAcNhid) != 0) {
        released(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, ac->nhid),
                 "free ac nhid ok!  nhid=%d, rv=%d \r\n", "free ac nhid error!  nhid=%d, rv=%d \r\n", ac->nhid);
    }
    if ((mask & kVpwsPwNhid) != 0) {
        released(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, pw->nhid),
                 "free pw nhid ok!  nhid=%d, rv=%d \r\n", "free pw nhid error!  nhid=%d, rv=%d \r\n", pw->nhid);
    }
    if ((mask & kVpwsAcNode) != 0) {
        REPORT(param, "free ac node ok!  rv=%d \r\n", 0);
    }
    if ((mask & kVpwsPwNode) != 0) {
        REPORT(param, "free pw node ok! rv=%d \r\n", 0);
    }
}

int check_records(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(ac_info);
    CHECK_NOT_NULL(ma_pw_info);
    return SWITCH_E_NONE;
}

void print_records(const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info,
                   const switch_l2vpn_pw_info* protect_pw_info)
{
    switch_ctc_ac_param_print(ac_info);
    switch_ctc_pw_param_print(ma_pw_info);
    if (protect_pw_info != nullptr) {
        switch_ctc_pw_param_print(protect_pw_info);
    }
}

/// The circuit's VLAN-edit nexthop and its mapping to the pseudowire's nexthop.
int join_circuit(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw, const VlanList* list, uint32_t& mask,
                 Rollback& rollback)
{
    const l2Info& key = ac.ac_info.l2Info;
    if (const int status = switch_ctc_nh_xlate_add(0, ac.nhid, &key, 0, &ac.ac_info.vlan_edit); status < 0) {
        REPORT(error, "switch_ctc_nh_xlate_add error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_AC_XLATE;
    }
    mask |= kVpwsAcXlate;
    if (list == nullptr) {
        if (const int status = switch_l2vpn_vlan_mapping_add(0, pw.nhid, &key, 0, 0, 0); status < 0) {
            REPORT(error, "switch_l2vpn_vlan_mapping_add error!  rv=%d \r\n", status);
            return SWITCH_MPLS_E_AC_MAPPING;
        }
        mask |= kVpwsAcMapping;
        return SWITCH_E_NONE;
    }
    if (const int status = switch_l2vpn_vlan_mapping_add_test(0, pw.nhid, &key, 0, 0, 0, list->vlans, list->count);
        status < 0) {
        REPORT(error, "switch_l2vpn_vlan_mapping_add_test error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_AC_MAPPING;
    }
    rollback.add([&key, list] { switch_l2vpn_vlan_mapping_del_test(0, &key, list->vlans, list->count); });
    return SWITCH_E_NONE;
}

/// The incoming labels of both pseudowires toward the circuit.
int label_to_circuit(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw, uint32_t& mask)
{
    const switch_l2vpn_pw_info& working = pw.ma_pw_info;
    if (const int status =
            switch_ctc_l2vpn_ilm_entry_add(0, ac.nhid, 0, 0, &working.in_vpn_label, 0, working.pw_mode, working.cw);
        status < 0) {
        REPORT(error, "work: switch_ctc_l2vpn_ilm_entry_add error!  nhid=%d, rv=%d \r\n", ac.nhid, status);
        return SWITCH_MPLS_E_ILM;
    }
    mask |= kVpwsWorkingIlm;
    if (pw.aps_en == 0) {
        return SWITCH_E_NONE;
    }
    const switch_l2vpn_pw_info& protecting = pw.protect_pw_info;
    if (const int status = switch_ctc_l2vpn_ilm_entry_add(0, ac.nhid, 0, 0, &protecting.in_vpn_label, 0,
                                                          protecting.pw_mode, protecting.cw);
        status < 0) {
        REPORT(error, "protect: switch_ctc_l2vpn_ilm_entry_add error!  nhid=%d, rv=%d \r\n", ac.nhid, status);
        return SWITCH_MPLS_E_ILM;
    }
    mask |= kVpwsProtectingIlm;
    return SWITCH_E_NONE;
}

/// Lists both nodes, linked, and counts them on their tunnels.
int list_service(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw)
{
    switch_l2vpn_pw_node* listed = pw_list_add(pw);
    switch_l2vpn_ac_node linked = ac;
    linked.pw = listed;
    if (listed == nullptr || ac_list_add(linked) == nullptr) {
        if (listed != nullptr) {
            pw_list_remove(listed);
        }
        std::puts("allocate PW NODE memory failed\r");
        return CTC_E_NO_MEMORY;
    }
    if (pw.aps_en != 0) {
        switch_tunnel_ref_mod(0, pw.p_tunnel_id, kRaise);
    }
    switch_tunnel_ref_mod(0, pw.w_tunnel_id, kRaise);
    return SWITCH_E_NONE;
}

/// The pseudowire that the circuit `ac` of a VPWS service is joined to, when it answers to `pwid`.
switch_l2vpn_pw_node* joined_pw(const switch_l2vpn_ac_node& ac, uint32_t pwid)
{
    switch_l2vpn_pw_node* pw = ac.pw;
    if (pw == nullptr || pw->service_type != kServiceVpws) {
        return nullptr;
    }
    const bool answers = pw->ma_pw_info.pwid == pwid || (pw->aps_en != 0 && pw->protect_pw_info.pwid == pwid);
    return answers ? pw : nullptr;
}

uint32_t unmap_circuit(const switch_l2vpn_ac_node& ac, const VlanList* list, bool& mapping_missing)
{
    const l2Info& key = ac.ac_info.l2Info;
    const int status = list == nullptr ? switch_l2vpn_vlan_mapping_del(0, &key)
                                       : switch_l2vpn_vlan_mapping_del_test(0, &key, list->vlans, list->count);
    if (status >= 0) {
        return 0;
    }
    REPORT(error, "switch_l2vpn_vlan_mapping_del error! rv=%d \r\n", status);
    mapping_missing = status == CTC_E_ENTRY_NOT_EXIST;
    return SWITCH_MPLS_DELETE_AC_MAPPING;
}

uint32_t remove_nexthop(int status, uint32_t nhid, const char* removal, const char* free_failed, uint32_t bit)
{
    if (status < 0) {
        REPORT(error, removal, nhid, status);
        return bit;
    }
    if (free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, nhid, free_failed) < 0) {
        return SWITCH_MPLS_DELETE_NHID;
    }
    return 0;
}

uint32_t tear_down(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw, const VlanList* list,
                   bool& mapping_missing)
{
    uint32_t failed = 0;
    const uint32_t label = pw.ma_pw_info.in_vpn_label.label;
    if (const int status = switch_ctc_ilm_entry_del(0, SWITCH_MPLS_NO_LABEL, label); status < 0) {
        REPORT(error, "switch_ctc_ilm_entry_del error!  in_vpn_label=%d, rv=%d \r\n", label, status);
        failed |= SWITCH_MPLS_DELETE_ILM;
    }
    failed |= remove_nexthop(ctc_nh_remove_xlate(ac.nhid), ac.nhid, "ctc_nh_remove_xlate error! nhid=%d rv=%d \r\n",
                             "free ac nhid error!  nhid=%d, rv=%d \r\n", SWITCH_MPLS_DELETE_AC_XLATE);
    failed |= unmap_circuit(ac, list, mapping_missing);
    failed |= remove_nexthop(ctc_nh_remove_mpls(pw.nhid), pw.nhid, "ctc_nh_remove_mpls error!  nhid=%d, rv=%d \r\n",
                             "free pw nhid error!  nhid=%d, rv=%d \r\n", SWITCH_MPLS_DELETE_NEXTHOP);
    if (pw.aps_en != 0) {
        release_protection(pw, [](uint32_t) { return false; });
    }
    return failed;
}

} // namespace

int take_id(switch_ctc_db_idx pool, uint32_t* cell, const char* format, uint32_t& mask, uint32_t bit, int failure)
{
    if (const int status = switch_ctc_db_index_alloc(pool, cell); status < 0) {
        REPORT(error, format, status);
        return failure;
    }
    mask |= bit;
    return SWITCH_E_NONE;
}

void trace_list(const VlanList* list)
{
    if (list == nullptr) {
        return;
    }
    REPORT(param, "unit=%d, vlan_num=%d\n", 0, list->count);
    for (uint32_t i = 0; i < list->count && reporting(Report::param); ++i) {
        REPORT(param, "vlan_list[i]=%d\n", list->vlans[i]);
    }
}

void trace_service_cells(int32_t unit, const uint32_t* ac_nhid, const uint32_t* pw_nhid, const uint32_t* aps_id,
                         const VlanList* list)
{
    if (list == nullptr) {
        REPORT(param, "unit=%d, ac_nhid=%d, pw_nhid=%d, aps_id=%d\n", unit, traced_cell(ac_nhid), traced_cell(pw_nhid),
               traced_cell(aps_id));
        return;
    }
    REPORT(param, "unit=%d, ac_nhid=%d, pw_nhid=%d, aps_id=%d, vlan_num=%d\n", unit, traced_cell(ac_nhid),
           traced_cell(pw_nhid), traced_cell(aps_id), list->count);
    for (uint32_t i = 0; i < list->count && reporting(Report::param); ++i) {
        REPORT(param, "vlan_list[i]=%d\n", list->vlans[i]);
    }
}

void release_protection(const switch_l2vpn_pw_node& pw, const std::function<bool(uint32_t)>& keeps_label)
{
    const uint32_t label = pw.protect_pw_info.in_vpn_label.label;
    if (!keeps_label(label)) {
        if (const int status = switch_ctc_ilm_entry_del(0, SWITCH_MPLS_NO_LABEL, label); status < 0) {
            REPORT(error, "switch_ctc_ilm_entry_del error!  in_vpn_label=%d, rv=%d \r\n", label, status);
        }
    }
    if (const int status = ctc_aps_destroy_aps_bridge_group(pw.aps_bridge_id); status < 0) {
        REPORT(error, "ctc_aps_destroy_aps_bridge_group error! aps_bridge_id=%d, rv=%d \r\n", pw.aps_bridge_id, status);
    } else {
        free_mpls_id(SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, pw.aps_bridge_id,
                     "free aps_bridge_id error!  aps_bridge_id=%d, rv=%d \r\n");
    }
    switch_tunnel_ref_mod(0, pw.p_tunnel_id, kLower);
}

int working_tunnel(switch_l2vpn_pw_node& pw, switch_mpls_intf& intf, const PwMessages& messages)
{
    if (switch_ctc_l2vpn_tunnel_id_get(0, &intf, &pw.w_tunnel_id) != 1) {
        std::puts(messages.no_working_tunnel);
        return SWITCH_MPLS_E_PW_TUNNEL;
    }
    REPORT(param, "w_tunnel_id=%d\r\n", pw.w_tunnel_id);
    return SWITCH_E_NONE;
}

int build_pseudowire(switch_l2vpn_pw_node& pw, switch_l2vpn_pw_info* ma_pw_info, switch_l2vpn_pw_info* protect_pw_info,
                     uint32_t* pw_nhid, uint32_t* aps_id, uint32_t& mask, const PwMessages& messages)
{
    TRY(take_id(SWITCH_CTC_DB_IDX_SYN_NHID, pw_nhid, messages.no_pw_nhid, mask, kVpwsPwNhid, SWITCH_MPLS_E_NO_NHID));
    pw.nhid = *pw_nhid;
    REPORT(param, "pw nhid=%d\r\n", pw.nhid);
    if (protect_pw_info == nullptr) {
        if (const int status =
                switch_ctc_mpls_nexthop_push_add(0, pw.w_tunnel_id, pw.nhid, SWITCH_MPLS_OP_L2VPN,
                                                 &ma_pw_info->out_vpn_label, &ma_pw_info->vlan_edit, 0, ma_pw_info->cw);
            status < 0) {
            REPORT(error, "switch_ctc_mpls_nexthop_push_add error!  nhid=%d, tunnel_id=%d, rv=%d \r\n", pw.nhid,
                   pw.w_tunnel_id, status);
            return SWITCH_MPLS_E_NEXTHOP;
        }
        mask |= kVpwsPwNexthop;
        return SWITCH_E_NONE;
    }
    pw.aps_en = 1;
    if (switch_ctc_l2vpn_tunnel_id_get(0, &protect_pw_info->intf, &pw.p_tunnel_id) != 1) {
        std::puts("get p_tunnel_id error! \r");
        return SWITCH_MPLS_E_PW_TUNNEL;
    }
    REPORT(param, "p_tunnel_id=%d\r\n", pw.p_tunnel_id);
    TRY(take_id(SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, aps_id, messages.no_aps_id, mask, kVpwsApsId,
                SWITCH_MPLS_E_NO_APS_ID));
    pw.aps_bridge_id = static_cast<uint16_t>(*aps_id);
    REPORT(param, "aps_bridge_id=%d\r\n", pw.aps_bridge_id);
    if (const int status = switch_ctc_create_aps_group(0, pw.aps_bridge_id, ma_pw_info, protect_pw_info); status < 0) {
        REPORT(error, "switch_ctc_create_aps_group error!  aps_bridge_id=%d, rv=%d \r\n", pw.aps_bridge_id, status);
        return SWITCH_MPLS_E_APS_GROUP;
    }
    mask |= kVpwsApsGroup;
    if (const int status =
            switch_ctc_aps_mpls_nexthop_push_add(0, &pw, ma_pw_info, protect_pw_info, SWITCH_MPLS_OP_L2VPN);
        status < 0) {
        REPORT(error, messages.aps_push_failed, status);
        return SWITCH_MPLS_E_PW_PROTECT;
    }
    mask |= kVpwsPwNexthop;
    return SWITCH_E_NONE;
}

int check_service_cells(const uint32_t* pw_nhid, const switch_l2vpn_pw_info* protect_pw_info, const uint32_t* aps_id)
{
    CHECK_NOT_NULL(pw_nhid);
    if (protect_pw_info != nullptr) {
        CHECK_NOT_NULL(aps_id);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_vpws_param_check(int32_t /*unit*/, const switch_l2vpn_ac_info* ac_info,
                                const switch_l2vpn_pw_info* pw_info)
{
    TRY(check_ac_vlans(ac_info->l2Info, "p_ac_info->l2Info.svid", "p_ac_info->l2Info.cvid"));
    return check_label_value("p_pw_info->in_vpn_label.label", pw_info->in_vpn_label);
}

int switch_ctc_create_aps_group(uint32_t /*unit*/, uint32_t aps_bridge_id, const switch_l2vpn_pw_info* ma_pw_info,
                                const switch_l2vpn_pw_info* protect_pw_info)
{
    const uint32_t working = ma_pw_info->intf.port_type;
    const uint32_t protecting = protect_pw_info->intf.port_type;
    if (working != kMplsPortGport || protecting != kMplsPortGport) {
        if (working == 0 || protecting == 0) {
            REPORT(error, "error: invalid port type!\r");
        }
        return SWITCH_E_PORT;
    }
    ctc_aps_bridge_group_t aps_group{};
    aps_group.working_gport = ma_pw_info->intf.out_port;
    aps_group.protection_gport = protect_pw_info->intf.out_port;
    return ctc_aps_create_aps_bridge_group(static_cast<uint16_t>(aps_bridge_id), &aps_group);
}

void switch_ctc_vpws_release_resouce(const switch_l2vpn_ac_node* ac_node, const switch_l2vpn_pw_node* pw_node,
                                     uint32_t mask)
{
    release_chip_entries(ac_node, pw_node, mask);
    release_ids(ac_node, pw_node, mask);
}

int vpws_add(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
             switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid, uint32_t* aps_id,
             const VlanList* list)
{
    TRY(check_records(unit, ac_info, ma_pw_info));
    print_records(ac_info, ma_pw_info, protect_pw_info);
    trace_service_cells(unit, ac_nhid, pw_nhid, aps_id, list);
    CHECK_NOT_NULL(ac_nhid);
    TRY(check_service_cells(pw_nhid, protect_pw_info, aps_id));
    SDK_TRY_AS("switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info)",
               switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info));
    switch_l2vpn_ac_node* installed_ac = nullptr;
    if (switch_find_ac_list(0, ac_info, &installed_ac) == 1) {
        REPORT(error, "configed ac info already existed! nhid=%d \r\n", installed_ac->nhid);
        return SWITCH_MPLS_E_AC_EXISTS;
    }
    switch_l2vpn_pw_node* installed_pw = nullptr;
    if (switch_find_pw_node_by_pwid(0, ma_pw_info->pwid, &installed_pw) == 1) {
        REPORT(error, "configed pw info already existed! nhid=%d \r\n", installed_pw->nhid);
        return SWITCH_MPLS_E_PW_EXISTS;
    }
    switch_l2vpn_ac_node ac{};
    switch_ctc_ac_init(&ac, ac_info, kServiceVpws);
    switch_l2vpn_pw_node pw{};
    switch_ctc_pw_init(&pw, ma_pw_info, protect_pw_info, kServiceVpws);
    uint32_t mask = kVpwsAcNode | kVpwsPwNode;
    Rollback rollback;
    rollback.add([&] { switch_ctc_vpws_release_resouce(&ac, &pw, mask); });
    TRY(working_tunnel(pw, ma_pw_info->intf, kAddMessages));
    TRY(take_id(SWITCH_CTC_DB_IDX_SYN_NHID, ac_nhid, "alloc ac nhid error! rv=%d \r\n", mask, kVpwsAcNhid,
                SWITCH_MPLS_E_NO_NHID));
    ac.nhid = *ac_nhid;
    REPORT(param, "ac nhid=%d\r\n", ac.nhid);
    TRY(build_pseudowire(pw, ma_pw_info, protect_pw_info, pw_nhid, aps_id, mask, kAddMessages));
    TRY(join_circuit(ac, pw, list, mask, rollback));
    TRY(label_to_circuit(ac, pw, mask));
    TRY(list_service(ac, pw));
    rollback.commit();
    return SWITCH_E_NONE;
}

int vpws_del(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info,
             const VlanList* list)
{
    TRY(check_records(unit, ac_info, ma_pw_info));
    print_records(ac_info, ma_pw_info, nullptr);
    trace_list(list);
    SDK_TRY_AS("switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info)",
               switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info));
    switch_l2vpn_ac_node* ac = nullptr;
    if (switch_find_ac_list(0, ac_info, &ac) != 1 || ac->service_type != kServiceVpws) {
        REPORT(error, "delete ac info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_AC;
    }
    switch_l2vpn_pw_node* pw = joined_pw(*ac, ma_pw_info->pwid);
    if (pw == nullptr) {
        REPORT(error, "delete pw info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_PW;
    }
    bool mapping_missing = false;
    const uint32_t failed = tear_down(*ac, *pw, list, mapping_missing);
    switch_tunnel_ref_mod(0, pw->w_tunnel_id, kLower);
    ac_list_remove(ac);
    pw_list_remove(pw);
    return delete_result(failed, mapping_missing);
}

int switch_ctc_vpws_entry_add(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                              switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid,
                              uint32_t* aps_id)
{
    return vpws_add(unit, ac_info, ma_pw_info, protect_pw_info, ac_nhid, pw_nhid, aps_id, nullptr);
}

int switch_ctc_vpws_entry_del(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info)
{
    return vpws_del(unit, ac_info, ma_pw_info, nullptr);
}

int switch_ctc_pw_group_switch(uint32_t /*unit*/, uint32_t pwid, uint32_t protect_en)
{
    switch_l2vpn_pw_node* pw = nullptr;
    if (switch_find_pw_node_by_pwid(0, pwid, &pw) != 1) {
        return SWITCH_E_NONE;
    }
    REPORT(param, "aps_bridge_id=%d \r\n", pw->aps_bridge_id);
    return ctc_aps_set_aps_bridge(pw->aps_bridge_id, protect_en != 0);
}
