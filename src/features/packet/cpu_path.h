// The CPU packet path's start-up step, and the list of transmit handlers, which no transmit path calls.
#pragma once

#include "base/handler_list.h"

#include <oltswitch/packet.h>

#include <cstdint>

/// Start-up, after the CPU reason queues: the transmit handlers' lock, the diagnostic filters and counters reset,
/// and the vOLTs' injection ports. A lock that cannot be made ends the step. Always 0.
int switch_ctc_cpu_init(uint32_t unit);

/// Adds a transmit handler, as switch_ctc_register_rx_handler does a receive handler: 0, also for one already
/// listed; -4 for a unit outside 0 to 1 or a null `func`; -2. Takes the transmit handlers' lock only.
int switch_ctc_register_tx_handler(int unit, switch_tx_handler_fn func, uint8_t priority);

/// The transmit handlers. Read and changed only under their lock.
extern HandlerList<switch_tx_handler_fn> g_tx_handler_list;
