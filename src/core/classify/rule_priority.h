// The chip priority of an installed rule's entries.
#pragma once

#include <cstdint>

/// Sets `prio` on the entry of the installed rule whose entry id is `entry`, or on each per-port entry of a
/// port-bitmap rule, in port order; the first failure stops it. A rule of no known binding (one in its builder's own
/// group) is left at the chip's default: 0. -4 for a unit outside 0 to 1, -7 when no rule has the id. The
/// installed copy keeps its `priority`.
int switch_ctc_set_entry_prio(uint32_t unit, uint32_t entry, uint32_t prio);
