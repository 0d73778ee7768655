// The host's command-line framework.
#pragma once

#include <layout.h>
#include <oltswitch/commands.h>

#include <cstdint>

struct cl_terminal {
    uint8_t host_private[244];
    uint32_t is_console; ///< 1 on the card's own console
};
ASSERT_OFFSET(cl_terminal, is_console, 244);

ASSERT_SIZE_32(cl_cmd_record, 64);
ASSERT_OFFSET_32(cl_cmd_record, handler, 4);
ASSERT_OFFSET_32(cl_cmd_record, help, 8);
ASSERT_OFFSET_32(cl_cmd_record, name, 44);

extern "C" {
int install_element(int node, cl_cmd_record* record);
[[gnu::format(printf, 2, 3)]] int vty_out(cl_terminal* vty, const char* format, ...);
/// As vty_out, past the terminal's paging.
[[gnu::format(printf, 2, 3)]] int vty_direct_out(cl_terminal* vty, const char* format, ...);
}
