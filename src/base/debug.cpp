/*
 * Holds the debug mask, which starts with error and sdkerror set, and changes it or translates
 * between its bits and their names.
 */
#include "base/debug.h"

#include <oltswitch/debug.h>

#include <string_view>

uint32_t g_switch_debug_flags = debug_mask(Report::error) | debug_mask(Report::sdkerror);

namespace {

// The name at index n stands for bit n, both in lookup and in display.
constexpr const char* switch_debug_names[SWITCH_DEBUG_FLAG_COUNT] = {
    "error",  "warn", "rx",  "tx",       "param", "port", "link", "upbak", "task", "verbose",
    "l2move", "fp",   "acl", "sdkerror", "scl",   "volt", "stat", "fdb",   "mc",
};

} // namespace

void switch_debug_control(uint32_t mask, bool on)
{
    // Each update through the atomic_ref is one indivisible step, so threads changing different
    // bits do not undo each other.
    const std::atomic_ref flags(g_switch_debug_flags);
    if (on) {
        flags |= mask;
    } else {
        flags &= ~mask;
    }
}

uint32_t switch_debug_name_to_flags(const char* name)
{
    for (int flag = 0; flag < SWITCH_DEBUG_FLAG_COUNT; ++flag) {
        if (std::string_view(name) == switch_debug_names[flag]) {
            return debug_mask(static_cast<Report>(flag));
        }
    }
    return 0;
}

void switch_debug_show(Terminal* vty)
{
    for (int flag = 0; flag < SWITCH_DEBUG_FLAG_COUNT; ++flag) {
        if (reporting(static_cast<Report>(flag))) {
            print_to(vty, "%s ", switch_debug_names[flag]);
        }
    }
    print_to(vty, "\r\n");
}
