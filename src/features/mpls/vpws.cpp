/*
 * Builds and takes apart VPWS services, each a circuit joined to a working pseudowire and, if
 * asked for, to a protecting one behind an APS bridge group. An add checks its input, refuses
 * duplicates, and lets build() take ids and program the chip, registering an undo for what it has
 * done; a failure runs these undos newest first, and a success commits them. A delete finds the
 * circuit, checks that the named pseudowire is the one joined to it, and tries every removal step,
 * gathering failure bits. The steps take the operation's Site for their reports. A null VLAN list
 * selects the operation without an S-VLAN list.
 */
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

// The add and the delete serve the operations with and without an S-VLAN list, and every piece reports in the name
// of the operation that it serves: each takes its site. The undo of a failed add or update is the release, an
// operation of its own that runs the undo steps: they report in its name, whichever operation failed.

/// Where an undo step reports: the release that runs it, at the line of the report.
constexpr Site release_site(const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    // The default arguments are evaluated where the function is called, so a report carries the
    // line of the undo step and not of this function.
    return Site::here("switch_ctc_vpws_release_resouce", file, line);
}

/// A service while it is built, and what of its circuit's mapping and labels its undo has to take back.
struct Building {
    // The undo steps hold references into this object, so it must outlive the Rollback that runs
    // them.
    switch_l2vpn_ac_node ac{};
    switch_l2vpn_pw_node pw{};
    bool mapped = false;
    bool protecting_labelled = false;
};

/// The level of an undo step's report.
Report undo_level(int status)
{
    return status < 0 ? Report::error : Report::param;
}

int check_records(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("ac_info", ac_info, site));
    return check_not_null("ma_pw_info", ma_pw_info, site);
}

void print_records(const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info,
                   const switch_l2vpn_pw_info* protect_pw_info)
{
    switch_ctc_ac_param_print(ac_info);
    switch_ctc_pw_param_print(ma_pw_info);
    // Null for a service without protection, and also in the delete, which takes no protecting
    // record.
    if (protect_pw_info != nullptr) {
        switch_ctc_pw_param_print(protect_pw_info);
    }
}

void trace_vlans(const VlanList& list, Site site)
{
    // The report level is tested in the loop condition, so a long list isn't walked when parameter
    // reports are off.
    for (uint32_t i = 0; i < list.count && reporting(Report::param); ++i) {
        REPORT_AT(site, Report::param, "vlan_list[i]=%d\n", list.vlans[i]);
    }
}

void trace_cells(int32_t unit, const uint32_t* ac_nhid, const uint32_t* pw_nhid, const uint32_t* aps_id,
                 const VlanList* list, Site site)
{
    // The operation without a list has its own format, with no VLAN count.
    if (list == nullptr) {
        REPORT_AT(site, Report::param, "unit=%d, ac_nhid=%d, pw_nhid=%d, aps_id=%d\n", unit, traced_cell(ac_nhid),
                  traced_cell(pw_nhid), traced_cell(aps_id));
        return;
    }
    REPORT_AT(site, Report::param, "unit=%d, ac_nhid=%d, pw_nhid=%d, aps_id=%d, vlan_num=%d\n", unit,
              traced_cell(ac_nhid), traced_cell(pw_nhid), traced_cell(aps_id), list->count);
    trace_vlans(*list, site);
}

/// Takes the circuit's mapping away: its own key's, or each S-VLAN's of `list`. The result. A service of a list is
/// released by the list too: its own key's mapping was never made, and the list's would lead to a given-back id.
int unmap(const l2Info& key, const VlanList* list)
{
    return list == nullptr ? switch_l2vpn_vlan_mapping_del(0, &key)
                           : switch_l2vpn_vlan_mapping_del_test(0, &key, list->vlans, list->count);
}

// The undo steps of the circuit side.

/// Reports both nodes freed, the circuit's first.
void release_nodes()
{
    // Only reports: the nodes of an unfinished service are plain members of Building, so there is
    // no memory to free.
    REPORT_AT(release_site(), Report::param, "free ac node ok!  rv=%d \r\n", 0);
    release_pw_node();
}

