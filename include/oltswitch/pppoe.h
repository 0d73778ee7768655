/* The drop of broadcast PPPoE discovery frames on their way out of an uplink. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Drops broadcast PPPoE discovery frames leaving uplink `port` of this card. Any other port, or one that drops
 * them already, gives 0 unchanged; SWITCH_E_INTERNAL when the rule cannot be installed. */
int hw_driver_add_port_pppoe_drop_acl(uint32_t unit, uint32_t port);

/* Lets them out again. 0 also for a port without the drop; the chip's code when it keeps the rule, which a
 * later call then removes. */
int hw_driver_del_port_pppoe_drop_acl(uint32_t unit, uint32_t port);

OLTSWITCH_END_DECLS
