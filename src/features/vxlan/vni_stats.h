// The counters of a VNI's traffic: one per direction (0 ingress, at the UNIs; 1 egress, at the NNIs), made on
// first use and kept for as long as the VNI's binding. No lock: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Makes the VNI's counter of direction `dir` unless it has one, binding the VNI to a FID first if it has none.
/// 0; -4 for another direction (after the binding); else the failing step's code, with the counter's id given
/// back and the record still without one.
int switch_vxlan_create_vni_stats(uint32_t vni, uint32_t dir);

/// Clears the counter, made first if need be. -4 for a direction other than 0 or 1, before anything is looked up.
int switch_vxlan_clear_vni_stats(uint32_t vni, int32_t dir);

/// Reads the counter, made first if need be, into the 16-byte record at `p_stats`: packets, then bytes. -4 for a
/// direction other than 0 or 1 or a null record, before anything is looked up.
int switch_vxlan_get_vni_stats(uint32_t vni, void* p_stats, int32_t dir);
