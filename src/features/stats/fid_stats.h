// A statistics id that counts the traffic of a FID in one direction, for the per-VNI counters.
//
// No lock of its own: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Creates SDK statistics id `stats_id` for FID `fid` in direction `dir` (0 ingress, 1 egress) and binds it to
/// the FID. -4 for another direction; the SDK's code, with the id destroyed again when the binding fails. The id
/// stays the caller's: this never returns it to its pool.
int switch_ctc_stats_create_statsid_type_fid(uint32_t stats_id, uint16_t fid, uint32_t dir);
