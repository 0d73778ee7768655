// The board's port map of the switch: the logical ports that the host names, and the switch's physical ports.
#pragma once

#include "base/site.h"
#include "robo/registers.h"

namespace robo {

/// The physical port of logical `port`. -1 when it has none, reported in the caller's name.
int physical_port(int32_t port, PhyPort* phy, Site site = Site::here());

} // namespace robo
