#include "host/command_set.h"
#include "support/card.h"
#include "support/commands.h"
#include "support/paths.h"

#include <oltswitch/commands.h>

#include <deque>
#include <gmock/gmock.h>

namespace {

using host::Resolution;
using host::split_words;

/// The command set serves the records of every node alike.
constexpr int kAnyNode = 10;

/// Records that carry a syntax and no handler, named by their syntax.
class Records {
public:
    explicit Records(const std::vector<std::string>& syntaxes)
    {
        for (const std::string& syntax : syntaxes) {
            texts_.push_back(syntax);
            records_.push_back({.syntax = texts_.back().c_str(), .handler = nullptr, .help = "", .name = ""});
            records_.back().name = records_.back().syntax;
            installed_.push_back({.node = kAnyNode, .record = &records_.back()});
        }
    }

    const std::vector<host::InstalledCommand>& installed() const { return installed_; }

private:
    std::deque<std::string> texts_;
    std::deque<cl_cmd_record> records_;
    std::vector<host::InstalledCommand> installed_;
};

/// The syntax strings of all the diagnostic commands, as the driver stores them.
const std::vector<std::string>& all_syntaxes()
{
    static const auto syntaxes = source_lines("tests/platform/host/command_syntaxes.txt");
    return syntaxes;
}

/// A line and the argv that it must give.
struct Sample {
    std::vector<std::string> words;
    std::vector<std::string> argv;
};

std::string sample_word(const host::Atom& atom)
{
    switch (atom.kind) {
    case host::Atom::Kind::keyword:
        return atom.text;
    case host::Atom::Kind::range:
        return std::to_string(atom.highest);
    case host::Atom::Kind::address:
        return "192.168.0.1";
    case host::Atom::Kind::free:
        return "7";
    }
    return {};
}

/// A line for `pattern` that types each item as often as it may with groups, else as often as it must.
Sample sample_of(const host::Pattern& pattern, bool with_groups)
{
    Sample sample;
    for (const host::Item& item : pattern.items()) {
        for (int pass = 0; pass < (with_groups ? item.most : item.least); ++pass) {
            for (const host::Element& element : item.elements) {
                // The last alternative of a choice, so that a matcher that only ever takes the first one fails.
                sample.words.push_back(sample_word(element.alternatives.back()));
                if (element.passed) {
                    sample.argv.push_back(sample.words.back());
                }
            }
        }
    }
    return sample;
}

using DriverCommandSet = Card;

// The list holds the syntax of every record of the driver, installed or not, and no other.
TEST_F(DriverCommandSet, ListsTheSyntaxOfEveryRecord)
{
    std::vector<std::string> syntaxes;
    for (const cl_cmd_record* record : command_records()) {
        syntaxes.emplace_back(record->syntax);
    }
    ASSERT_THAT(all_syntaxes(), Not(IsEmpty()));
    EXPECT_THAT(all_syntaxes(), testing::UnorderedElementsAreArray(syntaxes));
}

TEST(CommandSet, ServesEverySyntaxOfTheDriver)
{
    ASSERT_THAT(all_syntaxes(), testing::Not(testing::IsEmpty()));
    const Records records(all_syntaxes());
    const host::CommandSet commands(records.installed());

    size_t most_words = 0;
    size_t most_argv = 0;
    for (const std::string& syntax : all_syntaxes()) {
        const host::Pattern pattern(syntax);
        for (const bool with_groups : {false, true}) {
            const Sample sample = sample_of(pattern, with_groups);
            const Resolution resolution = commands.resolve(sample.words);
            ASSERT_EQ(resolution.kind, Resolution::Kind::found) << syntax << " / with groups " << with_groups;
            EXPECT_EQ(resolution.commands.front()->record->syntax, syntax);
            EXPECT_EQ(resolution.argv, sample.argv) << syntax;
            most_words = std::max(most_words, sample.words.size());
            most_argv = std::max(most_argv, sample.argv.size());
        }
    }
    // Counted by hand on the two VPWS commands with every group given.
    EXPECT_EQ(most_words, 57U);
    EXPECT_EQ(most_argv, 45U);
}

TEST(CommandSet, PrefersAKeywordAtTheFirstDifferenceAndTellsLookAlikesApart)
{
    const Records records(all_syntaxes());
    const host::CommandSet commands(records.installed());
    const struct {
        const char* line;
        const char* syntax;
    } cases[] = {
        {"vlanif add vrfid 5", "vlanif [add | delete] <vlanid> <mac> {<ifid>}*1"},
        {"vlanif 10 vrfid 5", "vlanif <vlanid> vrfid <vrfid>"},
        {"vlanif delete mpls enable", "vlanif [add | delete] <vlanid> <mac> {<ifid>}*1"},
        {"vlanif 10 mpls enable", "vlanif <vlanid> mpls [enable|disable]"},
        {"vlanif add mcast ipv4 enable", "vlanif [add | delete] <vlanid> <mac> {<ifid>}*1"},
        {"vlanif 10 mcast ipv4 enable", "vlanif <vlanid> mcast [ipv4|ipv6] [enable|disable]"},
        {"set pkt-print rx enable", "set pkt-print rx [enable|disable]"},
        {"set pkt_print rx count 5 ", "set pkt_print rx {[port] <port>}*1     {[srcmac] <srcmac>}*1 {[dstmac] "
                                      "<dstmac>}*1     {[vlan] [<1-4095>]}*1 {[pri] [<0-7>]}*1     {[ethtype] "
                                      "[<ethtype>]}*1 {[ipprotype] [<1-255>]}*1     {[sip] <A.B.C.D>}*1 {[dip] "
                                      "<A.B.C.D>}*1     {[l4srcport] [<0-65535>]}*1 {[l4desport] [<0-65535>]}*1  "
                                      "   {[reason] [<1-145>]}*1 {[detail]}*1 count <1-500> "},
        {"show pkt_count", "show pkt_count {[all]}*1"},
        {"show pkt_count all", "show pkt_count {[all]}*1"},
        {"show pkt_count config", "show pkt_count config"},
        {"vpls add 3", "vpls [add |del] <vplsid>"},
        {"show mac depth test", "show mac depth test"},
    };
    for (const auto& c : cases) {
        const Resolution resolution = commands.resolve(split_words(c.line));
        ASSERT_EQ(resolution.kind, Resolution::Kind::found) << c.line;
        EXPECT_EQ(resolution.commands.front()->record->syntax, std::string(c.syntax)) << c.line;
    }
}

TEST(CommandSet, SaysWhyALineCallsNothing)
{
    const Records records({"show debug", "show volt", "set <a> on", "set <b> on", "set [x|y] on"});
    const host::CommandSet commands(records.installed());
    const auto kind = [&](const char* line) { return commands.resolve(split_words(line)).kind; };

    EXPECT_EQ(kind("show voltage"), Resolution::Kind::none);
    EXPECT_EQ(kind("show"), Resolution::Kind::incomplete);
    EXPECT_EQ(kind("set x on"), Resolution::Kind::found);

    const Resolution tie = commands.resolve(split_words("set z on"));
    EXPECT_EQ(tie.kind, Resolution::Kind::ambiguous);
    ASSERT_EQ(tie.commands.size(), 2U);
    EXPECT_STREQ(tie.commands[0]->record->syntax, "set <a> on");
    EXPECT_STREQ(tie.commands[1]->record->syntax, "set <b> on");
    EXPECT_THAT(tie.argv, testing::IsEmpty());

    std::vector<std::string> listed;
    for (const host::Command* command : commands.beginning_with(split_words("set"))) {
        listed.emplace_back(command->record->syntax);
    }
    EXPECT_THAT(listed, testing::ElementsAre("set <a> on", "set <b> on", "set [x|y] on"));
}

TEST(CommandSet, NamesTheRecordWhoseSyntaxIsBroken)
{
    const Records records({"show debug", "show [volt"});
    EXPECT_THROW(
        {
            try {
                const host::CommandSet commands(records.installed());
            } catch (const host::SyntaxError& error) {
                EXPECT_THAT(error.what(), testing::StartsWith("show [volt: a choice"));
                throw;
            }
        },
        host::SyntaxError);
}

} // namespace
