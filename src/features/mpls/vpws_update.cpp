// Replacing the pseudowire side of a VPWS service.
#include "base/check.h"
#include "base/rollback.h"
#include "features/l3/trace.h"
#include "features/mpls/ac_mapping.h"
#include "features/mpls/chip_entries.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/l2vpn_show.h"
#include "features/mpls/pseudowire.h"
#include "features/mpls/vpws_service.h"

#include <ctc/error.h>
#include <ctc/mpls_nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <cstdio>

namespace {

// Every report of the update names it, not the helper that makes it: each helper takes its site. A failed update is
// undone by the release, which reports its steps in its own name; the old pseudowire's release is the update's.

/// The pseudowire the circuit leads to now: by its mapping where this card's chip holds it, else by its link.
int old_pseudowire(const switch_l2vpn_ac_node& ac, switch_l2vpn_pw_node** old, Site site)
{
    const l2Info& key = ac.ac_info.l2Info;
    Gport gport = 0;
    TRY(ac_gport(key, false, &gport, site));
    uint32_t nhid = 0;
    if (maps_here(key, gport, site)) {
        if (const int status = switch_l2vpn_vlan_mapping_get_nhid(0, &key, &nhid); status < 0) {
            REPORT_AT(site, Report::error, "switch_l2vpn_vlan_mapping_get_nhid error! rv=%d\r\n", status);
            return status;
        }
    } else if (ac.pw != nullptr) {
        nhid = ac.pw->nhid;
    }
    REPORT_AT(site, Report::param, "old pw nhid=%d\r\n", nhid);
    if (switch_find_pw_node_by_nhid(0, nhid, old) != 1 || (*old)->service_type != kServiceVpws) {
        REPORT_AT(site, Report::error, "configed pw node is not existed! nhid=%d \r\n", nhid);
        return SWITCH_MPLS_E_NO_PW;
    }
    return SWITCH_E_NONE;
}

/// The record of `old` whose incoming label is `label`, or null.
const switch_l2vpn_pw_info* record_of(const switch_l2vpn_pw_node& old, uint32_t label)
{
    if (old.ma_pw_info.in_vpn_label.label == label) {
        return &old.ma_pw_info;
    }
    return old.aps_en != 0 && old.protect_pw_info.in_vpn_label.label == label ? &old.protect_pw_info : nullptr;
}

bool same_encapsulation(const switch_l2vpn_pw_info& one, const switch_l2vpn_pw_info& other)
{
    return (one.pw_mode != 0) == (other.pw_mode != 0) && (one.cw != 0) == (other.cw != 0);
}

/// An entry that already leads to the circuit, rewritten when the encapsulation changed, since left as it was it
/// would read the new pseudowire's frames with the old control word and mode; the old one comes back when the
/// update fails later.
int keep_entry(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_info& pw, const switch_l2vpn_pw_node& old,
               Rollback& rollback, Site site)
{
    const switch_l2vpn_pw_info* before = record_of(old, pw.in_vpn_label.label);
    if (before == nullptr || same_encapsulation(*before, pw)) {
        return SWITCH_E_NONE;
    }
    if (const int status = switch_ctc_l2vpn_ilm_entry_update(0, ac.nhid, 0, 0, &pw.in_vpn_label, 0, pw.pw_mode, pw.cw);
        status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_l2vpn_ilm_entry_update error!  nhid=%d, rv=%d \r\n", ac.nhid,
                  status);
        return SWITCH_MPLS_E_ILM;
    }
    rollback.add([&ac, before] {
        switch_ctc_l2vpn_ilm_entry_update(0, ac.nhid, 0, 0, &before->in_vpn_label, 0, before->pw_mode, before->cw);
    });
    return SWITCH_E_NONE;
}

/// The entry of a new incoming label toward the circuit: added, kept, or refused when it leads elsewhere. An
/// added entry is undone by `rollback`.
int label_entry(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_info& pw, const switch_l2vpn_pw_node& old,
                Rollback& rollback, Site site)
{
    uint32_t bound = 0;
    const uint32_t label = pw.in_vpn_label.label;
    const int status = switch_ctc_ilm_entry_get(0, label, &bound);
    if (status == CTC_E_ENTRY_NOT_EXIST) {
        if (const int added = switch_ctc_l2vpn_ilm_entry_add(0, ac.nhid, 0, 0, &pw.in_vpn_label, 0, pw.pw_mode, pw.cw);
            added < 0) {
            REPORT_AT(site, Report::error, "switch_ctc_l2vpn_ilm_entry_add error!  nhid=%d, rv=%d \r\n", ac.nhid,
                      added);
            return SWITCH_MPLS_E_ILM;
        }
        rollback.add([label] { release_vc_label(label); });
        return SWITCH_E_NONE;
    }
    if (status < 0) {
        return SWITCH_MPLS_E_PW_PROTECT;
    }
    if (bound != ac.nhid) {
        REPORT_AT(site, Report::error, "ilm existed but nhid is different!  ilm_nhid=%d, ac_node->nhid=%d, rv=%d \r\n",
                  bound, ac.nhid, status);
        return SWITCH_MPLS_E_PW_LABEL_BOUND;
    }
    return keep_entry(ac, pw, old, rollback, site);
}

