// The VXLAN entries.
#include "entry/api/frame.h"
#include "features/vxlan/endpoint.h"
#include "features/vxlan/static_macs.h"

#include <oltswitch/vxlan.h>

int hw_driver_config_vxlan(uint32_t unit, const uint32_t* vtep_ip, uint32_t flood_learning_en)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_config_vxlan(static_cast<int32_t>(unit), vtep_ip, static_cast<int32_t>(flood_learning_en));
    });
}

int hw_driver_add_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t port_type, uint32_t port,
                                       uint32_t vni, uint32_t outer_vlan, const uint32_t* outer_sip,
                                       const uint32_t* outer_dip, const uint8_t* outer_dmac)
{
    // The packets of a static MAC carry its own VNI.
    return api::locked(Report::error, [&] {
        return switch_add_vxlan_nni_static_mac(static_cast<int32_t>(unit), mac, static_cast<int32_t>(port_type),
                                               low16(port), vni, vni, static_cast<int32_t>(outer_vlan), outer_sip,
                                               outer_dip, outer_dmac);
    });
}

int hw_driver_delete_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni)
{
    return api::locked(Report::error, [&] { return switch_delete_vxlan_nni_static_mac(unit, mac, vni); });
}
