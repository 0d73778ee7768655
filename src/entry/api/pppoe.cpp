// Entries of the PPPoE discovery drop.
#include "entry/api/frame.h"
#include "features/acl/pppoe_drop.h"

#include <oltswitch/pppoe.h>

int hw_driver_add_port_pppoe_drop_acl(uint32_t unit, uint32_t port)
{
    return api::locked(Report::error, [&] { return switch_add_port_pppoe_drop_acl(unit, port); });
}

int hw_driver_del_port_pppoe_drop_acl(uint32_t unit, uint32_t port)
{
    return api::locked(Report::error, [&] { return switch_del_port_pppoe_drop_acl(unit, port); });
}