/// Releases the old pseudowire once the circuit leads to the new one `pw`; failures are reported only.
void release_old(const switch_l2vpn_pw_node& old, const switch_l2vpn_pw_node& pw, Site site)
{
    const auto keeps_label = [&pw](uint32_t label) {
        return label == pw.ma_pw_info.in_vpn_label.label ||
               (pw.aps_en != 0 && label == pw.protect_pw_info.in_vpn_label.label);
    };
    const uint32_t label = old.ma_pw_info.in_vpn_label.label;
    if (!keeps_label(label)) {
        remove_vc_label(label, site);
    }
    if (remove_mpls_nexthop(old.nhid, site) >= 0) {
        free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, old.nhid, "old pw nhid", site);
    }
    if (old.aps_en != 0) {
        release_protection(old, keeps_label, site);
    }
    switch_tunnel_ref_mod(0, old.w_tunnel_id, kLower);
}

int check_update(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info,
                 const switch_l2vpn_pw_info* protect_pw_info, const uint32_t* pw_nhid, const uint32_t* aps_id,
                 Site site)
{
    REPORT_AT(site, Report::param, "unit=%d, pw_nhid=%d, aps_id=%d\n", unit, traced_cell(pw_nhid), traced_cell(aps_id));
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("ac_info", ac_info, site));
    TRY(check_not_null("ma_pw_info", ma_pw_info, site));
    switch_ctc_ac_param_print(ac_info);
    switch_ctc_pw_param_print(ma_pw_info);
    if (protect_pw_info != nullptr) {
        switch_ctc_pw_param_print(protect_pw_info);
    }
    TRY(check_service_cells(pw_nhid, protect_pw_info, aps_id, site));
    return fatal_if_failed(switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info),
                           "switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info)", site);
}

/// The new pseudowire side, its labels toward the circuit and the circuit's mapping to it, each step undone by
/// `rollback` in the order of a service's release.
int lead_to_new(switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& old, switch_l2vpn_pw_node& pw,
                switch_l2vpn_pw_info* ma_pw_info, switch_l2vpn_pw_info* protect_pw_info, uint32_t* pw_nhid,
                uint32_t* aps_id, Rollback& rollback, Site site)
{
    TRY(working_tunnel(pw, ma_pw_info->intf, PwBuild::update, site));
    TRY(take_pw_nhid(pw, pw_nhid, PwBuild::update, site));
    rollback.add([&pw] { release_nhid(pw.nhid, "pw"); });
    TRY(protect(pw, ma_pw_info, protect_pw_info, aps_id, PwBuild::update, rollback, site));
    TRY(push(pw, ma_pw_info, protect_pw_info, PwBuild::update, rollback, site));
    if (pw.aps_en != 0) {
        TRY(label_entry(ac, pw.protect_pw_info, old, rollback, site));
    }
    TRY(label_entry(ac, pw.ma_pw_info, old, rollback, site));
    if (const int status = switch_l2vpn_vlan_mapping_update(0, pw.nhid, &ac.ac_info.l2Info, 0, 0, 0); status < 0) {
        REPORT_AT(site, Report::error, "switch_l2vpn_vlan_mapping_update error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_AC_MAPPING;
    }
    return SWITCH_E_NONE;
}

/// The new pseudowire side in the place of `old`'s, listed into `*listed`; the circuit leads back to `old` when the
/// new node cannot be listed.
int replace(switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& old, switch_l2vpn_pw_node& pw,
            switch_l2vpn_pw_info* ma_pw_info, switch_l2vpn_pw_info* protect_pw_info, uint32_t* pw_nhid,
            uint32_t* aps_id, switch_l2vpn_pw_node** listed, Rollback& undo, Site site)
{
    TRY(lead_to_new(ac, old, pw, ma_pw_info, protect_pw_info, pw_nhid, aps_id, undo, site));
    *listed = pw_list_add(pw);
    if (*listed == nullptr) {
        std::puts("allocate PW NODE memory failed\r");
        switch_l2vpn_vlan_mapping_update(0, old.nhid, &ac.ac_info.l2Info, 0, 0, 0);
        return CTC_E_NO_MEMORY;
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_vpws_entry_update(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                                 switch_l2vpn_pw_info* protect_pw_info, uint32_t* pw_nhid, uint32_t* aps_id)
{
    const Site site = Site::here();
    TRY(check_update(unit, ac_info, ma_pw_info, protect_pw_info, pw_nhid, aps_id, site));
    switch_l2vpn_ac_node* ac = nullptr;
    if (switch_find_ac_list(0, ac_info, &ac) != 1 || ac->service_type != kServiceVpws) {
        std::puts("configed ac info is not existed! \r");
        return SWITCH_MPLS_E_NO_AC;
    }
    REPORT(param, "ac_node->nhid=%d\r\n", ac->nhid);
    switch_l2vpn_pw_node* old = nullptr;
    TRY(old_pseudowire(*ac, &old, site));
    switch_l2vpn_pw_node pw{};
    switch_ctc_pw_init(&pw, ma_pw_info, protect_pw_info, kServiceVpws);
    switch_l2vpn_pw_node* listed = nullptr;
    Rollback undo;
    undo.add([] { release_pw_node(); });
    if (const int status = replace(*ac, *old, pw, ma_pw_info, protect_pw_info, pw_nhid, aps_id, &listed, undo, site);
        status < 0) {
        switch_ctc_vpws_release_resouce(undo);
        return status;
    }
    undo.commit();
    release_old(*old, pw, site);
    pw_list_remove(old);
    ac->pw = listed;
    if (pw.aps_en != 0) {
        switch_tunnel_ref_mod(0, pw.p_tunnel_id, kRaise);
    }
    switch_tunnel_ref_mod(0, pw.w_tunnel_id, kRaise);
    return SWITCH_E_NONE;
}
