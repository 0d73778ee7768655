// What the chip learns and ages, reported to the host's L2 handlers in its terms. The SDK calls these on its own
// threads; each takes the driver lock around a FID-owner lookup and the vOLT lock around a gport lookup, one at a
// time, and the handler list's lock for the walk. They allocate nothing.
#pragma once

#include <cstdint>

/// One learning event: every entry that resolves, in event order, in one walk of the handlers (also when none
/// does). Always 0.
int switch_ctc_sw_learning_handler(uint8_t gchip, void* data);
/// One aging event: a walk of one record for each aged MAC entry. Always 0.
int switch_ctc_sw_aging_handler(uint8_t gchip, void* data);