void release_xlate(switch_l2vpn_ac_node& ac)
{
    const int status = ctc_nh_remove_xlate(ac.nhid);
    REPORT_AT(release_site(), undo_level(status),
              status < 0 ? "ctc_nh_remove_xlate error! nhid=%d rv=%d \r\n"
                         : "ctc_nh_remove_xlate ok! ac nhid=%d rv=%d \r\n",
              ac.nhid, status);
    // A nexthop that couldn't be removed is still in the chip, so its id must not be reused.
    // Zeroing it here makes the later release_nhid skip it.
    if (status < 0) {
        ac.nhid = 0;
    }
}

void release_mapping(const switch_l2vpn_ac_node& ac, const VlanList* list)
{
    const int status = unmap(ac.ac_info.l2Info, list);
    REPORT_AT(release_site(), undo_level(status),
              status < 0 ? "switch_l2vpn_vlan_mapping_del error! rv=%d \r\n"
                         : "switch_l2vpn_vlan_mapping_del ok! rv=%d \r\n",
              status);
}

// The undo steps of the pseudowire side that the update has no use for.

void release_push(switch_l2vpn_pw_node& pw)
{
    const int status = ctc_nh_remove_mpls(pw.nhid);
    REPORT_AT(release_site(), undo_level(status),
              status < 0 ? "ctc_nh_remove_mpls error!  nhid=%d, rv=%d \r\n"
                         : "ctc_nh_remove_mpls ok!  pw nhid=%d, rv=%d \r\n",
              pw.nhid, status);
    // As for the circuit's nexthop: the zero keeps release_nhid from giving back an id that the
    // chip still uses.
    if (status < 0) {
        pw.nhid = 0;
    }
}

void release_aps_group(switch_l2vpn_pw_node& pw)
{
    const int status = ctc_aps_destroy_aps_bridge_group(pw.aps_bridge_id);
    REPORT_AT(release_site(), undo_level(status),
              status < 0 ? "ctc_aps_destroy_aps_bridge_group error! aps_bridge_id=%d, rv=%d \r\n"
                         : "ctc_aps_destroy_aps_bridge_group ok! aps_bridge_id=%d, rv=%d \r\n",
              pw.aps_bridge_id, status);
    // The zero tells release_aps_id, which runs next in the undo, to keep the id of a group that
    // is still in the chip.
    if (status < 0) {
        pw.aps_bridge_id = 0;
    }
}

// Registered before the group is created, so it also gives the id back when the creation itself
// fails.
void release_aps_id(const switch_l2vpn_pw_node& pw)
{
    if (pw.aps_bridge_id == 0) {
        return;
    }
    const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, pw.aps_bridge_id);
    REPORT_AT(release_site(), undo_level(status),
              status < 0 ? "free aps_bridge_id error!  aps_bridge_id=%d, rv=%d \r\n"
                         : "free aps_bridge_id ok!  aps_bridge_id=%d, rv=%d \r\n",
              pw.aps_bridge_id, status);
}

/// The circuit's VLAN-edit nexthop and its mapping to the pseudowire's nexthop. The mapping's undo is registered
/// before the push nexthop, to run after it: `mapped` tells it that there is a mapping to take away.
int join_circuit(switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw, const VlanList* list, bool& mapped,
                 Rollback& rollback, Site site)
{
    const l2Info& key = ac.ac_info.l2Info;
    if (const int status = switch_ctc_nh_xlate_add(0, ac.nhid, &key, 0, &ac.ac_info.vlan_edit); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_nh_xlate_add error!  rv=%d \r\n", status);
        return SWITCH_MPLS_E_AC_XLATE;
    }
    // Captured by reference because release_xlate may zero the nexthop id, and the id's own undo
    // has to see that.
    rollback.add([&ac] { release_xlate(ac); });
    // The mapping leads to the pseudowire's nexthop id, which is why build() pushes that nexthop
    // before it calls this function.
    const int status = list == nullptr
                           ? switch_l2vpn_vlan_mapping_add(0, pw.nhid, &key, 0, 0, 0)
                           : switch_l2vpn_vlan_mapping_add_test(0, pw.nhid, &key, 0, 0, 0, list->vlans, list->count);
    if (status < 0) {
        REPORT_AT(site, Report::error,
                  list == nullptr ? "switch_l2vpn_vlan_mapping_add error!  rv=%d \r\n"
                                  : "switch_l2vpn_vlan_mapping_add_test error!  rv=%d \r\n",
                  status);
        return SWITCH_MPLS_E_AC_MAPPING;
    }
    // Arms the mapping's undo, which was registered earlier and does nothing while this is false.
    mapped = true;
    return SWITCH_E_NONE;
}

