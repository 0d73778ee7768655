#include "features/vxlan/vnis.h"

#include "base/check.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/volt_lock.h"
#include "features/vxlan/arp_rules.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/interfaces.h"

#include <arpa/inet.h>

namespace {

constexpr int32_t kLastVniType = 1; ///< 0 ELAN, 1 ELINE
constexpr uint32_t kKeepInnerTag = 1;
constexpr int32_t kFirst = 1;

/// The interface that ends the VNI's tunnels at the local endpoint; 0 when tunnels are keyed by both addresses,
/// where each remote endpoint brings its own.
int add_terminating_interface(int32_t unit, uint32_t vni, uint32_t outer_vlan, uint32_t* intf_id,
                              Site site = Site::here())
{
    *intf_id = 0;
    if (g_vxlan_nni_scl_type == kVxlanNniKeyIpsaIpdaVni) {
        return SWITCH_E_NONE;
    }
    vxlan_nni_interface nni{};
    nni.type = VXLAN_NNI_TYPE_DECAP;
    nni.outer_vlan = outer_vlan;
    nni.outer_local_ip = g_vxlan_vtep_ip;
    nni.pkt_vni = vni;
    const int added = switch_add_vxlan_nni_interface(unit, vni, &nni, 0);
    if (added < 1) {
        REPORT_AT(site, Report::error, "switch_add_vxlan_nni_interface error %d\n\r", added);
        return SWITCH_E_INTERNAL;
    }
    *intf_id = static_cast<uint32_t>(added);
    return SWITCH_E_NONE;
}

/// Removes the interface through its ARP rule when it is an ARP interface, so that the port's rule goes with the
/// port's last one; a removal that left it is finished by a plain delete. False when it cannot be removed.
bool remove_interface(uint32_t unit, uint32_t vni, const switch_vxlan_interface& intf)
{
    const uint32_t intf_id = intf.intf_id;
    if ((intf.flags & VXLAN_NNI_INTF_FLAG_ARP) != 0) {
        const vxlan_nni_interface& nni = intf.intf.nni_intf;
        const uint32_t local_ip = htonl(nni.outer_local_ip);
        switch_delete_vxlan_arp_rule(static_cast<int32_t>(unit), static_cast<int32_t>(nni.port), vni,
                                     static_cast<int32_t>(nni.outer_vlan), &local_ip);
    }
    return switch_vxlan_interface_by_id(intf_id) == nullptr || switch_delete_vxlan_interface(unit, intf_id) == 0;
}

} // namespace

int switch_ctc_create_vxlan_vni(int32_t unit, uint32_t vni, int32_t type, uint32_t outer_vlan, uint32_t inner_vlan_tag)
{
    CHECK_UNIT(unit);
    CHECK_RANGE(type, 0, kLastVniType);
    TRACE(param, "unit %d, vni %d, type %d(0-elan,1-eline), outer_vlan %d, inner_vlan_tag %d\n\r", unit, vni, type,
          outer_vlan, inner_vlan_tag);
    const Guard lock(g_switch_mutex_volt);
    uint32_t intf_id = 0;
    TRY(add_terminating_interface(unit, vni, outer_vlan, &intf_id));
    uint16_t fid = 0;
    switch_vxlan_fid_info* info = nullptr;
    if (switch_vxlan_get_fid(vni, &fid) == 0 && switch_vxlan_get_fid_info(fid, &info) == 0) {
        info->vni_type = static_cast<uint32_t>(type);
        info->inner_vlan_tag = kKeepInnerTag;
        return SWITCH_E_NONE;
    }
    if (intf_id != 0) {
        switch_delete_vxlan_interface(static_cast<uint32_t>(unit), intf_id);
    }
    return SWITCH_E_INTERNAL;
}

int switch_delete_vxlan_vni(uint32_t unit, uint32_t vni)
{
    TRACE(param, "unit %d, vni %d", unit, vni);
    const Guard lock(g_switch_mutex_volt);
    switch_vxlan_interface* first = nullptr;
    while (switch_vxlan_find_interface_by_vni(unit, vni, kFirst, 0, &first) == 0 &&
           remove_interface(unit, vni, *first)) {
    }
    const int status = switch_vxlan_delete_vxlan_fid(vni);
    if (status != 0) {
        REPORT(error, "delete fid of vni %d fail rv %d\n\r", vni, status);
    }
    return status;
}

int switch_delete_vxlan_vni_all(uint32_t unit)
{
    // A delete that fails leaves its record first; stopping there ends the loop.
    while (!g_switch_vxlan_fid_list.empty() &&
           switch_delete_vxlan_vni(unit, (*g_switch_vxlan_fid_list.begin()).vni) == 0) {
    }
    return SWITCH_E_NONE;
}
