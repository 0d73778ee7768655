// A diagnostic that swings a port's four lanes between SGMII and XAUI, with the MACs off and on around each swing.
// Nothing in the driver calls it. Caller holds the driver lock.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Runs `cycles` swings on the port's first gport and the three after it. The first refusal ends the run and is
/// returned, reported; else 0.
int mac_change(LogPort port, uint32_t cycles);
