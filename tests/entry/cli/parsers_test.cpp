#include "base/types.h"
#include "support/card.h"

namespace {

TEST(Parsers, NumbersStopAtTheFirstNonDigitAndSaturate)
{
    const std::pair<const char*, uint32_t> cases[] = {
        {"", 0},
        {"-5", 0},
        {"abc", 0},
        {"0x", 0},
        {"12abc", 12},
        {"0X1F", 31},
        {"4294967294", 4294967294},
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
        Mac mac{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(str_to_mac(word, mac.data()), status) << word;
        EXPECT_EQ(mac, expected) << word;
    }
    EXPECT_EQ(char_to_val('f'), 15);
    EXPECT_EQ(char_to_val(0xE6), -1) << "a byte above 127 is no digit, whatever the sign of char";
}

} // namespace
