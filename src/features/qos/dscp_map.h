// The chip-wide DSCP-to-priority map, and which ports trust DSCP.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include <cstdint>

constexpr int kDscpCount = 64;

/// Makes every gport through which vOLT 0 reaches `log_port` trust DSCP (`enable_flag` 1) or not (0). -4 for a
/// flag above 1 or a port outside 1 to 41; a port of the other main card or without gports is left alone; a
/// gport that fails is reported at warning level and the next tried: 0.
int switch_port_dscp_map_enable_set(uint32_t log_port, uint32_t enable_flag);

/// 1 in `*enable_flag` when the port's first gport trusts DSCP, else 0. -4 for a port outside 1 to 41 or a null
/// output; a port of the other main card or without gports gives 0 with the output untouched; the SDK's code.
int switch_port_dscp_map_enable_get(uint32_t log_port, uint32_t* enable_flag);

/// Maps each DSCP, with every ECN, to the priority `inter_pri[dscp]`. Every entry is written; the first
/// failure (-4 for a priority above 7) is returned.
int switch_port_dscp_map_set(const uint32_t* inter_pri);

/// Reads the priority of each DSCP, at ECN 0, into `inter_pri`. The last read's status.
int switch_port_dscp_map_get(uint32_t* inter_pri);
