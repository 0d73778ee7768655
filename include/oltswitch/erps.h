/* The trap that sends ring-protection (ERPS) frames, those to 01:19:A7:xx:xx:xx, to the CPU. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Installs the trap; `limit_rate` is only printed in the parameter trace. Enabling it twice gives the chip's
 * "entry exists" code. */
int hw_driver_set_erps_enable(uint32_t limit_rate);

/* Removes the trap. */
int hw_driver_set_erps_disable(void);

OLTSWITCH_END_DECLS
