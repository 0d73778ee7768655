#include "base/database.h"
#include "base/debug.h"
#include "base/hash.h"
#include "base/id_pools.h"
#include "support/card.h"

namespace {

class Database : public testing::Test {
protected:
    void SetUp() override { switch_ctc_db_init(); }
};

TEST_F(Database, APoolFillsRefusesAndDrainsToWhereItBegan)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t id = 0;
    for (uint32_t expected = 31000; expected <= 31999; ++expected) {
        ASSERT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id), 0);
        ASSERT_EQ(id, expected);
    }
    EXPECT_THAT(chip::changed_since(before), ElementsAre("id pools"));

    id = 7;
    switch_debug_control(debug_mask(Report::warning), true);
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id), -1); }),
              "Waring: switch_ctc_db_index_get line,N\r\nswitch_ctc_db_index_get type 14 index 7 ret -30000\n");

    for (id = 31000; id <= 31999; ++id) {
        ASSERT_EQ(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, id), 0);
    }
    EXPECT_EQ(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, 31000), -1);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Database, AllocTakesTheWantedIdOrAnyForZero)
{
    uint32_t wanted = 1025;
    EXPECT_EQ(switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_FID, &wanted), 0);
    EXPECT_EQ(switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_FID, &wanted), CTC_E_IN_USE);
    EXPECT_EQ(switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_FID, 9501), CTC_E_INVALID_PARAM);

    uint32_t any = 0;
    EXPECT_EQ(switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_FID, &any), 0);
    EXPECT_EQ(any, 1026U);
}

TEST_F(Database, HashTablesFindRecordsByTheirKeyWordsAlone)
{
    switch_db_mirror_entry ingress{.src_port = 9, .second_key = 0, .mirror_session_id = 2};
    switch_db_mirror_entry egress{.src_port = 9, .second_key = 1, .mirror_session_id = 3};
    ASSERT_EQ(g_switch_ctc_db.mirror.add(&ingress), &ingress);
    ASSERT_EQ(g_switch_ctc_db.mirror.add(&egress), &egress);

    const switch_db_mirror_entry key{.src_port = 9, .second_key = 1};
    EXPECT_EQ(g_switch_ctc_db.mirror.lkup(&key), &egress);
    EXPECT_EQ(g_switch_ctc_db.mirror.del(&key), &egress);
    EXPECT_EQ(g_switch_ctc_db.mirror.lkup(&key), nullptr);

    std::vector<void*> seen;
    const auto collect = [](void* record, void* user) {
        static_cast<std::vector<void*>*>(user)->push_back(record);
        return 0;
    };
    g_switch_ctc_db.mirror.traverse(collect, &seen);
    g_switch_ctc_db.port.traverse(collect, &seen);
    EXPECT_THAT(seen, ElementsAre(&ingress));
}

TEST(Hash, MatchesLookup3WithoutLengthOrSeed)
{
    EXPECT_EQ(switch_ctc_db_hash_make("", 0), 0xDEADBEEF);
    EXPECT_EQ(switch_ctc_db_hash_make("Four score and seven years ago", 4), 0x53912C23U);
    EXPECT_EQ(switch_ctc_db_hash_make("Four score and seven years ago", 12), 0x1162EBA6U);
    EXPECT_EQ(switch_ctc_db_hash_make("Four score and seven years ago", 30), 0x458D6005U);
}

} // namespace
