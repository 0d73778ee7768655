// The receive path's lock and the host's receive handlers.
#pragma once

#include "base/handler_list.h"
#include "base/lock.h"

#include <oltswitch/packet.h>

#include <cstdint>

/// Creates the receive lock and the empty handler list, once: a later call does nothing and gives 0. -1 when the
/// host gives no mutex. Start-up calls it before the SDK can deliver a frame.
int switch_ctc_rx_init();

/// Adds a receive handler under the receive lock; see hw_driver_register_rx_handler. Takes no other lock.
int switch_ctc_register_rx_handler(int unit, switch_rx_handler_fn func, uint8_t priority);

/// The host's receive handlers. Read and changed only under the receive lock.
extern HandlerList<switch_rx_handler_fn> g_rx_handler_list;

/// The receive lock: it guards the receive buffer and the handler list, and the host's handlers run under it.
/// Outermost of the driver's locks.
const HostMutex& switch_rx_mutex();
