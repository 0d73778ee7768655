/*
 * Exercises the free list that hands out SCL entry ids: ids leave at the front and return at the
 * back, so a freed id is reused as late as possible. The first test drives allocation and release
 * directly through empty and full. The second goes through switch_scl_entry_discard, which
 * releases an id depending on whether the chip still has the entry.
 */
#include "chip/gate.h"
#include "chip/scl.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/volt_scl.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/status.h>

namespace {

uint32_t take()
{
    uint32_t id = 0;
    EXPECT_EQ(switch_scl_entry_id_alloc(&id), 0);
    return id;
}

TEST(SclEntryIds, AFreedIdComesBackAfterEveryOtherOne)
{
    boot();
    EXPECT_EQ(take(), 1U);
    EXPECT_EQ(take(), 2U);
    EXPECT_EQ(take(), 3U);
    EXPECT_EQ(switch_scl_entry_id_free(2), 0);
    EXPECT_EQ(switch_volt_free_entry_id_tab_get(2), 0);
    // The free-list lookup succeeds for an id that is free, so an id in use, like 3, is reported
    // as not found.
    EXPECT_EQ(switch_volt_free_entry_id_tab_get(3), SWITCH_E_NOT_FOUND);
    // Takes the rest of the list, from 4 up to the last id. What remains is 2, which was put back
    // behind them.
    for (uint32_t expected = 4; expected <= kSclEntryIdCount; ++expected) {
        ASSERT_EQ(take(), expected);
    }
    EXPECT_EQ(take(), 2U);

    // 77 is a marker: a failed allocation must leave the caller's variable as it was.
    uint32_t id = 77;
    EXPECT_EQ(
        console_of([&] { EXPECT_EQ(switch_scl_entry_id_alloc(&id), SWITCH_E_EMPTY); }),
        "Error: switch_scl_entry_id_alloc line,N\r\nError: switch_volt_free_entry_id_tab_del() failed. rv=-5\r\n");
    EXPECT_EQ(id, 77U);

    for (uint32_t freed = 1; freed <= kSclEntryIdCount; ++freed) {
        ASSERT_EQ(switch_scl_entry_id_free(freed), 0);
    }
    EXPECT_EQ(switch_scl_entry_id_free(1), SWITCH_E_MEMORY); // more than the list can hold
    // The ids went back in the order 1, 2, 3 and so on, so 1 is at the front again, and the
    // refused release has not disturbed that order.
    EXPECT_EQ(take(), 1U);
}

// An id given back while the chip keeps its entry would collide with the next entry made under it.
TEST(SclEntryIds, ADiscardedEntryGivesItsIdBackOnlyOnceTheChipNoLongerHoldsIt)
{
    const struct {
        const char* name;
        bool in_chip;
        int removal;
        bool freed;
    } cases[] = {
        {"removed", true, CTC_E_NONE, true},
        {"already gone", false, CTC_E_NONE, true},
        {"refused", true, CTC_E_HW_FAIL, false},
    };
    boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t id = take();
        // The "already gone" case takes an id but makes no entry. The removal then finds nothing
        // in the chip, and the id may be released just as after a real removal.
        if (c.in_chip) {
            ASSERT_EQ(switch_ctc_port_vlan_map_volt_scl_set(id, 210, 100, 5), 0);
            ASSERT_EQ(switch_ctc_scl_entry_install(id), 0);
        }
        if (c.removal != CTC_E_NONE) {
            chip::fail("ctc_scl_remove_entry", c.removal);
        }
        switch_scl_entry_discard(id);
        EXPECT_EQ(switch_volt_free_entry_id_tab_get(id) == SWITCH_E_NONE, c.freed);
        EXPECT_EQ(chip::scl_entries.contains(id), c.in_chip && !c.freed);
    }
}

} // namespace
