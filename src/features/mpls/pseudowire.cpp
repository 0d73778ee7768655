/*
 * Installs and removes VPLS pseudowires, and writes the ILM entry that leads an incoming VC label
 * either into a VPLS FID or to a VPWS nexthop. An add checks its input, looks up the instance's
 * FID and the tunnel, takes a nexthop id and a logic port, programs the chip through join_instance
 * and lists the node last. What it takes on the way is registered with a Rollback, so an early
 * return gives it back; the port map and the tunnel reference change only after the commit. A
 * delete finds the node by pwid and works from the values stored there, gathering failures as bits
 * instead of stopping.
 */
#include "features/mpls/pseudowire.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/rollback.h"
#include "features/l3/trace.h"
#include "features/mpls/attachment.h"
#include "features/mpls/chip_entries.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/l2vpn_show.h"
#include "features/mpls/nexthops.h"
#include "features/mpls/vpls.h"

#include <ctc/error.h>
#include <ctc/mpls.h>
#include <ctc/mpls_nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <cstdio>

namespace {

// Builds the SDK record from zero, filling only the fields of one service: VPLS goes by logic port
// and FID with learning on, VPWS by nexthop id. Arguments of the other service are dropped, so a
// VPLS caller may pass nhid 0. Any `is_vpls` other than 1 gives a VPWS entry.
ctc_mpls_ilm_t l2vpn_ilm(uint32_t nhid, uint16_t logic_port, uint16_t fid, const switch_mpls_label& label,
                         uint32_t is_vpls, uint8_t pw_mode, uint8_t cw)
{
    ctc_mpls_ilm_t ilm{};
    ilm.label = label.label;
    if (is_vpls == 1) {
        ilm.logic_port = logic_port;
        ilm.fid = fid;
        ilm.label_type = CTC_MPLS_LABEL_TYPE_VPLS;
        ilm.vpls_learning = 1;
    } else {
        ilm.nh_id = nhid;
        ilm.label_type = CTC_MPLS_LABEL_TYPE_VPWS;
    }
    // A nonzero `cw` of any value becomes 1, while `pw_mode` is inverted: mode 0 sets `pw_raw` to
    // 1 and other modes set it to 0.
    ilm.control_word = cw != 0 ? 1 : 0;
    ilm.pw_raw = pw_mode == 0 ? 1 : 0;
    return ilm;
}

// Every report of the add and the delete names the operation, not the helper that makes it: each helper takes the
// operation's site.

int take_ids(switch_l2vpn_pw_node& node, uint32_t* nhid, uint32_t* logic_port, Rollback& rollback, Site site)
{
    // The nexthop id's return is registered before the logic port is tried, so running out of
    // logic ports still gives the nexthop id back.
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, nhid); status < 0) {
        REPORT_AT(site, Report::error, "get nhid error!  nhid=%d, rv=%d \r\n", *nhid, status);
        return SWITCH_MPLS_E_NO_NHID;
    }
    node.nhid = *nhid;
    REPORT_AT(site, Report::param, "nhid=%d\r\n", node.nhid);
    // The undo holds its own copy of the id, so it doesn't depend on the node still being there or
    // unchanged when it runs.
    rollback.add([id = node.nhid, site] { free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, id, "nhid", site); });
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_LOGPORT, logic_port); status < 0) {
        REPORT_AT(site, Report::error, "get logic_port logic_port!  nhid=%d, rv=%d \r\n", node.nhid, status);
        return SWITCH_MPLS_E_NO_LOGIC_PORT;
    }
    // The node and the undo use the port narrowed to 16 bits, while the caller's cell keeps the
    // 32-bit value that the pool wrote.
    node.logic_port = static_cast<uint16_t>(*logic_port);
    REPORT_AT(site, Report::param, "logic_port=%d\r\n", node.logic_port);
    rollback.add([port = node.logic_port, site] { free_mpls_id(SWITCH_CTC_DB_IDX_LOGPORT, port, "logic_port", site); });
    return SWITCH_E_NONE;
}

