/*
 * Runs the multicast group table against the pool that its group ids come from. One test drains
 * the pool and checks that a refused allocation leaves no entry behind. The other takes an entry
 * from allocation through the searches by id and by MAC to its release.
 */
#include "base/debug.h"
#include "base/id_pools.h"
#include "features/multicast/group_table.h"
#include "support/card.h"

#include <oltswitch/status.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr std::array<uint8_t, 6> kGroup{0x01, 0x00, 0x5e, 0x00, 0x00, 0x07};

using GroupTable = Card;

TEST_F(GroupTable, AnExhaustedPoolLeavesTheTableAsItWas)
{
    std::vector<uint32_t> taken;
    // The loop has no step of its own: a successful get writes the next id, and the first refusal
    // ends it.
    for (uint32_t id = 0; switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_MC_GROUPID, &id) == SWITCH_E_NONE;) {
        taken.push_back(id);
    }
    EXPECT_EQ(taken.size(), 4323U);

    uint32_t group_id = 0;
    switch_debug_control(debug_mask(Report::warning), true);
    const std::string console =
        console_of([&] { EXPECT_EQ(switch_ctc_multicast_group_alloc(kGroup.data(), 100, &group_id), SWITCH_E_FULL); });
    EXPECT_THAT(console, HasSubstr("get multicast group id failed!\n\r"));
    EXPECT_EQ(mcast_group_find(kGroup.data(), 100), nullptr);

    // One id is free again, so the allocation that follows can only receive that one.
    ASSERT_EQ(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_MC_GROUPID, taken.back()), 0);
    ASSERT_EQ(switch_ctc_multicast_group_alloc(kGroup.data(), 100, &group_id), 0);
    EXPECT_EQ(group_id, taken.back());
}

TEST_F(GroupTable, SearchesFindOnlyEntriesInUse)
{
    uint32_t group_id = 0;
    ASSERT_EQ(switch_ctc_multicast_group_alloc(kGroup.data(), 100, &group_id), 0);
    uint32_t again = 0;
    ASSERT_EQ(switch_ctc_multicast_group_alloc(kGroup.data(), 100, &again), 0);
    EXPECT_EQ(again, group_id);

    switch_mc_group_entry* entry = nullptr;
    // A released entry is all zeros, so a search that ignored use would match id 0 here.
    EXPECT_EQ(switch_ctc_multicast_group_tab_search_by_groupid(0, &entry), SWITCH_E_NOT_FOUND);
    switch_debug_control(debug_mask(Report::mc), true);
    const std::string console = console_of([&] {
        EXPECT_EQ(switch_ctc_multicast_group_tab_search_by_groupid(group_id, &entry), 0);
        EXPECT_EQ(switch_ctc_multicast_group_tab_search_by_mac(kGroup.data(), 101, &entry), SWITCH_E_NOT_FOUND);
    });
    EXPECT_THAT(console, HasSubstr("MCAST: switch_ctc_multicast_group_tab_search_by_groupid line,N\r\nFOUND!!!\r\n"));
    EXPECT_THAT(console, HasSubstr("NOT FOUND!!!\r\n"));
    EXPECT_EQ(entry->group_id, group_id);

    EXPECT_EQ(switch_ctc_multicast_group_free(group_id + 1), 0); // held by no entry: nothing to release
    EXPECT_EQ(switch_ctc_multicast_group_free(group_id), 0);
    // entry still points at the slot after the release, so the comparison requires that the
    // members and the count are cleared too.
    const switch_mc_group_entry empty{};
    EXPECT_EQ(std::memcmp(entry, &empty, sizeof empty), 0);
    EXPECT_EQ(switch_ctc_multicast_group_search(kGroup.data(), 100, &again), SWITCH_E_NOT_FOUND);
}

} // namespace
