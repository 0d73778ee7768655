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