/// The incoming labels of both pseudowires toward the circuit, the working one first. Its entry is also the first
/// to go: the protecting entry's undo is registered before it, and `protecting` tells that undo that there is an
/// entry to remove.
int label_to_circuit(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw, bool& protecting,
                     Rollback& rollback, Site site)
{
    // Registered before either label is written and without effect until `protecting` is set. As
    // undos run newest first, the working label then goes before the protecting one.
    rollback.add([&pw, &protecting] {
        if (protecting) {
            release_vc_label(pw.protect_pw_info.in_vpn_label.label);
        }
    });
    const switch_l2vpn_pw_info& working = pw.ma_pw_info;
    // The entry leads to the circuit's nexthop. Logic port and FID are 0 because a VPWS entry uses
    // neither.
    if (const int status =
            switch_ctc_l2vpn_ilm_entry_add(0, ac.nhid, 0, 0, &working.in_vpn_label, 0, working.pw_mode, working.cw);
        status < 0) {
        REPORT_AT(site, Report::error, "work: switch_ctc_l2vpn_ilm_entry_add error!  nhid=%d, rv=%d \r\n", ac.nhid,
                  status);
        return SWITCH_MPLS_E_ILM;
    }
    rollback.add([&pw] { release_vc_label(pw.ma_pw_info.in_vpn_label.label); });
    // protect() sets `aps_en` earlier in build(); without it there is no second label to install.
    if (pw.aps_en == 0) {
        return SWITCH_E_NONE;
    }
    const switch_l2vpn_pw_info& other = pw.protect_pw_info;
    if (const int status =
            switch_ctc_l2vpn_ilm_entry_add(0, ac.nhid, 0, 0, &other.in_vpn_label, 0, other.pw_mode, other.cw);
        status < 0) {
        REPORT_AT(site, Report::error, "protect: switch_ctc_l2vpn_ilm_entry_add error!  nhid=%d, rv=%d \r\n", ac.nhid,
                  status);
        return SWITCH_MPLS_E_ILM;
    }
    // Set only once the entry is in the chip, so a failure just above doesn't make the undo remove
    // a label that was never added.
    protecting = true;
    return SWITCH_E_NONE;
}

/// Lists both nodes, linked, and counts them on their tunnels.
int list_service(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw)
{
    // The pseudowire is listed first because the circuit's node has to hold the address of the
    // listed one.
    switch_l2vpn_pw_node* listed = pw_list_add(pw);
    switch_l2vpn_ac_node linked = ac;
    linked.pw = listed;
    if (listed == nullptr || ac_list_add(linked) == nullptr) {
        // If only the circuit failed to be listed, the pseudowire is taken out again, so no half
        // of a service stays listed.
        if (listed != nullptr) {
            pw_list_remove(listed);
        }
        std::puts("allocate PW NODE memory failed\r");
        return CTC_E_NO_MEMORY;
    }
    // The references are raised only after both nodes are listed, so a failure needs no lowering.
    // A protected service counts on two tunnels: the delete lowers the working one itself and the
    // protecting one through release_protection.
    if (pw.aps_en != 0) {
        switch_tunnel_ref_mod(0, pw.p_tunnel_id, kRaise);
    }
    switch_tunnel_ref_mod(0, pw.w_tunnel_id, kRaise);
    return SWITCH_E_NONE;
}

