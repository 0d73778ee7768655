/* What the driver prints on the console. */
#pragma once

#include <oltswitch/linkage.h>

OLTSWITCH_BEGIN_DECLS

/* Bit positions in g_switch_debug_flags. */
enum switch_debug_flag {
    SWITCH_DEBUG_ERROR,
    SWITCH_DEBUG_WARN,
    SWITCH_DEBUG_RX,
    SWITCH_DEBUG_TX,
    SWITCH_DEBUG_PARAM,
    SWITCH_DEBUG_PORT,
    SWITCH_DEBUG_LINK,
    SWITCH_DEBUG_UPBAK,
    SWITCH_DEBUG_TASK,
    SWITCH_DEBUG_VERBOSE,
    SWITCH_DEBUG_L2MOVE,
    SWITCH_DEBUG_FP,
    SWITCH_DEBUG_ACL,
    SWITCH_DEBUG_SDKERROR,
    SWITCH_DEBUG_SCL,
    SWITCH_DEBUG_VOLT,
    SWITCH_DEBUG_STAT,
    SWITCH_DEBUG_FDB,
    SWITCH_DEBUG_MC,
    SWITCH_DEBUG_FLAG_COUNT
};

/* The debug mask; at first "error" and "sdkerror". The host may write it at any time, as one whole word. */
extern uint32_t g_switch_debug_flags;

OLTSWITCH_END_DECLS
