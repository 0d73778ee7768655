#include "entry/cli/options.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// Words as a handler receives them.
struct Typed {
    explicit Typed(std::vector<std::string> given) : words(std::move(given))
    {
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
    }

    cli::Words read() { return {static_cast<int>(argv.size()), argv.data()}; }

    std::vector<std::string> words;
    std::vector<char*> argv;
};

TEST(Words, ReadsNothingPastTheTypedWords)
{
    Typed typed({"12", "abc"});
    const cli::Words words = typed.read();
    EXPECT_STREQ(words.text(1), "abc");
    EXPECT_STREQ(words.text(2), "");
    EXPECT_STREQ(words.text(-1), "");
    EXPECT_EQ(words.number(0), 12U);
    EXPECT_EQ(words.number(9), 0U);

    const cli::Words none(3, nullptr);
    EXPECT_EQ(none.count(), 0);
    EXPECT_STREQ(none.text(0), "");
    EXPECT_EQ(cli::Words(-2, typed.argv.data()).count(), 0);
}

TEST(Words, ADecimalWordIsHeldToTheSignedRange)
{
    Typed typed({"2147483647", "2147483648", "-2147483648", "-2147483649", "-1", "12abc", "x"});
    const cli::Words words = typed.read();
    const int expected[] = {INT_MAX, INT_MAX, INT_MIN, INT_MIN, -1, 12, 0};
    for (int index = 0; index < words.count(); ++index) {
        EXPECT_EQ(words.decimal(index), expected[index]) << words.text(index);
    }
}

TEST(Words, AddressesAreReadWholeOrNotAtAll)
{
    Typed typed({"10.20.30.8", "255.255.255.255", "10.20.30", "10.0.0.256", "0x0a.0.0.1", "2001:db8::1", "fe80::1::2"});
    const cli::Words words = typed.read();
    const uint8_t expected[] = {10, 20, 30, 8};
    const uint32_t address = words.ipv4(0).value_or(0);
    EXPECT_EQ(std::memcmp(&address, expected, sizeof expected), 0) << "in network byte order";
    EXPECT_EQ(words.ipv4(1), 0xFFFFFFFFU);
    for (const int malformed : {2, 3, 4, 5, 7}) {
        EXPECT_FALSE(words.ipv4(malformed)) << words.text(malformed);
    }

    const cli::Ipv6Address v6 = words.ipv6(5).value_or(cli::Ipv6Address{});
    EXPECT_EQ(v6[0], 0x20);
    EXPECT_EQ(v6[3], 0xb8);
    EXPECT_EQ(v6[15], 0x01);
    EXPECT_FALSE(words.ipv6(6));
    EXPECT_FALSE(words.ipv6(0));
}

struct Seen {
    std::vector<std::string> applied;
};

int note_one(Seen& seen, const cli::Words& words, int first)
{
    seen.applied.push_back(words.text(first));
    return cli::kGoOn;
}

int note_two(Seen& seen, const cli::Words& words, int first)
{
    seen.applied.push_back(std::string(words.text(first)) + "/" + words.text(first + 1));
    return cli::kGoOn;
}

int stop(Seen& seen, const cli::Words& /*words*/, int /*first*/)
{
    seen.applied.emplace_back("stop");
    return -7;
}

constexpr cli::Option<Seen> kOptions[] = {{"one", 1, note_one}, {"two", 2, note_two}, {"stop", 0, stop}};

TEST(Options, ApplyKeywordsInTheOrderTypedAndSkipOtherWords)
{
    const struct {
        std::vector<std::string> words;
        cli::Unknown unknown;
        std::vector<std::string> applied;
        int status;
    } cases[] = {
        {{"first", "one", "a", "two", "b", "c"}, cli::Unknown::skip_word, {"a", "b/c"}, cli::kGoOn},
        {{"first", "odd", "one", "one", "a"}, cli::Unknown::skip_pair, {"a"}, cli::kGoOn},
        {{"first", "odd", "one", "one", "a"}, cli::Unknown::skip_word, {"one"}, cli::kGoOn},
        {{"first", "one", "a", "two", "b"}, cli::Unknown::skip_word, {"a"}, cli::kGoOn},
        {{"first", "one"}, cli::Unknown::skip_word, {}, cli::kGoOn},
        {{"first", "stop", "one", "a"}, cli::Unknown::skip_word, {"stop"}, -7},
        {{"one", "a"}, cli::Unknown::skip_word, {}, cli::kGoOn},
    };
    for (const auto& c : cases) {
        Typed typed(c.words);
        Seen seen;
        EXPECT_EQ(cli::walk(typed.read(), 1, kOptions, seen, c.unknown), c.status);
        EXPECT_EQ(seen.applied, c.applied) << testing::PrintToString(c.words);
    }
}

} // namespace
