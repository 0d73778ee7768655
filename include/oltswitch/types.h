/* Constants and records that several families of entries share. */
#pragma once

#include <oltswitch/linkage.h>
#include <oltswitch/status.h>

/* What the port number beside a `port_type` argument names. */
enum switch_port_type {
    SWITCH_PORT_TYPE_LOGIC = 0, /* a logical port, 1 to 41 */
    SWITCH_PORT_TYPE_TRUNK = 1, /* a trunk, 0 to 31 */
    SWITCH_PORT_TYPE_GPORT = 2, /* a chip port */
};

/* A handler returns this to hide an event from the handlers after it. Any other result lets them see it. */
enum { SWITCH_HANDLED = 1 };

/* The kinds of destination or member that a `port_info` names. */
enum {
    SWITCH_MCAST_PORT_LOGICAL = 0, /* log_port_id names a logical port */
    SWITCH_MCAST_PORT_GPORT = 1,   /* phy_gport_id names a physical or internal chip port, or a trunk gport */
};

/* A port of a multicast send or a multicast member. The host owns it. */
typedef struct port_info {
    uint32_t log_port_id;
    uint32_t phy_gport_id;
    uint32_t port_type; /* SWITCH_MCAST_PORT_*; any other value selects nothing */
} port_info;
