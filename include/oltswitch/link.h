/* Links and their LEDs.
 *
 * The driver polls every chip port's link and tells the host of each change of a logical port through its link
 * handlers. A link handler runs on the link-polling task, or on the host thread whose request reported the
 * change, with the handler list's lock held: it must return soon, and must not call any hw_driver_* entry nor
 * register a handler. */
#pragma once

#include <oltswitch/linkage.h>
#include <oltswitch/types.h>

/* Told of a change of logical port `log_port`: `link_status` 1 up, 0 down; `unit` is 0. SWITCH_HANDLED hides the
 * change from the handlers after it. It must not call the driver (see above). */
typedef int (*switch_link_handler_fn)(int unit, int log_port, int link_status);

OLTSWITCH_BEGIN_DECLS

/* Adds a link handler, by descending `priority` (its low 8 bits; equal ones in registration order). Only unit 0
 * has handlers: another unit gives 0 and registers nothing. -4 for a null handler, -8 for one registered already,
 * -2 without memory. Takes only the handler list's lock, never the driver lock. */
int hw_driver_register_link_handler(uint32_t unit, switch_link_handler_fn func, uint32_t priority);

/* The LEDs follow the links: changes nothing and returns 0. */
int hw_driver_set_port_led_mode(uint32_t unit, uint32_t port, uint32_t mode);

OLTSWITCH_END_DECLS
