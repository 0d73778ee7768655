/*
 * Drives the id pools through get, occupy, alloc and free, with pools made anew before each test.
 * One table gives the range that a pool must hand out, and a full drain and refill checks it for
 * gaps. The other tests cover type numbers that have no pool, a wanted id against any id, and the
 * warning text of a refused call. The pools belong to what a chip snapshot compares, so ids left
 * taken would show there.
 */
#include "base/debug.h"
#include "base/id_pools.h"
#include "support/card.h"

#include <oltswitch/status.h>

#include <set>

namespace {

class IdPools : public testing::Test {
protected:
    // Without new pools an id taken in one test would shift the first free id that the next one
    // expects, such as 1025 for the FID pool.
    void SetUp() override { create_id_pools(); }
};

struct PoolRange {
    switch_ctc_db_idx type;
    uint32_t first;
    uint32_t count;
};

// A range starts at first and holds count ids: FID runs from 1025 to 1025 + 8476 - 1 = 9500, so
// 9501, where the multicast groups begin, is already outside it.
constexpr PoolRange kPools[] = {
    {SWITCH_CTC_DB_IDX_ACL_GROUPID, 1, 1023},    {SWITCH_CTC_DB_IDX_ACL_IGS_CLASSID, 1, 255},
    {SWITCH_CTC_DB_IDX_ACL_EGS_CLASSID, 1, 255}, {SWITCH_CTC_DB_IDX_ACL_ENTRYID, 1, 4608},
    {SWITCH_CTC_DB_IDX_IPMC_GROUPID, 1, 1024},   {SWITCH_CTC_DB_IDX_MC_GROUPID, 9501, 4323},
    {SWITCH_CTC_DB_IDX_METERID, 4, 4096},        {SWITCH_CTC_DB_IDX_ACL_MIRROR_SESSION, 0, 4},
    {SWITCH_CTC_DB_IDX_MIRROR_SESSION, 0, 4},    {SWITCH_CTC_DB_IDX_L3IFID, 1, 1022},
    {SWITCH_CTC_DB_IDX_SYN_NHID, 3, 30997},      {SWITCH_CTC_DB_IDX_NHID, 31000, 1000},
    {SWITCH_CTC_DB_IDX_LOGPORT, 1, 12288},       {SWITCH_CTC_DB_IDX_SCL_GROUPID, 1, 1023},
    {SWITCH_CTC_DB_IDX_STATSID, 1, 1024},        {SWITCH_CTC_DB_IDX_VLAN_PTR, 1, 4095},
    {SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, 1, 1024}, {SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, 1, 2048},
    {SWITCH_CTC_DB_IDX_FID, 1025, 8476},
};

/// Takes ids until the pool refuses one, and gives them in the order taken.
std::vector<uint32_t> take_all(switch_ctc_db_idx type)
{
    std::vector<uint32_t> ids;
    uint32_t id = 0;
    // Stops at the first refusal, so the pool is empty afterwards and the caller has to free what
    // it got.
    while (switch_ctc_db_index_get(type, &id) == SWITCH_E_NONE) {
        ids.push_back(id);
    }
    return ids;
}

TEST_F(IdPools, EveryPoolFillsRefusesDrainsAndFillsAgainOverItsRange)
{
    const chip::Snapshot before = chip::snapshot();
    for (const PoolRange& pool : kPools) {
        SCOPED_TRACE(pool.type);
        const uint32_t last = pool.first + pool.count - 1;
        const std::vector<uint32_t> ids = take_all(pool.type);
        const std::set<uint32_t> distinct(ids.begin(), ids.end());
        // As many distinct ids as the pool counts, with the lowest at first and the highest at
        // last, leave no room for a gap. The sizes are asserted because begin() and rbegin() of an
        // empty set must not be read.
        ASSERT_EQ(ids.size(), pool.count);
        ASSERT_EQ(distinct.size(), pool.count);
        EXPECT_EQ(*distinct.begin(), pool.first);
        EXPECT_EQ(*distinct.rbegin(), last);

        uint32_t untouched = 77;
        EXPECT_EQ(switch_ctc_db_index_get(pool.type, &untouched), -1);
        EXPECT_EQ(untouched, 77U);
        // The first id is refused because it is taken, the one past the end because it is out of
        // range.
        EXPECT_LT(switch_ctc_db_index_occupy(pool.type, pool.first), 0);
        EXPECT_LT(switch_ctc_db_index_occupy(pool.type, last + 1), 0);

        for (const uint32_t id : ids) {
            ASSERT_EQ(switch_ctc_db_index_free(pool.type, id), 0);
        }
        EXPECT_EQ(switch_ctc_db_index_free(pool.type, pool.first), -1);
        EXPECT_EQ(switch_ctc_db_index_free(pool.type, last + 1), -1);

        const std::vector<uint32_t> again = take_all(pool.type);
        EXPECT_EQ(again.size(), pool.count);
        for (const uint32_t id : again) {
            ASSERT_EQ(switch_ctc_db_index_free(pool.type, id), 0);
        }
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(IdPools, UnassignedTypesReachNoPool)
{
    constexpr uint32_t kFidPoolAndMore = SWITCH_CTC_DB_IDX_FID + 256; // the FID pool's index in its low byte
    for (const uint32_t type : {4U, 7U, 8U, 22U, kFidPoolAndMore}) {
        uint32_t id = 0;
        EXPECT_EQ(switch_ctc_db_index_get(type, &id), -1) << type;
        // 1100 lies within the FID range, so a type cut to its low byte would succeed here and
        // take an id.
        EXPECT_LT(switch_ctc_db_index_occupy(type, 1100), 0) << type;
        EXPECT_EQ(switch_ctc_db_index_free(type, 1100), -1) << type;
    }
    // The first id is still 1025 and 1100 is still free, so the refused calls took nothing.
    uint32_t fid = 0;
    EXPECT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_FID, &fid), 0);
    EXPECT_EQ(fid, 1025U);
    EXPECT_EQ(switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_FID, 1100), 0);
}

