/*
 * Turns the key of an attachment circuit (port type, port, subport and up to two VLANs) into chip
 * calls. One helper resolves the gport and another builds the VLAN match; add, update and delete
 * run through a shared template that joins the two with a check that this card owns the gport,
 * then hands both to their own SDK call. The nexthop lookup uses the same helpers without the
 * ownership check. The VLAN-edit nexthop needs only the gport from the key and takes its id from
 * the caller.
 */
#include "features/mpls/ac_mapping.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/model/port_conversion.h"
#include "core/model/port_gports.h"
#include "features/mpls/nexthops.h"

#include <ctc/fdb.h>
#include <ctc/nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

/// The action part of a mapping record.
void fill_action(ctc_vlan_mapping_t& mapping, const l2Info& key, uint32_t nhid, uint16_t logic_port, uint16_t fid,
                 uint32_t is_vpls)
{
    // Exactly 1 selects VPLS; every other value takes the VPWS branch. Each branch fills only its
    // own member of `target`, and the action flag tells which one counts.
    if (is_vpls == 1) {
        mapping.logic_port = logic_port;
        mapping.target.fid = fid;
        mapping.action_flags = CTC_VLAN_MAPPING_VPLS;
    } else {
        mapping.target.nh_id = nhid;
        mapping.action_flags = CTC_VLAN_MAPPING_VPWS;
    }
    // Added after the branches because both assign action_flags outright and would wipe a leaf
    // flag set earlier.
    if (key.is_leaf != 0) {
        mapping.action_flags |= CTC_VLAN_MAPPING_LEAF;
    }
}

/// The body that every mapping primitive shares: the local gport of the key and the record, or 0 with nothing to
/// do on this card.
template <typename Call>
int on_local_mapping(const l2Info& key, bool refuse_port_0, Call call, Site site)
{
    Gport gport = 0;
    TRY(ac_gport(key, refuse_port_0, &gport, site));
    // A gport of another chip ends as success, not as an error, so the same request can be run on
    // both cards and only the owner programs it.
    if (!maps_here(key, gport, site)) {
        return SWITCH_E_NONE;
    }
    ctc_vlan_mapping_t mapping = mapping_key(key);
    // The record lives only for this call. Add and update complete its action part; delete needs
    // the key part alone.
    return call(gport, mapping);
}

} // namespace

int ac_gport(const l2Info& key, bool refuse_port_0, Gport* gport, Site site)
{
    switch (key.port_type) {
    case kAcPortLogical:
        *gport = switch_ctc_logic_to_gport_map_with_subport(key.port, static_cast<uint16_t>(key.subport));
        REPORT_AT(site, Report::port, "unit=%d,port=%d subport=%d=> phy_port=0x%x\r\n", 0, key.port, key.subport,
                  *gport);
        if (static_cast<int32_t>(*gport) < 0) {
            REPORT_AT(site, Report::warning, "unit=%d,port=%d subport=%d=> phy_port=0x%x\r\n", 0, key.port, key.subport,
                      *gport);
        }
        // Add and the VLAN-edit nexthop refuse local port 0; update, delete and lookup do not, so
        // a mapping already there can still be read or removed. The gport is written even when the
        // port is refused.
        return refuse_port_0 && lport_of(*gport) == 0 ? SWITCH_E_PORT : SWITCH_E_NONE;
    case kAcPortTrunk:
        *gport = trunk_gport(key.port);
        return SWITCH_E_NONE;
    case kAcPortGport:
        *gport = key.port;
        return SWITCH_E_NONE;
    default:
        return SWITCH_E_PORT;
    }
}

bool maps_here(const l2Info& key, Gport gport, Site site)
{
    // A trunk's gport names no single chip, since its members may sit on either, so it skips the
    // chip comparison.
    if (key.port_type == kAcPortTrunk || chip_of(gport) == g_switch_gchip_id) {
        return true;
    }
    REPORT_AT(site, Report::param, "gport=%d, g_switch_gchip_id=%d", gport, g_switch_gchip_id);
    return false;
}

ctc_vlan_mapping_t mapping_key(const l2Info& key)
{
    ctc_vlan_mapping_t mapping{};
    // A VLAN left out keeps its flag clear and plays no part in the match. With svid 100 and cvid
    // 65535 only the SVID flag is set; VLAN 0 is an ordinary value and is matched.
    if (key.svid != kNoL2vpnVlan) {
        mapping.key_flags |= CTC_VLAN_MAPPING_KEY_SVID;
        mapping.svid = key.svid;
    }
    if (key.cvid != kNoL2vpnVlan) {
        mapping.key_flags |= CTC_VLAN_MAPPING_KEY_CVID;
        mapping.cvid = key.cvid;
    }
    return mapping;
}

