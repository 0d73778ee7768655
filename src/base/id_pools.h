// The ids of the chip resources that the driver numbers itself. Every caller holds the driver lock.
#pragma once

#include "base/rollback.h"

#include <ctc/error.h>
#include <ctc/opf.h>

#include <cstdint>

/// A pool, by its index in the SDK.
enum switch_ctc_db_idx : uint32_t {
    SWITCH_CTC_DB_IDX_ACL_GROUPID = 0,
    SWITCH_CTC_DB_IDX_ACL_IGS_CLASSID = 1,
    SWITCH_CTC_DB_IDX_ACL_EGS_CLASSID = 2,
    SWITCH_CTC_DB_IDX_ACL_ENTRYID = 3,
    SWITCH_CTC_DB_IDX_IPMC_GROUPID = 5, ///< IP multicast groups and VPLS FIDs
    SWITCH_CTC_DB_IDX_MC_GROUPID = 6,
    SWITCH_CTC_DB_IDX_METERID = 9,
    SWITCH_CTC_DB_IDX_ACL_MIRROR_SESSION = 10,
    SWITCH_CTC_DB_IDX_MIRROR_SESSION = 11,
    SWITCH_CTC_DB_IDX_L3IFID = 12,
    SWITCH_CTC_DB_IDX_SYN_NHID = 13, ///< nexthops of routing, MPLS and L2VPN, which the host may name
    SWITCH_CTC_DB_IDX_NHID = 14,     ///< nexthops of the driver's own
    SWITCH_CTC_DB_IDX_LOGPORT = 15,  ///< the SDK's logic ports
    SWITCH_CTC_DB_IDX_SCL_GROUPID = 16,
    SWITCH_CTC_DB_IDX_STATSID = 17,
    SWITCH_CTC_DB_IDX_VLAN_PTR = 18,
    SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID = 19,
    SWITCH_CTC_DB_IDX_APS_BRIDGE_ID = 20,
    SWITCH_CTC_DB_IDX_FID = 21,
    SWITCH_CTC_DB_IDX_COUNT
};

/// Creates every pool. One that the SDK refuses shows later, as a pool without a free id.
void create_id_pools();

/// How the SDK is told which pool is meant. It names pools by an 8-bit index.
ctc_opf_t pool_descriptor(uint32_t type);

// `type` is a switch_ctc_db_idx, or a number that a diagnostic command was given. A type above 255, which the SDK
// cannot name, reaches no pool: it fails as an unknown pool does, with SWITCH_E_PARAM in the warning line.

/// Takes a free id; SWITCH_E_INTERNAL, with `*index` unchanged, when there is none.
int switch_ctc_db_index_get(uint32_t type, uint32_t* index);

/// Takes exactly `index`; the SDK's code when that is taken or outside the pool.
int switch_ctc_db_index_occupy(uint32_t type, uint32_t index);

/// Occupies `*index`, or gets a free id into it when it is 0. So id 0 of a pool that has one is claimed by
/// switch_ctc_db_index_occupy alone.
int switch_ctc_db_index_alloc(uint32_t type, uint32_t* index);

/// Gives an id back; SWITCH_E_INTERNAL when it was not taken.
int switch_ctc_db_index_free(uint32_t type, uint32_t index);

/// Lets `rollback` give back an id that has just been taken.
void free_on_rollback(Rollback& rollback, uint32_t type, uint32_t index);

/// Whether the chip no longer holds an object that it was asked to remove: removed now, or found gone.
constexpr bool gone_from_chip(int status)
{
    return status == CTC_E_NONE || status == CTC_E_ENTRY_NOT_EXIST;
}

/// Lets `rollback` remove the chip object that owns id `index` with `remove` (which gives the SDK's result), and
/// give the id back only once the chip no longer holds the object: an id that the chip still uses would make the
/// next owner of it collide.
template <typename Remove>
void release_on_rollback(Rollback& rollback, uint32_t type, uint32_t index, Remove remove)
{
    rollback.add([=] {
        if (gone_from_chip(remove())) {
            switch_ctc_db_index_free(type, index);
        }
    });
}
