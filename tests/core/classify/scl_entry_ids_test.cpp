#include "core/classify/scl_entry_ids.h"
#include "support/card.h"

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
    EXPECT_EQ(switch_volt_free_entry_id_tab_get(3), SWITCH_E_NOT_FOUND);
    for (uint32_t expected = 4; expected <= kSclEntryIdCount; ++expected) {
        ASSERT_EQ(take(), expected);
    }
    EXPECT_EQ(take(), 2U);

    uint32_t id = 77;
    EXPECT_EQ(
        console_of([&] { EXPECT_EQ(switch_scl_entry_id_alloc(&id), SWITCH_E_EMPTY); }),
        "Error: switch_scl_entry_id_alloc line,N\r\nError: switch_volt_free_entry_id_tab_del() failed. rv=-5\r\n");
    EXPECT_EQ(id, 77U);

    for (uint32_t freed = 1; freed <= kSclEntryIdCount; ++freed) {
        ASSERT_EQ(switch_scl_entry_id_free(freed), 0);
    }
    EXPECT_EQ(switch_scl_entry_id_free(1), SWITCH_E_MEMORY); // more than the list can hold
    EXPECT_EQ(take(), 1U);
}

} // namespace
