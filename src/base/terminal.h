// Where listings go: an operator's terminal, or the console.
#pragma once

#include <host/command_line.h>

using Terminal = cl_terminal;

/// Prints on `vty`, or on the console when that is null.
[[gnu::format(printf, 2, 3)]] void print_to(Terminal* vty, const char* format, ...);

/// As print_to, past the terminal's paging.
[[gnu::format(printf, 2, 3)]] void print_direct_to(Terminal* vty, const char* format, ...);