int switch_l2vpn_vlan_mapping_add(uint32_t /*unit*/, uint32_t nhid, const l2Info* key, uint16_t logic_port,
                                  uint16_t fid, uint32_t is_vpls)
{
    return on_local_mapping(
        *key, true,
        [&](Gport gport, ctc_vlan_mapping_t& mapping) {
            fill_action(mapping, *key, nhid, logic_port, fid, is_vpls);
            return ctc_vlan_add_vlan_mapping(gport, &mapping);
        },
        Site::here());
}

int switch_l2vpn_vlan_mapping_update(uint32_t /*unit*/, uint32_t nhid, const l2Info* key, uint16_t logic_port,
                                     uint16_t fid, uint32_t is_vpls)
{
    return on_local_mapping(
        *key, false,
        [&](Gport gport, ctc_vlan_mapping_t& mapping) {
            fill_action(mapping, *key, nhid, logic_port, fid, is_vpls);
            return ctc_vlan_update_vlan_mapping(gport, &mapping);
        },
        Site::here());
}

int switch_l2vpn_vlan_mapping_del(uint32_t /*unit*/, const l2Info* key)
{
    return on_local_mapping(
        *key, false,
        [&](Gport gport, const ctc_vlan_mapping_t& mapping) { return ctc_vlan_remove_vlan_mapping(gport, &mapping); },
        Site::here());
}

int switch_l2vpn_vlan_mapping_get_nhid(uint32_t unit, const l2Info* key, uint32_t* nhid)
{
    Gport gport = 0;
    TRY(ac_gport(*key, false, &gport));
    ctc_vlan_mapping_t mapping = mapping_key(*key);
    // The SDK's own code appears only in the report; the caller sees SWITCH_E_INTERNAL for every
    // failed lookup.
    if (const int status = ctc_vlan_get_vlan_mapping(gport, &mapping); status < 0) {
        REPORT(error, "get vlan mapping error! rv =%d\r\n", status);
        return SWITCH_E_INTERNAL;
    }
    // Without this flag the target is not a nexthop id. Callers should set *nhid beforehand, since
    // it keeps that value and the trace below prints it.
    if ((mapping.action_flags & CTC_VLAN_MAPPING_GIVES_NHID) != 0) {
        *nhid = mapping.target.nh_id;
    }
    REPORT(param, "unit=%d, nexthop_id=%d\n\r", unit, *nhid);
    return SWITCH_E_NONE;
}

int switch_ctc_nh_xlate_add(uint32_t unit, uint32_t nhid, const l2Info* key, uint16_t logic_port,
                            const switch_l2vpn_vlan_edit* edit)
{
    REPORT(param, "unit=%d, port_type=%d, port=%d, subport=%d, svid=%d, logic_port=%d", unit, key->port_type, key->port,
           key->subport, key->svid, logic_port);
    if (edit != nullptr) {
        REPORT(param, "vlan edit info: svlan_edit_type=%d, cvlan_edit_type=%d, out_svid=%d, out_cvid=%d",
               edit->svlan_edit_type, edit->cvlan_edit_type, edit->out_svid, edit->out_cvid);
    }
    ctc_vlan_edit_nh_param_t xlate{};
    TRY(ac_gport(*key, true, &xlate.gport_or_aps_bridge_id));
    xlate.nhid = nhid;
    // Logic port 0 means none: the valid flag stays 0 and the nexthop is not tied to a logic port.
    if (logic_port != 0) {
        xlate.logic_port_valid = 1;
        xlate.logic_port = logic_port;
    }
    switch_l2vpn_egress_vlan_parse(unit, &xlate.vlan_edit_info, edit);
    // The leaf flag is ORed in after the parse, which keeps the edit flags that the parse has set.
    if (key->is_leaf != 0) {
        xlate.vlan_edit_info.flag |= CTC_VLAN_EGRESS_EDIT_LEAF;
    }
    xlate.vlan_edit_info.trunk_marker = CTC_VLAN_EGRESS_EDIT_TRUNK_MARKER;
    // No id is allocated here, so after a failure `nhid` is still the caller's to free.
    return ctc_nh_add_xlate(nhid, &xlate);
}

int switch_ctc_set_nhid_by_logic_port(uint32_t unit, uint16_t logic_port, uint32_t nhid)
{
    REPORT(param, "unit %d, logic_port %d, nexthop %d", unit, logic_port, nhid);
    const uint32_t nh_id = nhid;
    SDK_TRY_AS("ctc_l2_set_nhid_by_logic_port(logic_port, nh_id)", ctc_l2_set_nhid_by_logic_port(logic_port, nh_id));
    return SWITCH_E_NONE;
}
