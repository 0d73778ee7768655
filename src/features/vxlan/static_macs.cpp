#include "features/vxlan/static_macs.h"

#include "base/check.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/volt_lock.h"
#include "features/vxlan/addresses.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/interfaces.h"

#include <ctc/fdb.h>
#include <oltswitch/status.h>

#include <arpa/inet.h>
#include <cstring>

namespace {

constexpr int32_t kLastPortType = 1;

ctc_l2_addr_t static_address(const uint8_t* mac, uint16_t fid)
{
    ctc_l2_addr_t l2_addr{};
    std::memcpy(l2_addr.mac, mac, kMacSize);
    l2_addr.fid = fid;
    l2_addr.flag = CTC_L2_FLAG_IS_STATIC;
    return l2_addr;
}

vxlan_nni_interface tunnel_of(int32_t port_type, uint16_t port, uint32_t pkt_vni, int32_t outer_vlan, uint32_t sip,
                              uint32_t dip, const uint8_t* outer_dmac)
{
    vxlan_nni_interface nni{};
    nni.type = VXLAN_NNI_TYPE_ENCAP;
    nni.port = port;
    nni.port_type = static_cast<uint32_t>(port_type);
    nni.outer_vlan = static_cast<uint32_t>(outer_vlan);
    std::memcpy(nni.outer_dmac, outer_dmac, kMacSize);
    nni.outer_local_ip = sip;
    nni.outer_remote_ip = dip;
    nni.strip_vlan = 0;
    nni.pkt_vni = pkt_vni;
    return nni;
}

/// The NNI of the tunnel, marked as carrying static MACs, made when there is none.
int tunnel_interface(int32_t unit, uint32_t vni, const vxlan_nni_interface& nni, switch_vxlan_interface** out,
                     Site site)
{
    switch_vxlan_interface tmpl{};
    tmpl.intf_type = VXLAN_INTF_TYPE_NNI;
    tmpl.intf.nni_intf = nni;
    tmpl.vni = vni;
    uint32_t intf_id = 0;
    if (switch_vxlan_find_interface_by_detail(static_cast<uint32_t>(unit), &tmpl, &intf_id,
                                              VXLAN_FIND_INTF_FLAG_DETAIL) != 0) {
        const int added = switch_add_vxlan_nni_interface(unit, vni, &nni, VXLAN_NNI_INTF_FLAG_STATIC_MAC);
        if (added < 0) {
            REPORT_AT(site, Report::error, "switch_add_vxlan_nni_interface fail rv %d\n\r", added);
            return added;
        }
        intf_id = static_cast<uint32_t>(added);
        TRACE(param, "add vxlan interface id %d\n\r", intf_id);
        TRY(switch_get_vxlan_interface(intf_id, out));
        return SWITCH_E_NONE;
    }
    TRACE(param, "find vxlan interface id %d\n\r", intf_id);
    TRY(switch_get_vxlan_interface(intf_id, out));
    (*out)->flags |= VXLAN_NNI_INTF_FLAG_STATIC_MAC;
    return SWITCH_E_NONE;
}

/// The arguments of an NNI static-MAC add; the outer addresses arrive in network order.
void trace_nni_static_mac(const uint8_t* mac, int32_t port_type, uint16_t port, uint32_t vni, uint32_t pkt_vni,
                          int32_t outer_vlan, const uint32_t* outer_sip, const uint32_t* outer_dip,
                          const uint8_t* outer_dmac)
{
    trace_mac(Report::param, "\n\rmac=", mac, "\n\r");
    TRACE(param, "port_type=%d, port=%d, vni=%d, pkt_vni=%d, outer_vlan=%d\n\r", port_type, port, vni, pkt_vni,
          outer_vlan);
    trace_network_address("outer_sip=", outer_sip);
    trace_network_address("outer_dip=", outer_dip);
    TRACE(param, "outer sip is 0x%08x\n\r", ntohl(*outer_sip));
    TRACE(param, "outer dip is 0x%08x\n\r", ntohl(*outer_dip));
    trace_mac(Report::param, "outer_dmac=", outer_dmac, "\n\r");
}

} // namespace

