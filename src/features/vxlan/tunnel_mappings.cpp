#include "features/vxlan/tunnel_mappings.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/uni_interface.h"

#include <oltswitch/status.h>

namespace {

int check_mapping(int32_t volt_id, int32_t port, Site site)
{
    TRY(check_range("port", port, 1, kLastLogPort, site));
    return check_range("volt_id", volt_id, 0, kLastHostVolt, site);
}

/// The description of the mapping, with the VLANs of its type only; another type is left 0.
vxlan_uni_interface mapping_of(int32_t volt_id, int32_t port, uint32_t svlan, uint32_t svlan_mask, uint32_t cvlan,
                               uint32_t type)
{
    vxlan_uni_interface uni{};
    uni.port = static_cast<uint32_t>(port);
    uni.volt_id = static_cast<uint32_t>(volt_id);
    switch (type) {
    case VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING:
        uni.svlan_mask = svlan_mask;
        uni.cvlan = cvlan;
        [[fallthrough]];
    case VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING:
        uni.svlan = svlan;
        [[fallthrough]];
    case VXLAN_UNI_TYPE_PORT_MAPPING:
        uni.type = type;
        break;
    default:
        break;
    }
    return uni;
}

} // namespace

int switch_add_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, int32_t volt_id, int32_t port, uint32_t svlan,
                                    uint32_t svlan_mask, uint32_t cvlan, uint32_t type, uint32_t specify)
{
    TRY(check_mapping(volt_id, port, HERE));
    const vxlan_uni_interface uni = mapping_of(volt_id, port, svlan, svlan_mask, cvlan, type);
    const uint32_t selector = g_vxlan_slot_port_specify != 0 ? g_vxlan_slot_port_specify : specify;
    int added = 0;
    {
        const Guard lock(g_switch_mutex_volt);
        added = switch_add_vxlan_uni_interface(static_cast<int32_t>(unit), vni, &uni, low16(selector));
    }
    if (added < 0) {
        REPORT(error, "switch_add_vxlan_uni_interface fail rv %d\n\r", added);
    }
    return added;
}

int switch_delete_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, int32_t volt_id, int32_t port, uint32_t svlan,
                                       uint32_t svlan_mask, uint32_t cvlan, uint32_t type)
{
    TRY(check_mapping(volt_id, port, HERE));
    const Guard lock(g_switch_mutex_volt);
    switch_vxlan_interface tmpl{};
    tmpl.intf_type = VXLAN_INTF_TYPE_UNI;
    tmpl.vni = vni;
    tmpl.intf.uni_intf = {.type = type,
                          .volt_id = static_cast<uint32_t>(volt_id),
                          .port = static_cast<uint32_t>(port),
                          .svlan = svlan,
                          .svlan_mask = svlan_mask,
                          .cvlan = cvlan,
                          .scl_entry_id = {}};
    uint32_t intf_id = 0;
    if (const int found =
            switch_vxlan_find_interface_to_remove(unit, &tmpl, &intf_id, VXLAN_FIND_INTF_FLAG_DETAIL, HERE);
        found != 0) {
        return found < 0 ? found : SWITCH_E_NONE;
    }
    if (const int status = switch_delete_vxlan_interface(unit, intf_id); status != 0) {
        REPORT(error, "switch_delete_vxlan_interface id %d fail rv %d\n\r", intf_id, status);
        return status;
    }
    return SWITCH_E_NONE;
}