TEST_F(IdPools, AllocTakesTheWantedIdOrAnyForZero)
{
    uint32_t wanted = 1025;
    EXPECT_EQ(switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_FID, &wanted), 0);
    EXPECT_EQ(switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_FID, &wanted), CTC_E_IN_USE);
    EXPECT_EQ(wanted, 1025U);
    EXPECT_EQ(switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_FID, 9501), CTC_E_INVALID_PARAM);

    uint32_t any = 0;
    EXPECT_EQ(switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_FID, &any), 0);
    EXPECT_EQ(any, 1026U);

    // Id 0 of a session pool is a real id, but asking for 0 means "any".
    EXPECT_EQ(switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_MIRROR_SESSION, 0), 0);
    uint32_t session = 0;
    EXPECT_EQ(switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_MIRROR_SESSION, &session), 0);
    EXPECT_EQ(session, 1U);
}

TEST_F(IdPools, FailuresWarnWithTheTypeTheIdAndTheSdkResult)
{
    switch_debug_control(debug_mask(Report::warning), true);
    // The refused get does not write to its output, so its warning shows the 7 that the caller
    // passed in; type 270 is 14 + 256.
    uint32_t id = 7;
    EXPECT_EQ(switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_NHID, 31999), 0);
    EXPECT_EQ(
        console_of([&] { switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_NHID, 31999); }),
        "Waring: switch_ctc_db_index_occupy line,N\r\nswitch_ctc_db_index_occupy type 14 index 31999 ret -31990\n");
    EXPECT_EQ(console_of([&] { switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, 31000); }),
              "Waring: switch_ctc_db_index_free line,N\r\nswitch_ctc_db_index_free type 14 index 31000 ret -31993\n");
    EXPECT_EQ(console_of([&] { switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID + 256, &id); }),
              "Waring: switch_ctc_db_index_get line,N\r\nswitch_ctc_db_index_get type 270 index 7 ret -4\n");

    switch_debug_control(debug_mask(Report::warning), false);
    EXPECT_EQ(console_of([&] { switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, 31000); }), "");
}

} // namespace
