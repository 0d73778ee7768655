// The host's L2 multicast entries.
#include "entry/api/frame.h"
#include "features/multicast/addresses.h"
#include "features/multicast/group_id.h"
#include "features/multicast/members.h"

#include <oltswitch/multicast.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

int hw_driver_add_mcast_addr(int32_t unit, const uint8_t* mac, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_add_mcast_addr(unit, mac, low16(vid)); });
}

int hw_driver_delete_mcast_addr(int32_t unit, const uint8_t* mac, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_mcast_addr(unit, mac, low16(vid)); });
}

int hw_driver_add_mcast_port(int32_t volt_id, int32_t unit, const uint8_t* mac, uint32_t vid, const port_info* member)
{
    return api::locked(Report::warning,
                       [&] { return switch_ctc_add_mcast_port(volt_id, unit, mac, low16(vid), member); });
}

int hw_driver_add_mcast_port_with_groupid(int32_t volt_id, int32_t unit, const uint8_t* mac, uint32_t vid,
                                          const port_info* member, uint32_t group_id)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_add_mcast_port_with_groupid(volt_id, unit, mac, low16(vid), member, group_id);
    });
}

int hw_driver_remove_mcast_port(int32_t volt_id, int32_t unit, const uint8_t* mac, uint32_t vid,
                                const port_info* member)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_remove_mcast_port(volt_id, unit, mac, low16(vid), member); });
}

int hw_driver_set_mcast_addr_groupid(int32_t unit, const uint8_t* mac, int32_t volt_id, uint32_t vid, uint32_t group_id)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_set_mcast_addr_groupid(unit, mac, volt_id, low16(vid), group_id); });
}

int hw_driver_add_mcast_addr_by_index(uint32_t /*unit*/, uint32_t /*index*/, uint32_t /*group_id*/, uint32_t /*vid*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_get_mcast_addr_index(uint32_t /*unit*/, uint32_t /*mac*/, uint32_t /*vid*/, uint32_t /*index*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_set_igmp_enable(uint32_t /*unit*/, uint32_t /*enable*/)
{
    return SWITCH_E_UNAVAIL;
}
