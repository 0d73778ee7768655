// What the transmit tests and the ARP rule tests have in common: the test frame's destination address.
#pragma once

#include "base/types.h"

namespace cli {

/// The destination of the test frame, which the ARP rule tests trap.
constexpr Mac kTestFrameDestination{0x00, 0xaa, 0xbb, 0xcc, 0xdd, 0xee};

} // namespace cli