/// The pseudowire that the circuit `ac` of a VPWS service is joined to, when it answers to `pwid`. A delete takes a
/// service apart only whole: one service's circuit with another's pseudowire would leave two halves, a circuit
/// mapped to a removed nexthop and a label leading to a removed circuit.
switch_l2vpn_pw_node* joined_pw(const switch_l2vpn_ac_node& ac, uint32_t pwid)
{
    switch_l2vpn_pw_node* pw = ac.pw;
    if (pw == nullptr || pw->service_type != kServiceVpws) {
        return nullptr;
    }
    // Either pwid of a protected service will do. The protecting pwid counts only with `aps_en`
    // set, since that record has no meaning otherwise.
    const bool answers = pw->ma_pw_info.pwid == pwid || (pw->aps_en != 0 && pw->protect_pw_info.pwid == pwid);
    return answers ? pw : nullptr;
}

/// The delete's steps, each tried whatever the others gave; the failed steps' bits. A nexthop that stays in the
/// chip keeps its id.
uint32_t tear_down(const switch_l2vpn_ac_node& ac, const switch_l2vpn_pw_node& pw, const VlanList* list,
                   bool& mapping_missing, Site site)
{
    uint32_t failed = 0;
    // The label goes first because its entry leads to the circuit's nexthop, which is removed
    // next.
    if (remove_vc_label(pw.ma_pw_info.in_vpn_label.label, site) < 0) {
        failed |= SWITCH_MPLS_DELETE_ILM;
    }
    if (const int status = ctc_nh_remove_xlate(ac.nhid); status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_remove_xlate error! nhid=%d rv=%d \r\n", ac.nhid, status);
        failed |= SWITCH_MPLS_DELETE_AC_XLATE;
    } else if (free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, ac.nhid, "ac nhid", site) < 0) {
        failed |= SWITCH_MPLS_DELETE_NHID;
    }
    if (const int status = unmap(ac.ac_info.l2Info, list); status < 0) {
        REPORT_AT(site, Report::error, "switch_l2vpn_vlan_mapping_del error! rv=%d \r\n", status);
        failed |= SWITCH_MPLS_DELETE_AC_MAPPING;
        // Lets delete_result tell a mapping that was already gone from one that couldn't be
        // removed. If it is the sole failure, the delete answers not found.
        mapping_missing = status == CTC_E_ENTRY_NOT_EXIST;
    }
    if (remove_mpls_nexthop(pw.nhid, site) < 0) {
        failed |= SWITCH_MPLS_DELETE_NEXTHOP;
    } else if (free_mpls_id(SWITCH_CTC_DB_IDX_SYN_NHID, pw.nhid, "pw nhid", site) < 0) {
        failed |= SWITCH_MPLS_DELETE_NHID;
    }
    if (pw.aps_en != 0) {
        // The callback keeps no label, so the protecting label is always removed here. Failures in
        // this part are reported but add no bit to the mask.
        release_protection(pw, [](uint32_t) { return false; }, site);
    }
    return failed;
}