int switch_add_vxlan_static_mac(uint32_t /*unit*/, const uint8_t* mac, uint32_t vni, uint32_t vxlan_interface_id)
{
    if (mac == nullptr) {
        return SWITCH_E_PARAM;
    }
    uint16_t fid = 0;
    SDK_TRY_AS("switch_vxlan_get_fid(vni, &fid)", switch_vxlan_get_fid(vni, &fid));
    ctc_l2_addr_t l2_addr = static_address(mac, fid);
    switch_vxlan_interface* pvxlan_interface = nullptr;
    SDK_TRY(switch_get_vxlan_interface(vxlan_interface_id, &pvxlan_interface));
    if (pvxlan_interface->intf_type == VXLAN_INTF_TYPE_NNI) {
        const uint32_t nexthop_id = pvxlan_interface->nexthop_id[0];
        SDK_TRY(ctc_l2_add_fdb_with_nexthop(&l2_addr, nexthop_id));
        return SWITCH_E_NONE;
    }
    l2_addr.gport = pvxlan_interface->gport[0];
    SDK_TRY(ctc_l2_add_fdb(&l2_addr));
    return SWITCH_E_NONE;
}

int switch_delete_vxlan_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni)
{
    CHECK_NOT_NULL(mac);
    TRACE(param, "unit=%d, vni=%d", unit, vni);
    trace_mac(Report::param, "mac=", mac, "\n\r");
    const Guard lock(g_switch_mutex_volt);
    uint16_t fid = 0;
    // As every FID lookup of the overlay, this one binds a VNI that has none.
    if (const int status = switch_vxlan_get_fid(vni, &fid); status != 0) {
        REPORT(error, "get fid of vni %d fail rv %d\n\r", vni, status);
        return status;
    }
    const ctc_l2_addr_t l2_addr = static_address(mac, fid);
    if (const int status = ctc_l2_remove_fdb(&l2_addr); status != 0) {
        REPORT(error, "ctc_l2_remove_fdb fail rv %d\n\r", status);
        return status;
    }
    return SWITCH_E_NONE;
}

int switch_add_vxlan_nni_static_mac(int32_t unit, const uint8_t* mac, int32_t port_type, uint16_t port, uint32_t vni,
                                    uint32_t pkt_vni, int32_t outer_vlan, const uint32_t* outer_sip,
                                    const uint32_t* outer_dip, const uint8_t* outer_dmac)
{
    CHECK_UNIT(unit);
    TRY(check_outer_vlan(outer_vlan));
    CHECK_NOT_NULL(outer_sip);
    CHECK_NOT_NULL(outer_dip);
    CHECK_RANGE(port_type, 0, kLastPortType);
    CHECK_NOT_NULL(mac);
    CHECK_NOT_NULL(outer_dmac);
    const uint32_t sip = ntohl(*outer_sip);
    const uint32_t dip = ntohl(*outer_dip);
    trace_nni_static_mac(mac, port_type, port, vni, pkt_vni, outer_vlan, outer_sip, outer_dip, outer_dmac);
    if (g_vxlan_nni_scl_type == kVxlanNniKeyIpsaIpdaVni) {
        return SWITCH_E_NONE;
    }

    const Guard lock(g_switch_mutex_volt);
    uint16_t fid = 0;
    if (const int status = switch_vxlan_get_fid(vni, &fid); status != 0) {
        REPORT(error, "get fid of vni %d fail rv %d\n\r", vni, status);
        return status;
    }
    TRACE(param, "find fid %d by vni %d\n\r", fid, vni);
    const vxlan_nni_interface nni = tunnel_of(port_type, port, pkt_vni, outer_vlan, sip, dip, outer_dmac);
    switch_vxlan_interface* intf = nullptr;
    TRY(tunnel_interface(unit, vni, nni, &intf, Site::here()));
    const ctc_l2_addr_t l2_addr = static_address(mac, fid);
    const int status = ctc_l2_add_fdb_with_nexthop(&l2_addr, intf->nexthop_id[0]);
    if (status != 0) {
        REPORT(error, "ctc_l2_add_fdb_with_nexthop fail rv %d\n\r", status);
    }
    return status;
}

int switch_delete_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni)
{
    if (g_vxlan_nni_scl_type != kVxlanNniKeyIpsaIpdaVni) {
        switch_delete_vxlan_static_mac(unit, mac, vni);
    }
    return SWITCH_E_NONE;
}
