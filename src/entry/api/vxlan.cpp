// The VXLAN entries.
#include "entry/api/frame.h"
#include "features/vxlan/endpoint.h"
#include "features/vxlan/qos_remap.h"
#include "features/vxlan/remote_vteps.h"
#include "features/vxlan/static_macs.h"
#include "features/vxlan/tunnel_mappings.h"
#include "features/vxlan/vnis.h"

#include <oltswitch/vxlan.h>

int hw_driver_config_vxlan(uint32_t unit, const uint32_t* vtep_ip, uint32_t flood_learning_en)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_config_vxlan(api::as_signed(unit), vtep_ip, api::as_signed(flood_learning_en));
    });
}

int hw_driver_add_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t port_type, uint32_t port,
                                       uint32_t vni, uint32_t outer_vlan, const uint32_t* outer_sip,
                                       const uint32_t* outer_dip, const uint8_t* outer_dmac)
{
    // The packets of a static MAC carry its own VNI.
    return api::locked(Report::error, [&] {
        return switch_add_vxlan_nni_static_mac(api::as_signed(unit), mac, api::as_signed(port_type), low16(port), vni,
                                               vni, api::as_signed(outer_vlan), outer_sip, outer_dip, outer_dmac);
    });
}

int hw_driver_delete_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni)
{
    return api::locked(Report::error, [&] { return switch_delete_vxlan_nni_static_mac(unit, mac, vni); });
}

// VNIs, their mappings, their remote endpoints and their QoS remapping.

int hw_driver_create_vxlan_vni(uint32_t unit, uint32_t vni, uint32_t type, uint32_t outer_vlan, uint32_t inner_vlan_tag)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_create_vxlan_vni(api::as_signed(unit), vni, api::as_signed(type), outer_vlan, inner_vlan_tag);
    });
}

int hw_driver_delete_vxlan_vni(uint32_t unit, uint32_t vni)
{
    return api::locked(Report::error, [&] { return switch_delete_vxlan_vni(unit, vni); });
}

int hw_driver_add_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, uint32_t volt_id, uint32_t port, uint32_t svlan,
                                       uint32_t svlan_mask, uint32_t cvlan, uint32_t type)
{
    // Every gport of the port, unless the setting of the slot ports names one.
    constexpr uint32_t kAllGports = 0;
    return api::locked(Report::error, [&] {
        return switch_add_vxlan_tunnel_mapping(unit, vni, api::as_signed(volt_id), api::as_signed(port), svlan,
                                               svlan_mask, cvlan, type, kAllGports);
    });
}

int hw_driver_delete_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, uint32_t volt_id, uint32_t port, uint32_t svlan,
                                          uint32_t svlan_mask, uint32_t cvlan, uint32_t type)
{
    return api::locked(Report::error, [&] {
        return switch_delete_vxlan_tunnel_mapping(unit, vni, api::as_signed(volt_id), api::as_signed(port), svlan,
                                                  svlan_mask, cvlan, type);
    });
}

int hw_driver_add_vxlan_tunnel_bum_entry(uint32_t unit, uint32_t port_type, uint32_t port, uint32_t vni,
                                         uint32_t outer_vlan, const uint32_t* outer_dip, const uint8_t* outer_dmac)
{
    return api::locked(Report::error, [&] {
        return switch_vxlan_tunnel_add_nni_bum_entry(api::as_signed(unit), port_type, low16(port), vni,
                                                     api::as_signed(outer_vlan), outer_dip, outer_dmac);
    });
}

int hw_driver_delete_vxlan_tunnel_bum_entry(uint32_t unit, uint32_t vni, uint32_t outer_vlan, const uint32_t* outer_dip)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_delete_vxlan_tunnel_bum_entry(api::as_signed(unit), vni, api::as_signed(outer_vlan),
                                                        outer_dip);
    });
}

int hw_driver_add_vxlan_qos_remap(uint32_t unit, uint32_t vni, uint32_t direction, uint32_t remap_type, uint32_t value1,
                                  uint32_t value2)
{
    return api::locked(Report::error,
                       [&] { return switch_add_vxlan_qos_remap(unit, vni, direction, remap_type, value1, value2); });
}

int hw_driver_delete_vxlan_qos_remap(uint32_t unit, uint32_t vni, uint32_t direction, uint32_t remap_type,
                                     uint32_t value1, uint32_t value2)
{
    return api::locked(Report::error,
                       [&] { return switch_delete_vxlan_qos_remap(unit, vni, direction, remap_type, value1, value2); });
}