/// The steps of an add after its checks, each registered in `undo` once it is done, so that undoing runs in the
/// order of a service's release: labels, nexthops, mapping, bridge, ids, nodes. The first failure's status.
int build(Building& service, switch_l2vpn_pw_info* ma_pw_info, switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid,
          uint32_t* pw_nhid, uint32_t* aps_id, const VlanList* list, Rollback& undo, Site site)
{
    switch_l2vpn_ac_node& ac = service.ac;
    switch_l2vpn_pw_node& pw = service.pw;
    // Registered first and therefore run last. For a protected service that fails at the listing,
    // the undo runs: working label, protecting label, circuit nexthop, push nexthop, mapping,
    // bridge group, bridge id, both nexthop ids, nodes.
    undo.add([] { release_nodes(); });
    // Must precede protect() and push(): it finds the working tunnel and fills the port type and
    // out port that the bridge group is built from.
    TRY(working_tunnel(pw, ma_pw_info->intf, PwBuild::add, site));
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, ac_nhid); status < 0) {
        REPORT_AT(site, Report::error, "alloc ac nhid error! rv=%d \r\n", status);
        return SWITCH_MPLS_E_NO_NHID;
    }
    ac.nhid = *ac_nhid;
    REPORT_AT(site, Report::param, "ac nhid=%d\r\n", ac.nhid);
    // One undo serves both ids. It reads them when it runs, so it can be registered before the
    // pseudowire's id is taken, and an id that is 0 by then is skipped.
    undo.add([&ac, &pw] {
        release_nhid(ac.nhid, "ac");
        release_nhid(pw.nhid, "pw");
    });
    TRY(take_pw_nhid(pw, pw_nhid, PwBuild::add, site));
    TRY(protect(pw, ma_pw_info, protect_pw_info, aps_id, PwBuild::add, undo, site));
    // Registered ahead of the push so that the mapping is undone after the push nexthop, though it
    // is made later. Until join_circuit sets `mapped`, this step does nothing.
    undo.add([&service, list] {
        if (service.mapped) {
            release_mapping(service.ac, list);
        }
    });
    TRY(push(pw, ma_pw_info, protect_pw_info, PwBuild::add, undo, site));
    TRY(join_circuit(ac, pw, list, service.mapped, undo, site));
    TRY(label_to_circuit(ac, pw, service.protecting_labelled, undo, site));
    // Listing comes last, so lookups don't find a service whose chip entries are incomplete. If it
    // fails, all the entries above are undone.
    return list_service(ac, pw);
}

} // namespace

void switch_ctc_vpws_release_resouce(Rollback& undo)
{
    undo.run();
}

void release_pw_node()
{
    REPORT_AT(release_site(), Report::param, "free pw node ok! rv=%d \r\n", 0);
}

// Zero stands for no id to give back: either none was taken or an earlier undo step zeroed it
// because the nexthop stayed in the chip.
void release_nhid(uint32_t nhid, const char* side)
{
    if (nhid == 0) {
        return;
    }
    const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, nhid);
    REPORT_AT(release_site(), undo_level(status),
              status < 0 ? "free %s nhid error!  nhid=%d, rv=%d \r\n" : "free %s nhid ok!  nhid=%d, rv=%d \r\n", side,
              nhid, status);
}

// Returns nothing: the result is reported and the remaining undo steps run whatever it was.
void release_vc_label(uint32_t label)
{
    const int status = switch_ctc_ilm_entry_del(0, SWITCH_MPLS_NO_LABEL, label);
    REPORT_AT(release_site(), undo_level(status),
              status < 0 ? "switch_ctc_ilm_entry_del error!  in_vpn_label=%d, rv=%d \r\n"
                         : "switch_ctc_ilm_entry_del ok!  in_vpn_label=%d, rv=%d \r\n",
              label, status);
}

int working_tunnel(switch_l2vpn_pw_node& pw, switch_mpls_intf& intf, PwBuild build, Site site)
{
    // The lookup answers 1 for found, so anything else, including 0, is a failure. `intf` is not
    // const because the lookup writes the port type and out port into it.
    if (switch_ctc_l2vpn_tunnel_id_get(0, &intf, &pw.w_tunnel_id) != 1) {
        std::puts(build == PwBuild::add ? "get work tunnel id error! \r" : "get w_tunnel_id error! \r");
        return SWITCH_MPLS_E_PW_TUNNEL;
    }
    REPORT_AT(site, Report::param, "w_tunnel_id=%d\r\n", pw.w_tunnel_id);
    return SWITCH_E_NONE;
}

int take_pw_nhid(switch_l2vpn_pw_node& pw, uint32_t* pw_nhid, PwBuild build, Site site)
{
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, pw_nhid); status < 0) {
        REPORT_AT(site, Report::error,
                  build == PwBuild::add ? "alloc pw nhid error! rv=%d \r\n" : "get pw nhid error! rv=%d\r\n", status);
        return SWITCH_MPLS_E_NO_NHID;
    }
    // The id goes to the caller's cell and the node alike; later steps and the undo read it from
    // the node.
    pw.nhid = *pw_nhid;
    REPORT_AT(site, Report::param, "pw nhid=%d\r\n", pw.nhid);
    return SWITCH_E_NONE;
}

