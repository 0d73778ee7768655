/*
 * Runs an operation once per possible failure and compares chip snapshots around each run, and
 * counts the free SCL entry ids by draining their list and filling it again.
 */
#include "support/faults.h"

#include "chip/snapshot.h"
#include "core/classify/scl_entry_ids.h"

#include <gmock/gmock.h>
#include <vector>

void expect_each_failure_undone(const std::string& name, const std::function<int()>& add)
{
    chip::Snapshot before = chip::snapshot();
    const int status = with_each_failing(add, [&](int nth, int failed) {
        EXPECT_LT(failed, 0) << name << ", call " << nth;
        EXPECT_THAT(chip::changed_since(before), testing::IsEmpty()) << name << ", call " << nth;
        // Each run is compared with the state its predecessor left, so a leftover is reported
        // once, for the call that caused it, and not again for every later one.
        before = chip::snapshot();
    });
    EXPECT_EQ(status, 0) << name << " with no failure";
}

std::vector<std::string> changed_but(const chip::Snapshot& before, const std::vector<const char*>& kept)
{
    std::vector<std::string> changed = chip::changed_since(before);
    for (const char* name : kept) {
        // A kept name that did not change is no error, as std::erase then removes nothing.
        std::erase(changed, name);
    }
    return changed;
}

uint32_t free_scl_entry_ids()
{
    // Taking every id from the front and putting each back at the end leaves the list as it was.
    std::vector<uint32_t> ids;
    uint32_t id = 0;
    while (switch_volt_free_entry_id_tab_del(&id) == 0) {
        ids.push_back(id);
    }
    for (const uint32_t taken : ids) {
        switch_volt_free_entry_id_tab_set(taken);
    }
    return static_cast<uint32_t>(ids.size());
}
