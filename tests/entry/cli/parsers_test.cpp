/*
 * Calls the number, MAC address and digit parsers directly, with no card fixture, on tables of
 * words at the edges of what each one accepts.
 */
#include "base/types.h"
#include "support/card.h"

#include <oltswitch/commands.h>

namespace {

TEST(Parsers, NumbersStopAtTheFirstNonDigitAndSaturate)
{
    // 429496729 is the largest value that can be multiplied by ten within 32 bits, and the digit
    // after it may be 5 at most. So 4294967295 is still exact, and 4294967296 is held at the same
    // value.
    const std::pair<const char*, uint32_t> cases[] = {
        {"", 0},
        {"-5", 0},
        {"abc", 0},
        {"0x", 0},
        {"12abc", 12},
        {"0X1F", 31},
        {"429496729", 429496729},
        {"4294967294", 4294967294},
        {"4294967295", 4294967295},
        {"4294967296", 4294967295},
        {"99999999999999999999999", 4294967295},
        {"0xfffffffe", 4294967294},
        {"0xFFFFFFFF", 4294967295},
        {"0x100000000", 4294967295},
    };
    for (const auto& [word, value] : cases) {
        EXPECT_EQ(str_to_ui(word), value) << word;
    }
    EXPECT_EQ(string_to_hex_dec(nullptr), 0);
    EXPECT_EQ(string_to_hex_dec(""), 0);
    // This parser keeps the sign, unlike str_to_ui, which reads "-5" as 0.
    EXPECT_EQ(string_to_hex_dec("-12"), -12);
    EXPECT_EQ(string_to_hex_dec("0x12"), 18);
}

TEST(Parsers, MacAddressesHaveUpToTwelveDigitsAndNoSeparators)
{
    const std::tuple<const char*, int, Mac> cases[] = {
        {"02c4d1FF8321zz", 0, {0x02, 0xC4, 0xD1, 0xFF, 0x83, 0x21}},
        {"abc", 0, {0xAB, 0xC0}},
        {"", 0, {}},
        {"02:c4:d1:ff:83:21", -1, {0x02}},
    };
    for (const auto& [word, status, expected] : cases) {
        // The nines show that all six bytes are written, even on failure: the word with colons
        // leaves 02 and five zeros. Digits fill from the high half of a byte, so "abc" gives AB
        // C0.
        Mac mac{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(str_to_mac(word, mac.data()), status) << word;
        EXPECT_EQ(mac, expected) << word;
    }
}

TEST(Parsers, DigitsAreTheThreeRunsOfHexadecimalCharacters)
{
    // Each run's first and last character, and the one on either side of it.
    const std::pair<uint8_t, int> cases[] = {
        {'/', -1}, {'0', 0},  {'9', 9},  {':', -1}, {'@', -1}, {'A', 10},  {'F', 15},
        {'G', -1}, {'`', -1}, {'a', 10}, {'f', 15}, {'g', -1}, {0xE6, -1},
    };
    for (const auto& [c, value] : cases) {
        // 0xE6 without its top bit is 0x66, the letter f, so a lookup on seven bits would wrongly
        // return 15.
        EXPECT_EQ(char_to_val(c), value) << "character " << int{c} << " (a byte above 127 is no digit either)";
    }
}

} // namespace