int protect(switch_l2vpn_pw_node& pw, const switch_l2vpn_pw_info* ma_pw_info, switch_l2vpn_pw_info* protect_pw_info,
            uint32_t* aps_id, PwBuild build, Rollback& rollback, Site site)
{
    // No protecting record is a valid service: the function succeeds and takes nothing.
    if (protect_pw_info == nullptr) {
        return SWITCH_E_NONE;
    }
    // Later steps test this flag, not the record, to decide whether there is a second label and a
    // second tunnel reference.
    pw.aps_en = 1;
    // Has to come before the group is created, as the group takes its protecting port from the
    // fields that this lookup fills.
    if (switch_ctc_l2vpn_tunnel_id_get(0, &protect_pw_info->intf, &pw.p_tunnel_id) != 1) {
        std::puts("get p_tunnel_id error! \r");
        return SWITCH_MPLS_E_PW_TUNNEL;
    }
    REPORT_AT(site, Report::param, "p_tunnel_id=%d\r\n", pw.p_tunnel_id);
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, aps_id); status < 0) {
        REPORT_AT(site, Report::error,
                  build == PwBuild::add ? "alloc aps_bridge_id error! rv=%d\r\n" : "get aps_bridge_id error! rv=%d\r\n",
                  status);
        return SWITCH_MPLS_E_NO_APS_ID;
    }
    pw.aps_bridge_id = static_cast<uint16_t>(*aps_id);
    // Registered between taking the id and creating the group, so in the undo the group is
    // destroyed before its id is given back.
    rollback.add([&pw] { release_aps_id(pw); });
    REPORT_AT(site, Report::param, "aps_bridge_id=%d\r\n", pw.aps_bridge_id);
    if (const int status = switch_ctc_create_aps_group(0, pw.aps_bridge_id, ma_pw_info, protect_pw_info); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_create_aps_group error!  aps_bridge_id=%d, rv=%d \r\n",
                  pw.aps_bridge_id, status);
        return SWITCH_MPLS_E_APS_GROUP;
    }
    // Holds the node by reference, since release_aps_group zeroes the bridge id there when the
    // group can't be destroyed.
    rollback.add([&pw] { release_aps_group(pw); });
    return SWITCH_E_NONE;
}

int push(switch_l2vpn_pw_node& pw, const switch_l2vpn_pw_info* ma_pw_info, const switch_l2vpn_pw_info* protect_pw_info,
         PwBuild build, Rollback& rollback, Site site)
{
    // An unprotected pseudowire is pushed onto its one tunnel, with logic port 0 because a VPWS
    // service has none. A protected one gets a nexthop built from both records and the node, which
    // holds the tunnels and the bridge id.
    if (protect_pw_info == nullptr) {
        if (const int status =
                switch_ctc_mpls_nexthop_push_add(0, pw.w_tunnel_id, pw.nhid, SWITCH_MPLS_OP_L2VPN,
                                                 &ma_pw_info->out_vpn_label, &ma_pw_info->vlan_edit, 0, ma_pw_info->cw);
            status < 0) {
            REPORT_AT(site, Report::error, "switch_ctc_mpls_nexthop_push_add error!  nhid=%d, tunnel_id=%d, rv=%d \r\n",
                      pw.nhid, pw.w_tunnel_id, status);
            return SWITCH_MPLS_E_NEXTHOP;
        }
    } else if (const int status =
                   switch_ctc_aps_mpls_nexthop_push_add(0, &pw, ma_pw_info, protect_pw_info, SWITCH_MPLS_OP_L2VPN);
               status < 0) {
        REPORT_AT(site, Report::error,
                  build == PwBuild::add ? "switch_ctc_aps_mpls_nexthop_push_add error!  rv=%d \r\n"
                                        : "switch_ctc_aps_mpls_nexthop_push_add error!   rv=%d \r\n",
                  status);
        return SWITCH_MPLS_E_PW_PROTECT;
    }
    // One undo fits both kinds of nexthop, because both are removed by the pseudowire's nhid.
    rollback.add([&pw] { release_push(pw); });
    return SWITCH_E_NONE;
}

