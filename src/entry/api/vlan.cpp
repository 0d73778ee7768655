// VLAN entries.
#include "core/volt/vlans.h"
#include "entry/api/frame.h"

#include <oltswitch/vlan.h>

int hw_driver_create_vlan(uint32_t unit, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_create_vlan(unit, low16(vid)); });
}

int hw_driver_destroy_vlan(uint32_t unit, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_destroy_vlan(unit, low16(vid)); });
}

int hw_driver_add_port_vlan(uint32_t unit, int32_t port, int32_t port_type, uint32_t vid, uint32_t tag)
{
    return api::dispatched(Report::error, api::is_port_type(port_type),
                           [&] { return switch_ctc_add_port_vlan(unit, port, low16(vid), tag); });
}

int hw_driver_delete_port_vlan(uint32_t unit, int32_t port, int32_t port_type, uint32_t vid)
{
    return api::dispatched(Report::error, api::is_port_type(port_type),
                           [&] { return switch_ctc_delete_port_vlan(unit, port, low16(vid)); });
}

int hw_driver_is_vlan_exist(uint32_t unit, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_is_vlan_exist(unit, low16(vid)); });
}

int hw_driver_get_vlan_port_flag(uint32_t unit, uint32_t vid, int32_t port, uint32_t* tag)
{
    return api::silent([&] { return switch_ctc_get_vlan_port_flag(unit, low16(vid), port, tag); });
}

int hw_driver_set_port_pvlan(uint32_t unit, int32_t port, int32_t port_type, uint32_t pvid)
{
    return api::dispatched(Report::error, api::is_port_type(port_type),
                           [&] { return switch_ctc_set_port_pvid(unit, port, low16(pvid)); });
}

int hw_driver_set_port_priority(uint32_t unit, int32_t port, int32_t /*port_type*/, uint32_t priority)
{
    return api::locked(Report::warning, [&] { return switch_ctc_set_port_priority(unit, port, priority); });
}

int hw_driver_set_port_vlan_filter_en(uint32_t unit, int32_t port, int32_t port_type, uint32_t dir, uint32_t enable)
{
    return api::dispatched(Report::error, api::is_port_type(port_type),
                           [&] { return switch_ctc_set_port_vlan_filter_en(unit, port, dir, enable); });
}

int hw_driver_set_vlan_mcast_floodmode(uint32_t unit, uint32_t volt_id, uint32_t vid, uint32_t mode)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_vlan_mcast_floodmode(unit, volt_id, vid, mode); });
}
