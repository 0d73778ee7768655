/*
 * Checks switch_ctc_db_hash_make against fixed results for prefixes of one text, with lengths on
 * both sides of the 12-byte block edge, so that both the block loop and the tail run.
 */
#include "base/hash.h"
#include "support/card.h"

namespace {

TEST(Hash, IsLookup3WithoutLengthOrSeed)
{
    static constexpr char kText[] = "Four score and seven years ago";
    const struct {
        uint8_t length;
        uint32_t hash;
    } cases[] = {
        {0, 0xDEADBEEF},  {1, 0x9FED8C10},  {4, 0x53912C23},  {12, 0x1162EBA6}, // the tail alone
        {13, 0xC3061531}, {24, 0x4F6732BB}, {30, 0x458D6005},                   // whole blocks, then the tail
    };
    for (const auto& [length, hash] : cases) {
        EXPECT_EQ(switch_ctc_db_hash_make(kText, length), hash) << int{length};
    }
}

} // namespace
