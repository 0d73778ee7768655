/* MAC learning switches. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Switches learning on (1) or off (0) for the whole chip; SWITCH_E_PARAM for another value. */
int hw_driver_vlan_set_global_learn_enable(uint32_t unit, uint32_t enable);

/* Records the learning limit of VLAN `vlan` (0 to 4095; 0 is no limit) and applies it to vOLT 0's FID of the
 * VLAN when there is one, else when that FID is made. SWITCH_E_PARAM for a VLAN out of range, SWITCH_E_FAIL when
 * the FID is 4096 or above (the limit stays recorded). */
int hw_driver_set_vlan_learn_limit(uint32_t unit, uint32_t vlan, uint32_t limit);

/* The same for learning on (1) or off (0) in the VLAN. */
int hw_driver_set_vlan_learn_enable(uint32_t unit, uint32_t vlan, uint32_t enable);

OLTSWITCH_END_DECLS
