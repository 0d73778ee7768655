#include "features/mpls/chip_entries.h"

#include "base/check.h"
#include "features/l3/address.h"
#include "features/mpls/loop_port.h"

#include <ctc/ipuc.h>
#include <ctc/mpls.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

/// The record of one label's entry, or false when the record gives neither label.
bool label_entry(const switch_mpls_ilm_info& info, ctc_mpls_ilm_t& ilm)
{
    ilm.ttl_mode = static_cast<uint8_t>(info.mode);
    ilm.label_type = static_cast<uint8_t>(info.label_type);
    if (has_label(info.tunnel_label)) {
        ilm.label = info.tunnel_label.label;
        return true;
    }
    if (has_label(info.vpn_label)) {
        ilm.label = info.vpn_label.label;
        return true;
    }
    return false;
}

int add_ilm(const ctc_mpls_ilm_t& ilm, uint32_t nhid, Site site)
{
    const int status = ctc_mpls_add_ilm(&ilm);
    if (status < 0) {
        REPORT_AT(site, Report::error, "ctc_mpls_add_ilm error!  nhid=%d, label=%d, rv=%d \r\n", nhid, ilm.label,
                  status);
        return status;
    }
    return SWITCH_E_NONE;
}

int delete_ilm(uint32_t label)
{
    if (label == SWITCH_MPLS_NO_LABEL) {
        return SWITCH_E_NONE;
    }
    ctc_mpls_ilm_t ilm{};
    ilm.label = label;
    return ctc_mpls_del_ilm(&ilm);
}

ctc_ipuc_param_t route_of(uint32_t nhid, const switch_mpls_intf& intf, uint32_t is_vpn)
{
    ctc_ipuc_param_t route{};
    const uint8_t ip_type = is_vpn != 0 ? intf.vpn_ip_type : intf.tunnel_ip_type;
    route.nh_id = nhid;
    route.vrf_id = is_vpn != 0 ? intf.vrf_id : uint16_t{0};
    route.masklen = is_vpn != 0 ? intf.vpn_mask_len : intf.tunnel_mask_len;
    route.ip_ver = ip_type == SWITCH_IP_TYPE_V4 ? CTC_IP_VER_4 : CTC_IP_VER_6;
    address_words(ip_type == SWITCH_IP_TYPE_V4 ? SWITCH_IP_TYPE_V4 : SWITCH_IP_TYPE_V6,
                  is_vpn != 0 ? intf.vpn_ip : intf.tunnel_ip, route.ip);
    return route;
}

} // namespace

int switch_ctc_ilm_entry_add(uint32_t /*unit*/, uint32_t nhid, const switch_mpls_ilm_info* info)
{
    ctc_mpls_ilm_t ilm{};
    if (!label_entry(*info, ilm)) {
        return SWITCH_MPLS_E_NO_LABEL;
    }
    if (!has_label(info->tunnel_label)) {
        ilm.vrf_id = info->intf.vrf_id;
        ilm.flags |= CTC_MPLS_ILM_ROUTES_IN_VRF;
    }
    if (info->is_lkup != 0) {
        ilm.lookup = 1;
    } else {
        ilm.nh_id = nhid;
    }
    return add_ilm(ilm, nhid, Site::here());
}

int switch_ctc_ilm_loop_entry_add(uint32_t /*unit*/, const switch_mpls_ilm_info* info)
{
    ctc_mpls_ilm_t ilm{};
    if (!label_entry(*info, ilm)) {
        return SWITCH_MPLS_E_NO_LABEL;
    }
    if (has_label(info->tunnel_label)) {
        ilm.loop_tunnel = 1;
    } else {
        CHECK_MAX(info->intf.vrf_id, kLastMplsVrf);
        ilm.logic_port = g_vrf_logic_port[info->intf.vrf_id];
    }
    ilm.nh_id = g_mpls_loop_nhid;
    return add_ilm(ilm, g_mpls_loop_nhid, Site::here());
}

int switch_ctc_ilm_entry_del(uint32_t /*unit*/, uint32_t tunnel_label, uint32_t vpn_label)
{
    const int first = delete_ilm(tunnel_label);
    if (first < 0) {
        REPORT(error, "ctc_mpls_del_ilm error! tunnel_label=%d, rv1=%d \r\n", tunnel_label, first);
    }
    const int second = delete_ilm(vpn_label);
    if (second < 0) {
        REPORT(error, "ctc_mpls_del_ilm error!  vpn_label=%d, rv2=%d \r\n", vpn_label, second);
    }
    return first | second;
}

int remove_vc_label(uint32_t label, Site site)
{
    const int status = switch_ctc_ilm_entry_del(0, SWITCH_MPLS_NO_LABEL, label);
    if (status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_ilm_entry_del error!  in_vpn_label=%d, rv=%d \r\n", label, status);
    }
    return status;
}

int switch_ctc_ilm_entry_get(uint32_t unit, uint32_t label, uint32_t* nhid)
{
    ctc_mpls_ilm_t ilm{};
    ilm.label = label;
    uint32_t nexthops[CTC_MPLS_MAX_ILM_NEXTHOPS] = {};
    const int status = ctc_mpls_get_ilm(nexthops, &ilm);
    if (status < 0) {
        REPORT(param, "ctc_mpls_get_ilm error!  label=%d, rv=%d \r\n", label, status);
        return status;
    }
    *nhid = ilm.nh_id;
    REPORT(param, "unit=%d, nexthop_id=%d\n\r", unit, ilm.nh_id);
    return SWITCH_E_NONE;
}

int switch_ctc_ipuc_entry_add(uint32_t /*unit*/, uint32_t nhid, const switch_mpls_intf* intf, uint32_t is_vpn)
{
    const ctc_ipuc_param_t route = route_of(nhid, *intf, is_vpn);
    return ctc_ipuc_add(&route);
}

int switch_ctc_ipuc_entry_del(uint32_t /*unit*/, uint32_t nhid, const switch_mpls_intf* intf, uint32_t is_vpn)
{
    const ctc_ipuc_param_t route = route_of(nhid, *intf, is_vpn);
    return ctc_ipuc_remove(&route);
}
