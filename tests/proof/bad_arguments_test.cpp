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
#include <regex>
#include <set>

namespace {

using entries::Choice;
using entries::EntryForm;

using BadArguments = EntrySweep;

TEST_P(BadArguments, NeitherCrashNorKeepALock)
{
    const EntryForm& entry = GetParam();
    const PositionsNameDeclaredFunctions positions; // every debug flag on, and each report in its operation's name
    for (const Choice& choice : entries::boundary_choices(entry)) {
        const std::string call = entries::describe(entry, choice);
        std::printf("[sweep] %s\n", call.c_str()); // the last of these names the call after a crash
        std::fflush(stdout);
        SCOPED_TRACE(call);
        console_of([&] { entry.call_with(choice); });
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
