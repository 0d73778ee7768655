// DoS protection: six chip-wide discard rules for malformed packets, switched on or off together. No lock of its
// own: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Sets the six discard rules to `enable` in a fixed order; the first SDK failure ends it with its code, and the
/// rules already set stay set.
int switch_ctc_set_dos_attack_protect(uint32_t unit, uint32_t enable);
