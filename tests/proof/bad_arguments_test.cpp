// Every entry, called with a boundary integer or a null pointer in one argument and ordinary values in the others:
// whatever it answers, it must not crash, trip a sanitizer or keep a lock, and with every debug flag on each of its
// reports names a function that the driver declares outside a file's private namespace.
#include "support/card.h"
#include "support/entry_sweep.h"
#include "support/paths.h"
#include "support/positions.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>

namespace {

using entries::Choice;
using entries::EntryForm;
using entries::Form;

/// The limits that the headers name, and one past each; the widest values of both signs.
constexpr int64_t kBoundaries[] = {
    -1,
    0,
    1,
    2,
    3,
    4,
    5,
    7,
    8,
    9,
    12,
    13,
    15,
    16,
    17,
    19,
    20,
    23,
    24,
    31,
    32,
    33,
    41,
    42,
    48,
    49,
    63,
    64,
    116,
    117,
    127,
    128,
    255,
    256,
    1022,
    1023,
    1024,
    3000,
    3001,
    4094,
    4095,
    4096,
    9500,
    9501,
    9600,
    9601,
    9640,
    9641,
    16383,
    16384,
    16385,
    30999,
    31000,
    65535,
    65536,
    65537,
    262144,
    262145,
    std::numeric_limits<int32_t>::max(),
    std::numeric_limits<int32_t>::min(),
};

bool fits(const entries::Argument& argument, int64_t value)
{
    if (argument.kind.form != Form::length) {
        return true;
    }
    // A length larger than the caller's own buffer is the caller's fault, not the driver's to catch.
    const int64_t as_passed = argument.is_signed ? static_cast<int32_t>(value) : static_cast<uint32_t>(value);
    return as_passed <= static_cast<int64_t>(argument.kind.room);
}

/// The ordinary call first, then each argument in turn given each value that its kind can hold.
std::vector<Choice> choices_of(const EntryForm& entry)
{
    std::vector<Choice> choices{{}};
    for (size_t i = 0; i < entry.arguments.size(); ++i) {
        const entries::Argument& argument = entry.arguments[i];
        if (!argument.is_pointer) {
            for (const int64_t value : kBoundaries) {
                if (fits(argument, value)) {
                    choices.push_back({.argument = i, .value = Choice::Value::number, .number = value});
                }
            }
            continue;
        }
        choices.push_back({.argument = i, .value = Choice::Value::null});
        if (argument.kind.form != Form::handler) {
            choices.push_back({.argument = i, .value = Choice::Value::ones});
        }
    }
    return choices;
}

std::string describe(const EntryForm& entry, const Choice& choice)
{
    std::ostringstream text;
    text << entry.name;
    if (choice.argument == Choice::kNone) {
        text << " as usual";
    } else if (choice.value == Choice::Value::number) {
        text << " argument " << choice.argument << " = " << choice.number;
    } else {
        text << " argument " << choice.argument << (choice.value == Choice::Value::null ? " null" : " all ones");
    }
    return text.str();
}

using BadArguments = EntrySweep;

TEST_P(BadArguments, NeitherCrashNorKeepALock)
{
    const EntryForm& entry = GetParam();
    const PositionsNameDeclaredFunctions positions; // every debug flag on, and each report in its operation's name
    for (const Choice& choice : choices_of(entry)) {
        const std::string call = describe(entry, choice);
        std::printf("[sweep] %s\n", call.c_str()); // the last of these names the call after a crash
        std::fflush(stdout);
        SCOPED_TRACE(call);
        console_of([&] { entry.call(choice); });
        ASSERT_EQ(locks_held(), 0) << call;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, BadArguments, testing::ValuesIn(entries::entry_forms()), entry_name);

TEST(EntryForms, NameEveryEntryOfThePublicHeaders)
{
    static const std::regex declared(R"(\b(hw_d[a-z]+_\w+)\s*\()");
    std::set<std::string> in_headers;
    for (const auto& file : std::filesystem::directory_iterator(source_path("include/oltswitch"))) {
        std::ifstream stream(file.path());
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        for (auto match = std::sregex_iterator(text.begin(), text.end(), declared); match != std::sregex_iterator();
             ++match) {
            in_headers.insert((*match)[1]);
        }
    }
    std::set<std::string> in_table;
    for (const EntryForm& entry : entries::entry_forms()) {
        EXPECT_TRUE(in_table.insert(entry.name).second) << entry.name << " twice";
    }
    EXPECT_EQ(in_table, in_headers);
}

} // namespace
