// Two small questions that the host asks of the CPU path.
#pragma once

#include <cstdint>

/// Writes 128, the number of the CPU's queues. -4 for a unit outside 0 to 1 or a null `qmax`.
int switch_get_cpu_queue_max(uint32_t unit, uint32_t* qmax);

/// Sets in the 32-byte map `buf` the bit of each chip local port below 256 of the logical port's gports; bits
/// already set stay. -4 for a null `buf`; the translation's code for a port without gports. Caller holds the
/// driver lock.
int switch_ctc_pbmp_port_add(uint8_t* buf, int32_t log_port);
