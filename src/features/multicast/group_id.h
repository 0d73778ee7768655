// Group ids of the host's choosing for L2 multicast addresses: an address is created with the id, or moved to it,
// and an address that holds the id moves to a new one first. A move re-creates the address in the chip under the
// new id and adds its local members again.
#pragma once

#include "base/types.h"
#include "features/multicast/group_table.h"

#include <cstdint>

/// Gives the address of (mac, FID of the vOLT VLAN) the group id. Caller holds the driver lock; this takes the
/// multicast table lock, then the vOLT lock around the FID lookup. 0; -4 for a VLAN outside 1..4095, a vOLT outside
/// 0..7 or a null mac; -1 for a MAC without the group bit or a VLAN without FID; -11 when something other than an
/// address holds the id; -14 when no new id is left for the address that holds it; else the SDK's code. No id that
/// no entry names stays taken.
int switch_ctc_set_mcast_addr_groupid(int32_t unit, const uint8_t* mac, VoltId volt_id, uint16_t vid,
                                      uint32_t group_id);

/// Moves the entry, in the chip and the table, to `group_id`, which the caller has reserved; its old id goes back to
/// the pool. Caller holds the multicast table lock. 0; -4 for a null entry; else the SDK's code, and the entry keeps
/// its old id, in the chip too where it can be put back.
int switch_ctc_modify_mcast_addr_groupid(switch_mc_group_entry* p_mc_group_tab, uint32_t group_id);
