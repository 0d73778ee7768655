#include "features/vxlan/fdb_conversion.h"

#include "base/check.h"
#include "features/vxlan/records.h"

#include <oltswitch/status.h>

#include <algorithm>

namespace {

bool is_nexthop_bound(const ctc_l2_addr_t& entry)
{
    return (entry.flag & CTC_L2_FLAG_IS_STATIC) != 0 && entry.gport == 0;
}

bool is_static_mac_tunnel(const switch_vxlan_interface& intf)
{
    return intf.intf_type == VXLAN_INTF_TYPE_NNI && (intf.flags & VXLAN_NNI_INTF_FLAG_STATIC_MAC) != 0;
}

bool has_logic_port(const switch_vxlan_interface& intf, uint32_t logic_port)
{
    const uint32_t* first = std::begin(intf.logic_port);
    const uint32_t* last = first + std::min(intf.gport_num, VXLAN_INTF_MAX_GPORT);
    return intf.intf_type == VXLAN_INTF_TYPE_UNI && std::find(first, last, logic_port) != last;
}

} // namespace

int switch_ctc_convert_vxlan_fdb_entry(const ctc_l2_addr_t* entry, uint32_t* vlan, uint32_t* port, uint32_t* port_type)
{
    CHECK_NOT_NULL(entry);
    CHECK_NOT_NULL(vlan);
    CHECK_NOT_NULL(port);
    CHECK_NOT_NULL(port_type);
    if (is_nexthop_bound(*entry)) {
        const switch_vxlan_interface* tunnel = switch_vxlan_first_interface_of_fid(entry->fid, is_static_mac_tunnel);
        if (tunnel == nullptr) {
            return SWITCH_E_NOT_FOUND;
        }
        const vxlan_nni_interface& nni = tunnel->intf.nni_intf;
        *vlan = nni.outer_vlan;
        *port = nni.port;
        *port_type = nni.port_type;
        return SWITCH_E_NONE;
    }
    if (entry->gport == 0) {
        return SWITCH_E_NOT_FOUND;
    }
    const switch_vxlan_interface* mapping = switch_vxlan_first_interface_of_fid(
        entry->fid, [&](const switch_vxlan_interface& intf) { return has_logic_port(intf, entry->gport); });
    if (mapping == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    const vxlan_uni_interface& uni = mapping->intf.uni_intf;
    *vlan = uni.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING ? uni.cvlan : uni.svlan;
    *port = uni.port;
    *port_type = kVxlanPortTypeLogical;
    return SWITCH_E_NONE;
}
