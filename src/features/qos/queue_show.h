// Listings of the queues: a CoS's counters on a port, and the CoS-colour table.
#pragma once

#include "base/terminal.h"

#include <cstdint>

/// Prints the green and yellow dequeue and drop counters of `cos` on the first gport of `egress_port`, and the
/// red drops of the CoS's meter when it has one; with `clear` 1 it then clears them. Output on `vty`, or the
/// console. -4 for a CoS above 7 or a port outside the line-card and uplink ports; 0.
int switch_ctc_show_cos_color_queue_stat(uint32_t cos, uint32_t egress_port, uint32_t clear, Terminal* vty);

/// One line per CoS of g_cos_color_queue_tab. 0.
int switch_ctc_show_cos_color_queue_map(Terminal* vty);
