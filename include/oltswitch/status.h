/* The statuses of the driver.
 *
 * Zero or more is success; some entries answer with a count, an id or a flag. A negative status is one of those
 * below, a code of the chip SDK passed up unchanged, or a code of one family that its header lists. */
#pragma once

enum switch_status {
    SWITCH_E_NONE = 0,
    SWITCH_E_INTERNAL = -1,
    SWITCH_E_MEMORY = -2,
    SWITCH_E_UNIT = -3,
    SWITCH_E_PARAM = -4,
    SWITCH_E_EMPTY = -5,
    SWITCH_E_FULL = -6,
    SWITCH_E_NOT_FOUND = -7,
    SWITCH_E_EXISTS = -8,
    SWITCH_E_TIMEOUT = -9,
    SWITCH_E_BUSY = -10,
    SWITCH_E_FAIL = -11,
    SWITCH_E_DISABLED = -12,
    SWITCH_E_BADID = -13,
    SWITCH_E_RESOURCE = -14,
    SWITCH_E_CONFIG = -15,
    SWITCH_E_UNAVAIL = -16,
    SWITCH_E_INIT = -17,
    SWITCH_E_PORT = -18, /* the one failure that an entry never reports on the console */
};
