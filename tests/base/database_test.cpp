#include "base/database.h"
#include "support/card.h"

namespace {

class Database : public testing::Test {
protected:
    void SetUp() override { switch_ctc_db_init(); }
};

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
    EXPECT_EQ(g_switch_ctc_db.mirror.del(&key), nullptr);

    std::vector<void*> seen;
    const auto collect = [](void* record, void* user) {
        static_cast<std::vector<void*>*>(user)->push_back(record);
        return 0;
    };
    EXPECT_EQ(g_switch_ctc_db.mirror.traverse(collect, &seen), 0);
    EXPECT_EQ(g_switch_ctc_db.port.traverse(collect, &seen), 0);
    EXPECT_THAT(seen, ElementsAre(&ingress));
}

TEST_F(Database, ThePortTableKeepsOneRecordForEachOfManyGports)
{
    constexpr uint32_t kPorts = 300; // more than the table's buckets, so that they share them
    static switch_db_port_entry ports[kPorts];
    for (uint32_t i = 0; i < kPorts; ++i) {
        ports[i] = {.gport = i << 8 | i % 96, .igs_acl_group_id = i, .egs_acl_group_id = 0};
        ASSERT_EQ(g_switch_ctc_db.port.add(&ports[i]), &ports[i]);
    }
    switch_db_port_entry twin = ports[5];
    EXPECT_EQ(g_switch_ctc_db.port.add(&twin), nullptr);

    for (uint32_t i = 0; i < kPorts; i += 2) {
        ASSERT_EQ(g_switch_ctc_db.port.del(&ports[i]), &ports[i]);
    }
    for (uint32_t i = 0; i < kPorts; ++i) {
        const switch_db_port_entry key{.gport = ports[i].gport, .igs_acl_group_id = 999};
        EXPECT_EQ(g_switch_ctc_db.port.lkup(&key), i % 2 == 1 ? &ports[i] : nullptr) << i;
    }
    uint32_t visits = 0;
    const auto count = [](void* /*record*/, void* user) {
        ++*static_cast<uint32_t*>(user);
        return 0;
    };
    g_switch_ctc_db.port.traverse(count, &visits);
    EXPECT_EQ(visits, kPorts / 2);
}

} // namespace
