// Every entry, called as the sweeps call it: an entry that reaches feature code takes the driver lock once and
// makes every SDK call under it; the entries that take no lock are exactly those named here.
#include "host/mutexes.h"
#include "support/entry_sweep.h"
#include "support/locks.h"

#include <set>
#include <string_view>

namespace {

/// The entries that never take the driver lock: the handler registrations that guard their lists with the lists'
/// own locks, and the entries with a fixed result.
const std::set<std::string_view> kUnlockedEntries = {
    "hw_driver_register_rx_handler",
    "hw_driver_register_l2_handler",
    // Its handlers run under the list's lock and may wait for the driver lock, so it registers under the list's
    // lock alone.
    "hw_driver_register_link_handler",
    "hw_driver_register_tx_handler",
    "hw_driver_set_igmp_enable",
    "hw_driver_add_goose_rule",
    "hw_driver_delete_goose_rule",
    "hw_driver_set_ospf_to_cpu",
    "hw_driver_set_dhcp_to_cpu",
    "hw_driver_set_voip_dhcp_to_cpu",
    "hw_driver_delete_unknown_redirect",
    "hw_driver_set_olt_self_interflow",
    "hw_driver_enable_ipmc",
    "hw_driver_add_ipmc_l3_port",
    "hw_driver_delete_ipmc_l3_port",
    "hw_driver_add_stat",
    "hw_driver_get_stat",
    "hw_driver_delete_stat",
    "hw_driver_set_1588_redirect",
    "hw_driver_add_mcast_addr_by_index",
    "hw_driver_get_mcast_addr_index",
};

using EntryLocks = EntrySweep;

TEST_P(EntryLocks, HoldTheDriverLockOnceAroundEverySdkCallUnlessTheyTakeNoLock)
{
    const entries::EntryForm& entry = GetParam();
    std::vector<std::string> unlocked_calls;
    const unsigned takes = takes_of(g_sdk_lock, [&] {
        unlocked_calls = calls_without(g_sdk_lock, [&] { console_of([&] { entry.call_with({}); }); });
    });
    if (kUnlockedEntries.contains(entry.name)) {
        EXPECT_EQ(takes, 0U);
    } else {
        EXPECT_EQ(takes, 1U);
        EXPECT_THAT(unlocked_calls, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryLocks, testing::ValuesIn(entries::entry_forms()), entry_name);

TEST(EntryLocks, NameOnlyEntriesOfTheTable)
{
    std::set<std::string_view> in_table;
    for (const entries::EntryForm& entry : entries::entry_forms()) {
        in_table.insert(entry.name);
    }
    for (const std::string_view name : kUnlockedEntries) {
        EXPECT_TRUE(in_table.contains(name)) << name;
    }
}

} // namespace
