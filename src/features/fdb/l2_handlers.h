// The host's L2 handlers, which hear of learned and aged addresses. The list has its own lock and needs no other:
// registration works while the driver lock is held elsewhere. Handlers run with the list's lock held.
#pragma once

#include <oltswitch/fdb.h>

#include <cstdint>

/// Creates the list's lock and the list, hooks the learning and aging reports to the SDK's events and clears the
/// vOLTs' VLAN-0 addresses. -1 when the lock cannot be created; a hook that fails is reported and passed over.
int switch_l2_handler_init();

/// `enable` 1 adds the handler (-8 when it is listed already, -2 without memory), any other value removes it (-7
/// when it is not listed). -4 for a unit outside 0 and 1 or a null handler.
int switch_register_l2_handler(uint32_t unit, switch_l2_handler_fn handler, uint8_t priority, uint32_t enable);

/// Hands the records to the handlers in their order, until one answers SWITCH_HANDLED. Takes the list's lock.
void switch_l2_handlers_notify(switch_mac_info* records, int count);

/// A diagnostic handler: prints the first record. -4 for null records, else 0.
int switch_l2_handler_test(int unit, switch_mac_info* records, int count);
/// Adds (1) or removes the diagnostic handler. Always 0.
int switch_register_l2_handler_test(uint8_t priority, uint32_t enable);
