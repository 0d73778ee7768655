// The debug mask, which decides what is printed. Any thread may read or change it without a lock.
#pragma once

#include "base/terminal.h"

#include <oltswitch/debug.h>

#include <atomic>
#include <cstdint>

/// The level of a report or a trace: the flag that must be set for it to be printed.
enum class Report : uint8_t {
    error = SWITCH_DEBUG_ERROR,
    warning = SWITCH_DEBUG_WARN,
    rx = SWITCH_DEBUG_RX,
    tx = SWITCH_DEBUG_TX,
    param = SWITCH_DEBUG_PARAM,
    port = SWITCH_DEBUG_PORT,
    link = SWITCH_DEBUG_LINK,
    upbak = SWITCH_DEBUG_UPBAK,
    task = SWITCH_DEBUG_TASK,
    verbose = SWITCH_DEBUG_VERBOSE,
    l2move = SWITCH_DEBUG_L2MOVE,
    fp = SWITCH_DEBUG_FP,
    acl = SWITCH_DEBUG_ACL,
    sdkerror = SWITCH_DEBUG_SDKERROR,
    scl = SWITCH_DEBUG_SCL,
    volt = SWITCH_DEBUG_VOLT,
    stat = SWITCH_DEBUG_STAT,
    fdb = SWITCH_DEBUG_FDB,
    mc = SWITCH_DEBUG_MC,
};

constexpr uint32_t debug_mask(Report level)
{
    return 1U << static_cast<unsigned>(level);
}

inline bool reporting(Report level)
{
    return (std::atomic_ref(g_switch_debug_flags).load(std::memory_order_relaxed) & debug_mask(level)) != 0;
}

/// Sets the bits of `mask`, or clears them.
void switch_debug_control(uint32_t mask, bool on);

/// The mask of the flag called exactly `name`; 0 when there is none.
uint32_t switch_debug_name_to_flags(const char* name);

/// Prints the names of the flags that are set, as one line.
void switch_debug_show(Terminal* vty);
