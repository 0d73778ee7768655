// The link between the two main cards' chips, on local port 4 of each; the other main card's four uplinks bound to
// the peer chip's ports so that they serve as trunk and vOLT 0 members like local ones; and a diagnostic switch
// that leaves each channel group of a line-card slot one lane, for line cards not built for 1+1 lanes.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Start-up, once the port map is bound: the stacking link, the remote uplinks, then the L2 handler list with the
/// SDK's learning and aging events. Always 0.
int switch_loadbalance_init();

/// Stacking trunk 1 over local port 4 toward the peer chip, which every local port reaches. Only a refused
/// property is reported. Always 0.
int switch_ctc_stacking_init();

/// Binds the other main card's uplinks, one peer gport each, and makes them members of vOLT 0. Takes the vOLT
/// lock. Always 0.
int switch_remote_uplink_port_map_init();

/// Binds `port` (a chip port without the chip field) of chip `gchip` to the logical port, without a link-polling
/// role or an SCL key. The status of making the gport's record. Caller holds the vOLT lock.
int switch_port_map_set_with_gchip_id(LogPort log_port, uint32_t port, uint32_t gchip);

/// `enable` 1 takes all lanes but one out of each channel group of the slot's port; 0 puts them back. -4 for a
/// slot outside 1 to 19, an `enable` outside 0 to 1, a slot without a line card or without a logical port; -7 for
/// a port without lanes. Caller holds the driver lock.
int switch_ctc_set_loadbalance_wqt_compatible(uint32_t slot, uint32_t enable);
