// Learning switches.
#include "core/model/chip_tables.h"
#include "core/volt/vlan_learning.h"
#include "entry/api/frame.h"

#include <oltswitch/learning.h>

int hw_driver_vlan_set_global_learn_enable(uint32_t unit, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_global_learn_enable(unit, enable); });
}

int hw_driver_set_vlan_learn_limit(uint32_t unit, uint32_t vlan, uint32_t limit)
{
    return api::locked(Report::error, [&] { return switch_set_vlan_learn_limit(unit, api::as_signed(vlan), limit); });
}

int hw_driver_set_vlan_learn_enable(uint32_t unit, uint32_t vlan, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_set_vlan_learn_enable(unit, api::as_signed(vlan), enable); });
}
