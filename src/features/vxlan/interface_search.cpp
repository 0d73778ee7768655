/*
 * Finds recorded interfaces, either by comparing them with a template or by counting matches up to
 * a sequence number. The searches within a VNI pass a predicate to
 * switch_vxlan_nth_interface_of_vni, while the search by port walks the whole list, across VNIs. A
 * caller enumerates by raising the sequence from 1 until the status is nonzero; deleting a record
 * in between shifts the numbers of those after it.
 */
#include "features/vxlan/interface_search.h"

#include "base/report.h"

#include <oltswitch/status.h>

#include <cstring>

namespace {

bool uni_matches(const vxlan_uni_interface& a, const vxlan_uni_interface& b)
{
    if (a.type != b.type || a.port != b.port || a.volt_id != b.volt_id) {
        return false;
    }
    switch (a.type) {
    case VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING:
        // The inner VLAN is not part of this key: a template with another cvlan still matches.
        return a.svlan == b.svlan;
    case VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING:
        return a.svlan == b.svlan && a.svlan_mask == b.svlan_mask && a.cvlan == b.cvlan;
    // Other mapping types are keyed by the port alone, so a template with svlan 100 matches a
    // record with svlan 200.
    default:
        return true;
    }
}

/// Whether the remote address counts: for an encapsulating template, or whenever both addresses key tunnels.
bool compares_remote(const vxlan_nni_interface& tmpl)
{
    return (tmpl.type & VXLAN_NNI_TYPE_ENCAP) != 0 || g_vxlan_nni_scl_type == kVxlanNniKeyIpsaIpdaVni;
}

bool tunnel_matches(const vxlan_nni_interface& tmpl, const vxlan_nni_interface& nni)
{
    // Port, packet VNI and destination MAC are left out, so this accepts every record that
    // detail_matches accepts and possibly more. Where the remote address does not count, two
    // tunnels that differ only in it match alike.
    return nni.type == tmpl.type && nni.outer_vlan == tmpl.outer_vlan && nni.outer_local_ip == tmpl.outer_local_ip &&
           (!compares_remote(tmpl) || nni.outer_remote_ip == tmpl.outer_remote_ip);
}

bool detail_matches(const vxlan_nni_interface& tmpl, const vxlan_nni_interface& nni)
{
    if (nni.type != tmpl.type || nni.port != tmpl.port || nni.port_type != tmpl.port_type ||
        nni.outer_vlan != tmpl.outer_vlan || nni.outer_local_ip != tmpl.outer_local_ip || nni.pkt_vni != tmpl.pkt_vni) {
        return false;
    }
    // The destination MAC is only used to build the tunnel header, so a template that purely
    // decapsulates need not carry a meaningful one.
    if ((tmpl.type & VXLAN_NNI_TYPE_ENCAP) != 0 &&
        std::memcmp(nni.outer_dmac, tmpl.outer_dmac, sizeof tmpl.outer_dmac) != 0) {
        return false;
    }
    return !compares_remote(tmpl) || nni.outer_remote_ip == tmpl.outer_remote_ip;
}

bool matches(const switch_vxlan_interface& tmpl, const switch_vxlan_interface& record, uint32_t mode)
{
    // Must come first: uni_intf and nni_intf each have a meaning only for their own kind.
    if (record.intf_type != tmpl.intf_type) {
        return false;
    }
    // `mode` plays no part for a UNI; its mapping type decides what is compared.
    if (tmpl.intf_type == VXLAN_INTF_TYPE_UNI) {
        return uni_matches(tmpl.intf.uni_intf, record.intf.uni_intf);
    }
    switch (mode) {
    case VXLAN_FIND_INTF_FLAG_DETAIL:
        return detail_matches(tmpl.intf.nni_intf, record.intf.nni_intf);
    case VXLAN_FIND_INTF_FLAG_TUNNEL:
        return tunnel_matches(tmpl.intf.nni_intf, record.intf.nni_intf);
    // Any other mode accepts every NNI, so the search ends at the oldest one of the VNI.
    default:
        return true;
    }
}

bool shares_flags(const switch_vxlan_interface& record, uint32_t flags)
{
    // The test for 0 is needed because masking with 0 would match nothing. Flags 0x6 accept a
    // record with 0x4 but not one with 0x1.
    return flags == 0 || (record.flags & flags) != 0;
}

} // namespace

int switch_vxlan_find_interface_by_detail(uint32_t /*unit*/, const switch_vxlan_interface* tmpl, uint32_t* intf_id,
                                          uint32_t mode)
{
    const switch_vxlan_interface* found = switch_vxlan_nth_interface_of_vni(
        tmpl->vni, 1, [&](const switch_vxlan_interface& record) { return matches(*tmpl, record, mode); });
    if (found == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    *intf_id = found->intf_id;
    return SWITCH_E_NONE;
}

int switch_vxlan_find_interface_to_remove(uint32_t unit, const switch_vxlan_interface* tmpl, uint32_t* intf_id,
                                          uint32_t mode, Site site)
{
    const int found = switch_vxlan_find_interface_by_detail(unit, tmpl, intf_id, mode);
    if (found == SWITCH_E_NOT_FOUND) {
        REPORT_AT(site, Report::warning, "vxlan interface not found\n\r");
        // Positive, unlike the not-found code, so that a removal can tell an interface that is
        // already gone from a search that failed.
        return kVxlanInterfaceAbsent;
    }
    if (found != 0) {
        REPORT_AT(site, Report::error, "switch_vxlan_find_interface_by_detail error %d\n\r", found);
    }
    return found;
}

int switch_vxlan_find_interface_by_vni(uint32_t unit, uint32_t vni, int32_t sequence, uint32_t flags,
                                       switch_vxlan_interface** out)
{
    TRACE(param, "unit %d, vni %d, sequence %d, flags %d\n\r", unit, vni, sequence, flags);
    if (sequence < 1) {
        return SWITCH_E_PARAM;
    }
    switch_vxlan_interface* found = switch_vxlan_nth_interface_of_vni(
        vni, sequence, [&](const switch_vxlan_interface& record) { return shares_flags(record, flags); });
    if (found == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    *out = found;
    return SWITCH_E_NONE;
}

int switch_vxlan_find_nni_by_port(uint32_t /*unit*/, uint32_t port, int32_t sequence, uint32_t flags,
                                  switch_vxlan_interface** out)
{
    if (sequence < 1) {
        return SWITCH_E_PARAM;
    }
    int32_t seen = 0;
    for (switch_vxlan_interface& record : g_switch_vxlan_intf_list) {
        // The increment stands last so that only full matches are counted. If the second of three
        // NNIs on the port lacks the flag, sequence 2 gives the third.
        if (record.intf_type == VXLAN_INTF_TYPE_NNI && record.intf.nni_intf.port == port &&
            shares_flags(record, flags) && ++seen == sequence) {
            *out = &record;
            return SWITCH_E_NONE;
        }
    }
    return SWITCH_E_NOT_FOUND;
}
