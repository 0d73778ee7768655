#include "features/vxlan/remote_vteps.h"

#include "base/check.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/volt_lock.h"
#include "features/vxlan/addresses.h"
#include "features/vxlan/flood.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/interfaces.h"

#include <oltswitch/status.h>

#include <arpa/inet.h>
#include <cstring>

namespace {

int check_endpoint(int32_t unit, int32_t outer_vlan, const uint32_t* outer_dip, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_outer_vlan(outer_vlan, site));
    return check_not_null("outer_dip", outer_dip, site);
}

/// Under key type 2 an endpoint's tunnels end at an interface of their own, the endpoint's.
uint32_t endpoint_type()
{
    return g_vxlan_nni_scl_type == kVxlanNniKeyIpsaIpdaVni ? VXLAN_NNI_TYPE_ENCAP | VXLAN_NNI_TYPE_DECAP
                                                           : VXLAN_NNI_TYPE_ENCAP;
}

switch_vxlan_interface endpoint_of(uint32_t vni, int32_t outer_vlan, const uint32_t* outer_dip)
{
    switch_vxlan_interface intf{};
    intf.intf_type = VXLAN_INTF_TYPE_NNI;
    intf.vni = vni;
    vxlan_nni_interface& nni = intf.intf.nni_intf;
    nni.type = endpoint_type();
    nni.outer_vlan = static_cast<uint32_t>(outer_vlan);
    nni.outer_local_ip = g_vxlan_vtep_ip;
    nni.outer_remote_ip = ntohl(*outer_dip);
    nni.pkt_vni = vni;
    return intf;
}

/// The endpoint's interface, found or made; `*made` tells which.
int endpoint_interface(int32_t unit, const switch_vxlan_interface& tmpl, uint32_t* intf_id, bool* made, Site site)
{
    *made = false;
    if (switch_vxlan_find_interface_by_detail(static_cast<uint32_t>(unit), &tmpl, intf_id,
                                              VXLAN_FIND_INTF_FLAG_DETAIL) == 0) {
        TRACE(param, "find vxlan interface id %d\n\r", *intf_id);
        return SWITCH_E_NONE;
    }
    const int added = switch_add_vxlan_nni_interface(unit, tmpl.vni, &tmpl.intf.nni_intf, 0);
    if (added < 0) {
        REPORT_AT(site, Report::error, "switch_add_vxlan_nni_interface fail rv %d\n\r", added);
        return added;
    }
    *intf_id = static_cast<uint32_t>(added);
    *made = true;
    TRACE(param, "add vxlan interface id %d\n\r", *intf_id);
    return SWITCH_E_NONE;
}

} // namespace

int switch_vxlan_tunnel_add_nni_bum_entry(int32_t unit, uint32_t port_type, uint16_t port, uint32_t vni,
                                          int32_t outer_vlan, const uint32_t* outer_dip, const uint8_t* outer_dmac)
{
    TRY(check_endpoint(unit, outer_vlan, outer_dip, HERE));
    CHECK_NOT_NULL(outer_dmac);
    TRACE(param, "port=%d, port_type=%d, vni=%d, outer_vlan=%d\n\r", port, port_type, vni, outer_vlan);
    trace_network_address("outer_dip=", outer_dip);
    trace_mac(Report::param, "outer_dmac=", outer_dmac, "\n\r");

    const Guard lock(g_switch_mutex_volt);
    switch_vxlan_interface tmpl = endpoint_of(vni, outer_vlan, outer_dip);
    tmpl.intf.nni_intf.port = port;
    tmpl.intf.nni_intf.port_type = port_type;
    std::memcpy(tmpl.intf.nni_intf.outer_dmac, outer_dmac, kMacSize);
    uint32_t intf_id = 0;
    bool made = false;
    TRY(endpoint_interface(unit, tmpl, &intf_id, &made, HERE));
    const auto u = static_cast<uint32_t>(unit);
    const int joined = switch_vxlan_tunnel_add_bum_entry(u, vni, intf_id);
    if (joined != 0) {
        // Only the interface made here goes: one that was there before already floods, and static MACs may
        // forward through its nexthop.
        if (made) {
            switch_delete_vxlan_interface(u, intf_id);
        }
        REPORT(error, "switch_vxlan_tunnel_add_bum_entry error! %d\n\r", joined);
    }
    return joined;
}

int switch_ctc_delete_vxlan_tunnel_bum_entry(int32_t unit, uint32_t vni, int32_t outer_vlan, const uint32_t* outer_dip)
{
    TRY(check_endpoint(unit, outer_vlan, outer_dip, HERE));
    const Guard lock(g_switch_mutex_volt);
    const switch_vxlan_interface tmpl = endpoint_of(vni, outer_vlan, outer_dip);
    const vxlan_nni_interface& nni = tmpl.intf.nni_intf;
    TRACE(param, "unit %d, vni %d, outer_vlan %d, outer_local_ip 0x%08x, outer_remote_ip 0x%08x\n\r", unit, vni,
          outer_vlan, nni.outer_local_ip, nni.outer_remote_ip);
    const auto u = static_cast<uint32_t>(unit);
    uint32_t intf_id = 0;
    if (const int found = switch_vxlan_find_interface_to_remove(u, &tmpl, &intf_id, VXLAN_FIND_INTF_FLAG_TUNNEL, HERE);
        found != 0) {
        return found < 0 ? found : SWITCH_E_NONE;
    }
    if (const int status = switch_vxlan_tunnel_remove_bum_entry(u, vni, intf_id); status != 0) {
        REPORT(error, "switch_vxlan_tunnel_remove_bum_entry fail rv %d\n\r", status);
        return status;
    }
    switch_vxlan_interface* intf = nullptr;
    if (const int status = switch_get_vxlan_interface(intf_id, &intf); status != 0) {
        REPORT(error, "switch_get_vxlan_interface id %d fail rv %d\n\r", intf_id, status);
        return status;
    }
    if ((intf->flags & VXLAN_NNI_INTF_FLAG_STATIC_MAC) != 0) {
        return SWITCH_E_NONE;
    }
    const int status = switch_delete_vxlan_interface(u, intf_id);
    if (status != 0) {
        REPORT(error, "switch_delete_vxlan_interface id %d fail rv %d\n\r", intf_id, status);
    }
    return status;
}
