/* Spanning tree: the host runs the protocols and tells the driver each uplink port's state, in the common
 * spanning tree (instance 0) and in the MSTP instances 1 to 127, to which it binds VLANs.
 *
 * `port` is a logical port of this card's uplinks; a port above 41 or of the other main card gives 0 without
 * action, any other port -4. */
#pragma once

#include <oltswitch/linkage.h>
#include <oltswitch/types.h>

/* A port's state as the host names it. */
enum switch_stp_state {
    SWITCH_STP_NONE = 0, /* accepted, nothing set */
    SWITCH_STP_BLOCKING = 1,
    SWITCH_STP_LEARNING = 2,
    SWITCH_STP_LEARNING_OR_BLOCKING = 3, /* learning in the common tree, blocking in an instance */
    SWITCH_STP_FORWARDING = 4,
    SWITCH_STP_OTHER = 5, /* read back for a state that has no code here */
};

OLTSWITCH_BEGIN_DECLS

/* Creates VLAN `vid` (0 to 4095, else -4) if it does not exist and binds it to `instance` (0 to 127, else -4). */
int hw_driver_add_inst_vlan(uint32_t unit, uint32_t instance, uint32_t vid);
/* Binds VLAN `vid` (0 to 4095, else -4) back to instance 0 and sets `instance` (0 to 127, else -4) forwarding on
 * every chip port of this card's uplinks. */
int hw_driver_remove_inst_vlan(uint32_t unit, uint32_t instance, uint32_t vid);
/* The port's state in `instance` (0 to 127, else -4): 1 or 3 blocking, 2 learning, 4 forwarding; others change
 * nothing. */
int hw_driver_set_port_inst_state(uint32_t unit, uint32_t port, uint32_t instance, uint32_t stp_state);
/* Writes 1, 2 or 4 for the port's state in `instance`, nothing for another chip state; -4 for a null output. */
int hw_driver_get_port_inst_state(uint32_t unit, uint32_t port, uint32_t instance, uint32_t* stp_state);
/* The port's state in the common tree: 0 to 4, else -4; 0 changes nothing. */
int hw_driver_set_port_stp(uint32_t unit, uint32_t port, uint32_t stp_state);
/* Writes 1, 2, 4, or 5 for any other chip state; -4 for a null output. */
int hw_driver_get_port_stp(uint32_t unit, uint32_t port, uint32_t* stp_state);

OLTSWITCH_END_DECLS