// Takes the protecting side down: label, bridge group, bridge id and tunnel reference.
// `keeps_label` is asked about the protecting label, and true leaves its entry in the chip.
void release_protection(const switch_l2vpn_pw_node& pw, const std::function<bool(uint32_t)>& keeps_label, Site site)
{
    const uint32_t label = pw.protect_pw_info.in_vpn_label.label;
    if (!keeps_label(label)) {
        remove_vc_label(label, site);
    }
    // The bridge id is freed only when the group is really gone; otherwise a later service could
    // be given an id that the chip still uses.
    if (const int status = ctc_aps_destroy_aps_bridge_group(pw.aps_bridge_id); status < 0) {
        REPORT_AT(site, Report::error, "ctc_aps_destroy_aps_bridge_group error! aps_bridge_id=%d, rv=%d \r\n",
                  pw.aps_bridge_id, status);
    } else {
        free_mpls_id(SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, pw.aps_bridge_id, "aps_bridge_id", site);
    }
    // Lowered whatever happened above, to match the raise that list_service made for a protected
    // service.
    switch_tunnel_ref_mod(0, pw.p_tunnel_id, kLower);
}

int check_service_cells(const uint32_t* pw_nhid, const switch_l2vpn_pw_info* protect_pw_info, const uint32_t* aps_id,
                        Site site)
{
    TRY(check_not_null("pw_nhid", pw_nhid, site));
    // The APS cell is needed only with a protecting record, so callers without protection may pass
    // null.
    return protect_pw_info != nullptr ? check_not_null("aps_id", aps_id, site) : SWITCH_E_NONE;
}

int switch_ctc_vpws_param_check(int32_t /*unit*/, const switch_l2vpn_ac_info* ac_info,
                                const switch_l2vpn_pw_info* pw_info)
{
    // Reads both records at once, so the null checks of check_records must come first.
    TRY(check_ac_vlans(ac_info->l2Info, "p_ac_info->l2Info.svid", "p_ac_info->l2Info.cvid"));
    return check_label_value("p_pw_info->in_vpn_label.label", pw_info->in_vpn_label);
}

int switch_ctc_create_aps_group(uint32_t /*unit*/, uint32_t aps_bridge_id, const switch_l2vpn_pw_info* ma_pw_info,
                                const switch_l2vpn_pw_info* protect_pw_info)
{
    const uint32_t working = ma_pw_info->intf.port_type;
    const uint32_t protecting = protect_pw_info->intf.port_type;
    // Both sides must be of the gport type. A trunk on either side gives SWITCH_E_PORT without a
    // report; the report is made only when a type is 0. So types 2 and 1 fail silently, while 2
    // and 0 are also reported.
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

int vpws_add(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
             switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid, uint32_t* aps_id,
             const VlanList* list, Site site)
{
    // The records are checked before they are printed, and the id cells only after they have been
    // traced, which is why trace_cells reads them through traced_cell.
    TRY(check_records(unit, ac_info, ma_pw_info, site));
    print_records(ac_info, ma_pw_info, protect_pw_info);
    trace_cells(unit, ac_nhid, pw_nhid, aps_id, list, site);
    TRY(check_not_null("ac_nhid", ac_nhid, site));
    TRY(check_service_cells(pw_nhid, protect_pw_info, aps_id, site));
    TRY(fatal_if_failed(switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info),
                        "switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info)", site));
    switch_l2vpn_ac_node* installed_ac = nullptr;
    // Circuit and pseudowire are both checked for duplicates before anything is taken, so these
    // returns have nothing to undo.
    if (switch_find_ac_list(0, ac_info, &installed_ac) == 1) {
        REPORT_AT(site, Report::error, "configed ac info already existed! nhid=%d \r\n", installed_ac->nhid);
        return SWITCH_MPLS_E_AC_EXISTS;
    }
    switch_l2vpn_pw_node* installed_pw = nullptr;
    if (switch_find_pw_node_by_pwid(0, ma_pw_info->pwid, &installed_pw) == 1) {
        REPORT_AT(site, Report::error, "configed pw info already existed! nhid=%d \r\n", installed_pw->nhid);
        return SWITCH_MPLS_E_PW_EXISTS;
    }
    // Declared before the Rollback, so it is destroyed after it: the undo steps refer to its
    // nodes.
    Building service;
    switch_ctc_ac_init(&service.ac, ac_info, kServiceVpws);
    switch_ctc_pw_init(&service.pw, ma_pw_info, protect_pw_info, kServiceVpws);
    Rollback undo;
    if (const int status = build(service, ma_pw_info, protect_pw_info, ac_nhid, pw_nhid, aps_id, list, undo, site);
        status < 0) {
        // Run explicitly while `service` is still alive. The status returned is that of the step
        // that failed, not of the undo.
        switch_ctc_vpws_release_resouce(undo);
        return status;
    }
    undo.commit();
    return SWITCH_E_NONE;
}

