/*
 * Keeps the SDK's id allocator in step with a fixed table that gives each kind of chip resource
 * its own range of ids. The pools are created first, since there is nothing to take an id from
 * before that. Each later take or release goes through one helper, which turns a type into a pool
 * descriptor and refuses a type that does not fit the descriptor's index. Failures are warned
 * about here, so callers need only pass the status on or undo their work.
 */
#include "base/id_pools.h"

#include "base/bytes.h"
#include "base/fid_pool.h"
#include "base/report.h"

#include <oltswitch/status.h>

namespace {

constexpr uint8_t kPoolType = 0;
constexpr uint32_t kSingleId = 1;

struct PoolRange {
    switch_ctc_db_idx type;
    uint32_t first;
    uint32_t last;
};

// Both ends of a range belong to it. The multicast and FID ranges share one number space on the
// chip, so moving an end of one must not make it overlap its neighbours.
constexpr PoolRange kPools[] = {
    {SWITCH_CTC_DB_IDX_ACL_GROUPID, 1, 1023},
    {SWITCH_CTC_DB_IDX_ACL_IGS_CLASSID, 1, 255},
    {SWITCH_CTC_DB_IDX_ACL_EGS_CLASSID, 1, 255},
    {SWITCH_CTC_DB_IDX_ACL_ENTRYID, 1, 4608},
    {SWITCH_CTC_DB_IDX_IPMC_GROUPID, 1, 1024},   // the chip has one range for FIDs and multicast groups: its first part
    {SWITCH_CTC_DB_IDX_MC_GROUPID, 9501, 13823}, // its last part
    {SWITCH_CTC_DB_IDX_METERID, 4, 4099},
    {SWITCH_CTC_DB_IDX_ACL_MIRROR_SESSION, 0, 3},
    {SWITCH_CTC_DB_IDX_MIRROR_SESSION, 0, 3},
    {SWITCH_CTC_DB_IDX_L3IFID, 1, 1022},
    {SWITCH_CTC_DB_IDX_SYN_NHID, 3, 30999},
    {SWITCH_CTC_DB_IDX_NHID, 31000, 31999},
    {SWITCH_CTC_DB_IDX_LOGPORT, 1, 12288},
    {SWITCH_CTC_DB_IDX_SCL_GROUPID, 1, 1023},
    {SWITCH_CTC_DB_IDX_STATSID, 1, 1024},
    {SWITCH_CTC_DB_IDX_VLAN_PTR, 1, 4095},
    {SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, 1, 1024},
    {SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, 1, 2048},
    {SWITCH_CTC_DB_IDX_FID, kFirstPoolFid, kLastPoolFid}, // its middle part
};

constexpr uint32_t kLastPoolIndex = UINT8_MAX;

/// Runs one SDK call on the pool of `type`. A type that the SDK cannot name would otherwise reach another pool.
template <typename Call>
int on_pool(uint32_t type, Call call)
{
    // Without this check type 256 would be cut to its low eight bits, 0, and work on the ACL group
    // pool.
    if (type > kLastPoolIndex) {
        return SWITCH_E_PARAM;
    }
    const ctc_opf_t opf = pool_descriptor(type);
    return call(&opf);
}

} // namespace

void create_id_pools()
{
    ctc_opf_init(kPoolType, SWITCH_CTC_DB_IDX_COUNT);
    for (const PoolRange& pool : kPools) {
        const ctc_opf_t opf = pool_descriptor(pool.type);
        // The SDK takes a start and a count, not a last id: the meters, 4 to 4099, make 4099 - 4 +
        // 1 = 4096 ids.
        ctc_opf_init_offset(&opf, pool.first, pool.last - pool.first + 1);
    }
}

ctc_opf_t pool_descriptor(uint32_t type)
{
    return {.pool_type = kPoolType, .pool_index = low8(type)};
}

int switch_ctc_db_index_get(uint32_t type, uint32_t* index)
{
    const int status = on_pool(type, [&](const ctc_opf_t* opf) { return ctc_opf_alloc_offset(opf, kSingleId, index); });
    if (status < 0) {
        // The warning prints what `*index` holds after the failure, so the caller must have set it
        // beforehand.
        REPORT(warning, "switch_ctc_db_index_get type %d index %d ret %d\n", static_cast<int>(type),
               static_cast<int>(*index), status);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_db_index_occupy(uint32_t type, uint32_t index)
{
    const int status =
        on_pool(type, [&](const ctc_opf_t* opf) { return ctc_opf_alloc_offset_from_position(opf, kSingleId, index); });
    if (status < 0) {
        REPORT(warning, "switch_ctc_db_index_occupy type %d index %d ret %d\n", static_cast<int>(type),
               static_cast<int>(index), status);
        // The status goes up as it came, unlike in get and free, which turn every failure into
        // SWITCH_E_INTERNAL.
        return status;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_db_index_alloc(uint32_t type, uint32_t* index)
{
    return *index != 0 ? switch_ctc_db_index_occupy(type, *index) : switch_ctc_db_index_get(type, index);
}

int switch_ctc_db_index_free(uint32_t type, uint32_t index)
{
    const int status = on_pool(type, [&](const ctc_opf_t* opf) { return ctc_opf_free_offset(opf, kSingleId, index); });
    if (status < 0) {
        REPORT(warning, "switch_ctc_db_index_free type %d index %d ret %d\n", static_cast<int>(type),
               static_cast<int>(index), status);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

void free_on_rollback(Rollback& rollback, uint32_t type, uint32_t index)
{
    // Type and index are captured by value, so the step still works when the caller's variables
    // are gone. A failed release is only warned about, because a rollback has nobody to return a
    // status to.
    rollback.add([=] { switch_ctc_db_index_free(type, index); });
}
