// Listings of port counters for the diagnostic commands: a logical port's sums, and each of its chip ports.
#pragma once

#include "base/terminal.h"

#include <cstdint>

/// Prints the 36 counted words of the port's record, one line each. The read's failure, after "get port stat
/// failed".
int switch_ctc_show_port_stat(uint32_t unit, uint32_t log_port, Terminal* vty);

/// One line: the label in 20 columns, a colon, the value right-aligned in 20. `name` is not printed.
void switch_ctc_show_port_stat_detail(const char* label, const char* name, uint64_t value, Terminal* vty);

/// For each chip port of the port: a heading with its gport and PON numbers, then its counters. -4 for a port
/// that is neither a slot nor an uplink of this card, the translation's failure; a gport that cannot be read is
/// noted and the walk goes on: 0.
int switch_cl_port_stat_show(uint32_t log_port, Terminal* vty);

/// Clears each chip port of the port, with the checks of the listing; a failure is noted and the walk goes on.
int switch_cl_port_stat_clear(uint32_t log_port, Terminal* vty);
