// L2 multicast addresses in the chip and the group table together: a multicast MAC on a FID, named by the FID
// itself. The callers hold the driver lock; the member operations call these with the multicast table lock held
// too, so these take no lock of their own.
#pragma once

#include "base/site.h"
#include "base/types.h"

#include <ctc/l2mcast.h>

#include <cstdint>

/// Adds (mac, fid) with a new group id, or with its own when it is recorded; the chip's "exists" counts as added.
/// The group id; -4 for a unit outside 0..1 or a null mac, -1 for a MAC without the group bit or no free group;
/// else the SDK's code, and an entry that this call made is released.
int switch_ctc_add_mcast_addr(int32_t unit, const uint8_t* mac, Fid fid);

/// As the add, with `group_id`, which the caller has reserved for (mac, fid), which the table does not hold. 0; on
/// any failure the reservation is given back: -4 and -1 as the add, or the SDK's code.
int switch_ctc_add_mcast_addr_with_groupid(int32_t unit, const uint8_t* mac, Fid fid, uint32_t group_id);

/// Removes (mac, fid) from the chip, its members with it, and releases its group. 0 also when either holds none, and
/// when the pool refuses the group's id (the entry then stays); -4 and -1 as the add; the SDK's code, with the table
/// unchanged.
int switch_ctc_delete_mcast_addr(int32_t unit, const uint8_t* mac, Fid fid);

/// The SDK's record of (mac, fid), the rest zero.
ctc_l2_mcast_addr_t mcast_address_of(const uint8_t* mac, Fid fid);

/// The argument checks of the address operations: unit, MAC pointer, group bit. They report in the name of `site`.
int check_mcast_address(int32_t unit, const uint8_t* mac, Site site = Site::here());

/// -1, reported in the name of `site`, for a MAC without the group bit.
int check_group_bit(const uint8_t* mac, Site site = Site::here());
