// The driver's record of every L2 multicast address it has put in the chip: its (MAC, FID), the group id the chip
// forwards it to, and its member gports. Nothing outside the multicast feature touches it.
//
// None of these functions takes a lock. Every caller holds the driver lock; the member operations and the group-id
// assignment also hold s_switch_macst_mutex for their whole body.
#pragma once

#include "base/lock.h"
#include "base/types.h"

#include <layout.h>

#include <cstdint>

constexpr uint32_t kMcastGroupEntryCount = 8192;
constexpr uint32_t kMcastMemberCount = 84;

struct switch_mc_group_entry {
    uint32_t group_id; ///< 0 in a free entry
    uint8_t mac[kMacSize];
    Fid fid;
    Gport memports[kMcastMemberCount]; ///< 0 marks an empty slot
    uint32_t port_count;               ///< the non-zero slots
};
ASSERT_SIZE(switch_mc_group_entry, 352);
ASSERT_OFFSET(switch_mc_group_entry, mac, 4);
ASSERT_OFFSET(switch_mc_group_entry, fid, 10);
ASSERT_OFFSET(switch_mc_group_entry, memports, 12);
ASSERT_OFFSET(switch_mc_group_entry, port_count, 348);

/// The table, in the order that the listings walk. Change only members and counts in place: a group id changes
/// through switch_ctc_multicast_group_renumber, which keeps the index by id.
extern switch_mc_group_entry g_ctc_multicast_group[kMcastGroupEntryCount];

/// Serialises the member operations and the group-id assignment. Taken after the driver lock and before the vOLT lock.
inline constinit HostMutex s_switch_macst_mutex;

/// Start-up: creates the lock and empties the table. Always 0.
int switch_ctc_multicast_group_init();

/// 0 and the group id of the address in use for (mac, fid), or SWITCH_E_NOT_FOUND. Traces at the volt bit.
int switch_ctc_multicast_group_search(const uint8_t* mac, Fid fid, uint32_t* group_id);
/// 0 and the table's own entry for (mac, fid), or SWITCH_E_NOT_FOUND. Traces at the mc bit.
int switch_ctc_multicast_group_tab_search_by_mac(const uint8_t* mac, Fid fid, switch_mc_group_entry** entry);
/// 0 and the entry in use with `group_id`, or SWITCH_E_NOT_FOUND; id 0 is never found. Traces at the mc bit.
int switch_ctc_multicast_group_tab_search_by_groupid(uint32_t group_id, switch_mc_group_entry** entry);

/// 0 and the group id of (mac, fid): its own when the address is recorded, else a new entry with an id from the
/// pool. SWITCH_E_FULL when no entry or no id is free; nothing is taken then.
int switch_ctc_multicast_group_alloc(const uint8_t* mac, Fid fid, uint32_t* group_id);
/// Records (mac, fid) with `group_id`, which the caller has reserved and no entry holds. SWITCH_E_FULL when no entry
/// is free.
int switch_ctc_multicast_group_alloc_with_groupid(const uint8_t* mac, Fid fid, uint32_t group_id);
/// Gives the id of the entry that holds it back to the pool and empties the entry. 0 when none holds it; the pool's
/// code, with the entry kept, when the pool refuses.
int switch_ctc_multicast_group_free(uint32_t group_id);
/// Empties an entry and drops it from the indexes, touching no pool: for an entry whose id was never reserved.
void switch_ctc_multicast_group_forget(switch_mc_group_entry* entry);

/// The entry in use for (mac, fid), or null. Untraced: for the operations' own lookups.
switch_mc_group_entry* mcast_group_find(const uint8_t* mac, Fid fid);

/// Gives an entry in use another group id, which the caller has reserved and no entry holds. The pool is not touched.
void switch_ctc_multicast_group_renumber(switch_mc_group_entry* entry, uint32_t group_id);

/// Whether the MAC has the group bit.
bool is_mcast_mac(const uint8_t* mac);
