// The host's one-call read of the forwarding database: up to a given number of entries, each in host terms, with
// the port in the numbering the host asks for. Caller holds the driver lock; the vOLT lock is taken around each
// gport translation.
#pragma once

#include <oltswitch/fdb.h>

#include <cstdint>

/// Fills up to `capacity` records of `entries`, in query order, writing only the fields that each kind of entry
/// has, and gives their number. `port_type` 0 or 1 names ports logically, 2 by gport. -4; -2 without memory; the
/// SDK's code when a query fails (no count then).
int switch_ctc_get_fdb_entry_batch(uint32_t unit, uint32_t port_type, switch_fdb_batch_entry* entries, int32_t capacity,
                                   uint32_t* count);
