// The main board's hardware revision, which selects the chip-port layout of device type 15.
#pragma once

#include <cstdint>

enum : uint32_t {
    SWITCH_OLT_HARDVER_R1B = 1,
    SWITCH_OLT_HARDVER_R2A = 2, ///< also every revision that is not recognised
    SWITCH_OLT_EX_HARDVER_TR2B = 3,
};

extern uint32_t g_olt_hardver;
/// SWITCH_OLT_EX_HARDVER_TR2B on such a board, else 0.
extern uint32_t g_olt_ex_hardver;

/// Asks the host for the board's revision text and sets the two globals. Start-up only; always 0.
int switch_get_olt_hardver();
