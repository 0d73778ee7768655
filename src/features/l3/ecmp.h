// ECMP nexthops: one id that stands for a group of member nexthops, and the fields that the chip hashes to pick one.
// The SDK holds the groups. Every caller holds the driver lock.
#pragma once

#include <cstdint>

constexpr uint32_t SWITCH_ECMP_OP_ADD = 1; ///< the `op_type` that adds members; any other value removes them

/// Creates an ECMP nexthop of `type` over `member_cnt` (at most 64) `members`. A non-zero `*ecmp_nhid` is the id
/// wanted, 0 any; the id is written back. SWITCH_E_INTERNAL, with the id free again, when the chip refuses.
int switch_ctc_add_ecmp_nexthop(int unit, uint32_t* ecmp_nhid, uint32_t type, uint8_t member_cnt,
                                const uint32_t* members);

/// Removes the group and frees its id; SWITCH_E_INTERNAL, with both kept, when the chip refuses.
int switch_ctc_del_ecmp_nexthop(int unit, uint32_t ecmp_nhid);

/// Adds (`op_type` SWITCH_ECMP_OP_ADD) or removes members; SWITCH_E_INTERNAL when the chip refuses.
int switch_ctc_update_ecmp_nexthop(int unit, uint32_t ecmp_nhid, uint32_t op_type, uint8_t member_cnt,
                                   const uint32_t* members);

/// Hash modes: 1 source MAC, 2 destination MAC, 3 both, 4 source IP, 5 destination IP, 6 both, 7 MPLS label. The
/// fields of the reset are restored first, so that exactly one set is selected.
int switch_ctc_set_ecmp_hash_ctl(int unit, uint32_t hash_ctl);

/// Hashes on the IP, MPLS and MAC header kinds with no IP or MAC field.
int switch_ctc_clear_ecmp_hash_ctl();
