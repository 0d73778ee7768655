#include "base/id_pools.h"
#include "support/card.h"

#include <cstdio>

namespace {

using PoolCommand = Card;

TEST_F(PoolCommand, AnIdTakenWithGetCannotBeOccupiedUntilItIsFreed)
{
    const std::string got = command("set switch_database 14 get 0");
    int id = 0;
    ASSERT_EQ(std::sscanf(got.c_str(), "get %d!\r\n", &id), 1) << got;
    EXPECT_EQ(got, "get " + std::to_string(id) + "!\r\nreturn OK!\r\n");

    const std::string occupy = "set switch_database 14 occupy " + std::to_string(id);
    EXPECT_THAT(command(occupy), testing::MatchesRegex("error, return -[0-9]+!\r\n"));
    EXPECT_EQ(command("set switch_database 14 free " + std::to_string(id)), "return OK!\r\n");
    EXPECT_EQ(command("set switch_database 14 free " + std::to_string(id)), "error, return -1!\r\n");
    EXPECT_EQ(command(occupy), "return OK!\r\n");
    EXPECT_EQ(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, static_cast<uint32_t>(id)), 0);
}

} // namespace