int vpws_del(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info,
             const VlanList* list, Site site)
{
    TRY(check_records(unit, ac_info, ma_pw_info, site));
    print_records(ac_info, ma_pw_info, nullptr);
    if (list != nullptr) {
        REPORT_AT(site, Report::param, "unit=%d, vlan_num=%d\n", unit, list->count);
        trace_vlans(*list, site);
    }
    TRY(fatal_if_failed(switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info),
                        "switch_ctc_vpws_param_check(unit, ac_info, ma_pw_info)", site));
    switch_l2vpn_ac_node* ac = nullptr;
    // A circuit of another service type counts as not found, because the steps below fit only a
    // circuit joined to one pseudowire.
    if (switch_find_ac_list(0, ac_info, &ac) != 1 || ac->service_type != kServiceVpws) {
        REPORT_AT(site, Report::error, "delete ac info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_AC;
    }
    // The pseudowire is reached through the circuit and not looked up by pwid, so the two nodes
    // removed below belong to one service.
    switch_l2vpn_pw_node* pw = joined_pw(*ac, ma_pw_info->pwid);
    if (pw == nullptr) {
        REPORT_AT(site, Report::error, "delete pw info not existed! rv=%d \r\n", 0);
        return SWITCH_MPLS_E_NO_PW;
    }
    bool mapping_missing = false;
    const uint32_t failed = tear_down(*ac, *pw, list, mapping_missing, site);
    // Only the working tunnel is lowered here, as release_protection has already lowered the
    // protecting one. It reads the node, so it must come before pw_list_remove.
    switch_tunnel_ref_mod(0, pw->w_tunnel_id, kLower);
    // Both nodes leave the lists even if chip steps failed, so repeating the delete gives
    // SWITCH_MPLS_E_NO_AC and does not retry those steps.
    ac_list_remove(ac);
    pw_list_remove(pw);
    return delete_result(failed, mapping_missing);
}

int switch_ctc_vpws_entry_add(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                              switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid,
                              uint32_t* aps_id)
{
    // The Site is taken here so that reports made deep in the shared code carry this operation's
    // name. The null list selects the mapping by the circuit's own key.
    return vpws_add(unit, ac_info, ma_pw_info, protect_pw_info, ac_nhid, pw_nhid, aps_id, nullptr, Site::here());
}

int switch_ctc_vpws_entry_del(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info)
{
    return vpws_del(unit, ac_info, ma_pw_info, nullptr, Site::here());
}

int switch_ctc_pw_group_switch(uint32_t /*unit*/, uint32_t pwid, uint32_t protect_en)
{
    switch_l2vpn_pw_node* pw = nullptr;
    if (switch_find_pw_node_by_pwid(0, pwid, &pw) != 1) {
        // An unknown pwid is not an error: nothing is switched and the caller gets success.
        return SWITCH_E_NONE;
    }
    REPORT(param, "aps_bridge_id=%d \r\n", pw->aps_bridge_id);
    // Any nonzero `protect_en` selects the protecting side and 0 goes back to the working one. The
    // SDK's result is returned without a report.
    return ctc_aps_set_aps_bridge(pw->aps_bridge_id, protect_en != 0);
}
