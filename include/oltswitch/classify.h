/* The classification rules that the driver installs in the chip. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Sets the chip priority `prio` of the installed rule whose entry id is `entry`, or of each chip entry of a rule
 * bound to several ports; a rule of no known binding is left as it is. SWITCH_E_NOT_FOUND when no rule has that entry
 * id, SWITCH_E_PARAM for a unit outside 0 to 1, or the chip's code. */
int hw_dirver_set_entry_prio(uint32_t unit, uint32_t entry, uint32_t prio);

OLTSWITCH_END_DECLS
