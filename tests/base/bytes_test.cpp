#include "base/bytes.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

TEST(Bytes, BigEndianWordsGoMostSignificantByteFirst)
{
    std::array<uint8_t, 6> bytes{};
    store_be16(bytes.data(), 0x0A0B);
    store_be32(bytes.data() + 2, 0x01020304);
    EXPECT_EQ(bytes, (std::array<uint8_t, 6>{0x0A, 0x0B, 0x01, 0x02, 0x03, 0x04}));
    EXPECT_EQ(load_be32(bytes.data() + 2), 0x01020304U);
    EXPECT_EQ(load_be16(bytes.data()), 0x0A0B);
}

// A table of three and a half pages, written in its first, a middle and its short last page.
TEST(Bytes, ClearingATableZeroesEveryPageThatHoldsSomething)
{
    struct Table {
        uint32_t words[3584];
    };
    static Table table;
    for (const int word : {0, 1500, 3583}) {
        table.words[word] = 0xA5A5A5A5;
    }
    clear_table(table);
    EXPECT_TRUE(std::ranges::all_of(table.words, [](uint32_t word) { return word == 0; }));
}

TEST(Bytes, HexDigitsOfEitherCaseAndNothingBesideThem)
{
    const std::pair<char, int> cases[] = {
        {'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},  {'/', -1},
        {':', -1}, {'`', -1}, {'g', -1}, {'@', -1}, {'G', -1}, {'\0', -1},
    };
    for (const auto& [character, value] : cases) {
        EXPECT_EQ(hex_digit(character), value) << character;
    }
}

} // namespace
