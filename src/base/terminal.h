// Where listings go: an operator's terminal, or the console.
#pragma once

#include <host/command_line.h>

using Terminal = cl_terminal;

/// Prints on `vty`, or on the console when that is null.
[[gnu::format(printf, 2, 3)]] void print_to(Terminal* vty, const char* format, ...);
