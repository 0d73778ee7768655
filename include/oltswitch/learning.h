/* MAC learning switches. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Switches learning on (1) or off (0) for the whole chip; SWITCH_E_PARAM for another value. */
int hw_driver_vlan_set_global_learn_enable(uint32_t unit, uint32_t enable);

OLTSWITCH_END_DECLS
