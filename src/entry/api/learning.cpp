// Learning switches.
#include "core/model/chip_tables.h"
#include "entry/api/frame.h"

#include <oltswitch/learning.h>

int hw_driver_vlan_set_global_learn_enable(uint32_t unit, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_global_learn_enable(unit, enable); });
}
