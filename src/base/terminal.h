// Where listings go: an operator's terminal, or the console.
#pragma once

#include <host/command_line.h>

#include <string>

using Terminal = cl_terminal;

/// Prints on `vty`, or on the console when that is null.
[[gnu::format(printf, 2, 3)]] void print_to(Terminal* vty, const char* format, ...);

/// As print_to, past the terminal's paging.
[[gnu::format(printf, 2, 3)]] void print_direct_to(Terminal* vty, const char* format, ...);

/// The text that `format` makes, for a listing that builds its lines before it prints them.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);
