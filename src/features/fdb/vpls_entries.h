// The host's read of the VPLS addresses of the forwarding database, with the circuit or pseudowire behind each.
#pragma once

#include <oltswitch/fdb.h>

#include <cstdint>

/// Takes a new snapshot and writes one record into `pentry` for each of its addresses whose FID belongs to a VPLS
/// instance, in snapshot order, then their number. `pentry` holds the FDB's capacity. -4 for a null pointer; the
/// snapshot's failure, with no count.
/// Caller holds the driver lock.
int switch_ctc_get_vpls_entry(uint32_t unit, uint32_t* p_vpls_cnt, switch_vpls_fdb_entry* pentry);