/// The push nexthop, the ILM entry, the flood membership and the binding, each undone by `rollback`.
int join_instance(const switch_l2vpn_pw_info& info, const switch_l2vpn_pw_node& node, Rollback& rollback, Site site)
{
    // The nexthop comes first because join_flood, at the end, makes this same nhid a member of the
    // FID's flood.
    if (const int status =
            switch_ctc_mpls_nexthop_push_add(0, node.w_tunnel_id, node.nhid, SWITCH_MPLS_OP_L2VPN, &info.out_vpn_label,
                                             &info.vlan_edit, node.logic_port, info.cw);
        status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_mpls_nexthop_push_add error!  nhid=%d, rv=%d \r\n", node.nhid,
                  status);
        return SWITCH_MPLS_E_NEXTHOP;
    }
    rollback.add([nhid = node.nhid, site] { remove_mpls_nexthop(nhid, site); });
    // A VPLS entry goes by logic port and FID, so the nexthop id is passed as 0; the error report
    // below prints that 0 too.
    if (const int status = switch_ctc_l2vpn_ilm_entry_add(0, 0, node.logic_port, node.fid, &info.in_vpn_label, 1,
                                                          info.pw_mode, info.cw);
        status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_l2vpn_ilm_entry_add error!  nhid=%d, rv=%d \r\n", 0, status);
        return SWITCH_MPLS_E_ILM;
    }
    rollback.add([label = info.in_vpn_label.label, site] { remove_vc_label(label, site); });
    return join_flood(node.fid, node.nhid, node.logic_port, rollback, site);
}

// Takes the pieces down in the reverse of the order in which they were built: flood membership,
// label, nexthop, then the ids. A failed step adds its bit and the next one still runs, so a
// failed label and a failed nexthop together return both bits.
uint32_t leave_instance(const switch_l2vpn_pw_node& node, Site site)
{
    uint32_t failed = leave_flood(node.fid, node.nhid, node.logic_port, site);
    if (remove_vc_label(node.ma_pw_info.in_vpn_label.label, site) < 0) {
        failed |= SWITCH_MPLS_DELETE_ILM;
    }
    if (remove_mpls_nexthop(node.nhid, site) < 0) {
        failed |= SWITCH_MPLS_DELETE_NEXTHOP;
    }
    return failed | free_member_ids(node.nhid, node.logic_port, site);
}

// Has to pass before the record is dereferenced: the callers hand `*info` to check_pw_labels
// straight afterwards.
int check_pw_record(int32_t unit, const switch_l2vpn_pw_info* info, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    return check_not_null("info", info, site);
}

/// The labels and prefix that the add checks, `whole`, or the delete.
int check_pw_labels(const switch_l2vpn_pw_info& info, bool whole, Site site)
{
    TRY(check_max("info->vplsid", info.vplsid, kLastVplsId, site));
    // A record with no incoming label passes this check. The add then fails later, in
    // join_instance, where the missing label comes back as SWITCH_MPLS_E_ILM and the rollback
    // returns the ids and the nexthop already taken.
    TRY(check_label_value("info->in_vpn_label.label", info.in_vpn_label, site));
    // The delete takes what it removes from the stored node, so the outgoing label and the mask
    // length of the caller's record don't matter to it.
    if (!whole) {
        return SWITCH_E_NONE;
    }
    TRY(check_max("info->intf.tunnel_mask_len", info.intf.tunnel_mask_len, kLastMaskLength, site));
    TRY(check_label_value("info->out_vpn_label.label", info.out_vpn_label, site));
    TRY(check_max("info->out_vpn_label.exp", info.out_vpn_label.exp, kLastExp, site));
    return check_max("info->out_vpn_label.exp_type", info.out_vpn_label.exp_type, kLastExpType, site);
}

} // namespace

// `label` must not be null, as it is read at once. Without a label the chip is not touched. The
// unit is ignored.
int switch_ctc_l2vpn_ilm_entry_add(uint32_t /*unit*/, uint32_t nhid, uint16_t logic_port, uint16_t fid,
                                   const switch_mpls_label* label, uint32_t is_vpls, uint8_t pw_mode, uint8_t cw)
{
    if (!has_label(*label)) {
        return SWITCH_MPLS_E_NO_LABEL;
    }
    const ctc_mpls_ilm_t ilm = l2vpn_ilm(nhid, logic_port, fid, *label, is_vpls, pw_mode, cw);
    if (const int status = ctc_mpls_add_ilm(&ilm); status < 0) {
        REPORT(error, "ctc_mpls_add_ilm error!  nhid=%d, vpn_label=%d, rv=%d \r\n", nhid, label->label, status);
        return status;
    }
    return SWITCH_E_NONE;
}

// The record handed to the SDK starts from zero and takes nothing from the entry in place, so a
// caller that changes one property must pass the current values of the others as well.
int switch_ctc_l2vpn_ilm_entry_update(uint32_t /*unit*/, uint32_t nhid, uint16_t logic_port, uint16_t fid,
                                      const switch_mpls_label* label, uint32_t is_vpls, uint8_t pw_mode, uint8_t cw)
{
    if (!has_label(*label)) {
        return SWITCH_MPLS_E_NO_LABEL;
    }
    const ctc_mpls_ilm_t ilm = l2vpn_ilm(nhid, logic_port, fid, *label, is_vpls, pw_mode, cw);
    if (const int status = ctc_mpls_update_ilm(&ilm); status < 0) {
        REPORT(error, "ctc_mpls_update_ilm error!  nhid=%d, vpn_label=%d, rv=%d \r\n", nhid, label->label, status);
        return status;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_vpls_pw_entry_add(int32_t unit, switch_l2vpn_pw_info* info, uint32_t* nhid, uint32_t* logic_port)
{
    const Site site = Site::here();
    TRY(check_pw_record(unit, info, site));
    switch_ctc_pw_param_print(info);
    // The trace runs before the two cells are checked for null, so it reads them through
    // traced_cell instead of dereferencing them here.
    REPORT(param, "unit=%d, nhid=%d, logic_port=%d\n", unit, traced_cell(nhid), traced_cell(logic_port));
    CHECK_NOT_NULL(nhid);
    CHECK_NOT_NULL(logic_port);
    TRY(check_pw_labels(*info, true, site));
    switch_l2vpn_pw_node* installed = nullptr;
    // A pwid already in use is refused before any id or chip entry is taken. The lookup answers 1
    // for found; it is not a status code.
    if (switch_find_pw_node_by_pwid(0, info->pwid, &installed) == 1) {
        REPORT(error, "configed pw info already existed! nhid=%d \r\n", installed->nhid);
        return SWITCH_MPLS_E_PW_EXISTS;
    }
    switch_l2vpn_pw_node node{};
    switch_ctc_pw_init(&node, info, nullptr, kServiceVpls);
    if (switch_ctc_vpls_fid_get(info->vplsid, &node.fid) < 0) {
        return SWITCH_MPLS_E_NO_VPLS;
    }
    // This lookup also writes the tunnel's port type and out port into `info->intf`, which the
    // copy into the node and the port map below rely on.
    if (switch_ctc_l2vpn_tunnel_id_get(0, &info->intf, &node.w_tunnel_id) != 1) {
        REPORT(error, "get tunnel id error! \r");
        return SWITCH_MPLS_E_PW_TUNNEL;
    }
    REPORT(param, "tunnel_id=%d\r\n", node.w_tunnel_id);
    // Copied only after the tunnel lookup, so that the node stores the port type and out port that
    // the lookup filled in.
    node.ma_pw_info = *info;
    Rollback rollback(Rollback::Order::as_taken); // what a failed add took goes back in the order it was taken
    TRY(take_ids(node, nhid, logic_port, rollback, site));
    TRY(join_instance(*info, node, rollback, site));
    // A null result returns before the commit, so the ids, nexthop, label entry and flood
    // membership all go back.
    if (pw_list_add(node) == nullptr) {
        std::puts("allocate PW NODE memory failed\r");
        return CTC_E_NO_MEMORY;
    }
    rollback.commit();
    // The map slot and the tunnel reference have no undo, so they change only when nothing more
    // can fail. The delete clears the same slot and lowers the same reference.
    g_switch_lp_port_map[node.logic_port] = {info->intf.port_type, info->intf.out_port, 0};
    switch_tunnel_ref_mod(0, node.w_tunnel_id, kRaise);
    return SWITCH_E_NONE;
}

int switch_ctc_vpls_pw_entry_del(int32_t unit, const switch_l2vpn_pw_info* info)
{
    const Site site = Site::here();
    TRY(check_pw_record(unit, info, site));
    switch_ctc_pw_param_print(info);
    TRY(check_pw_labels(*info, false, site));
    switch_l2vpn_pw_node* node = nullptr;
    // A VPWS pseudowire is not this removal's: its circuit would be left joined to a freed node.
    if (switch_find_pw_node_by_pwid(0, info->pwid, &node) != 1 || node->service_type != kServiceVpls) {
        REPORT(error, "delete pw info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_PW;
    }
    // The node stays listed through these steps because they read its ids, FID and label from it.
    const uint32_t failed = leave_instance(*node, site);
    g_switch_lp_port_map[node->logic_port] = {};
    // Copied out because the node is gone after pw_list_remove, and the reference is lowered after
    // that.
    const uint16_t tunnel_id = node->w_tunnel_id;
    pw_list_remove(node);
    switch_tunnel_ref_mod(0, tunnel_id, kLower);
    // No circuit mapping is removed here, so the not-found result for a missing mapping can't
    // apply.
    return delete_result(failed, false);
}
