/*
 * Checks the small language in which commands describe their arguments, from parsing a pattern to
 * matching a line against it. A Pattern is built from a syntax string, or throws if the string is
 * malformed, and is then asked about a line that split_words has cut into words. match needs a
 * complete line and yields the arguments for the handler, whereas begins also takes a line that
 * could still be continued. The range and address rules are tried directly on a single Atom.
 */
#include "host/syntax.h"

#include <gmock/gmock.h>

namespace {

using host::Pattern;
using host::split_words;
using testing::ElementsAreArray;

using Argv = std::optional<std::vector<std::string>>;

// Reduces a match to its argument words, and keeps "no match" apart from "matched without
// arguments".
Argv argv_of(const char* syntax, const char* line)
{
    const auto match = Pattern(syntax).match(split_words(line));
    return match ? Argv(match->argv) : std::nullopt;
}

TEST(Syntax, PassesTheVariableWordsOnly)
{
    // Plain keywords are matched but not passed on. A word for <x> is passed, and so is the word
    // chosen in [a|b], where a choice is required. {...}*n may be left out or used up to n times,
    // and groups must come in the order of the pattern. So {vlan-id <vid>}*1 given "vlan-id 7"
    // passes only 7, while {[volt_id] [<0-7>]}*1 given "volt_id 3" passes both words, because
    // there the keyword stands in brackets.
    const struct {
        const char* syntax;
        const char* line;
        // nullopt means that the line must not match; Argv(std::in_place) is a match with an empty
        // argument list.
        Argv argv;
    } cases[] = {
        {"show debug", "show debug", Argv(std::in_place)},
        {"show debug", "show debu", std::nullopt},
        {"show debug", "show debug now", std::nullopt},
        {"set vlan <1-4094> [on|off]", "set vlan 10 off", Argv({"10", "off"})},
        {"set vlan <1-4094> [on|off]", "set vlan 10", std::nullopt},
        {"show l2-fdb by-vlan <vid> {[count]}*1 {[volt_id] [<0-7>]}*1", "show l2-fdb by-vlan 5 count volt_id 3",
         Argv({"5", "count", "volt_id", "3"})},
        {"show l2-fdb by-vlan <vid> {[count]}*1 {[volt_id] [<0-7>]}*1", "show l2-fdb by-vlan 5 volt_id 3",
         Argv({"5", "volt_id", "3"})},
        {"show l2-fdb by-vlan <vid> {[count]}*1 {[volt_id] [<0-7>]}*1", "show l2-fdb by-vlan 5 volt_id 8",
         std::nullopt},
        {"show l2-fdb by-vlan <vid> {[count]}*1 {[volt_id] [<0-7>]}*1", "show l2-fdb by-vlan 5 volt_id 3 count",
         std::nullopt},
        {"show l2-fdb by-vlan <vid> {[count]}*1 {[volt_id] [<0-7>]}*1", "show l2-fdb by-vlan 5 count count",
         std::nullopt},
        {"show volt-scl volt-id <id> {vlan-id <vid>}*1", "show volt-scl volt-id 2 vlan-id 7", Argv({"2", "7"})},
        {"show volt-scl volt-id <id> {vlan-id <vid>}*1", "show volt-scl volt-id 2 vlan-id", std::nullopt},
        {"show volt-scl volt-id <id> {vlan-id <vid>}*1", "show volt-scl volt-id 2", Argv({"2"})},
        {"nexthop ecmp delete <e> {<nhid>}*8", "nexthop ecmp delete 1", Argv({"1"})},
        {"nexthop ecmp delete <e> {<nhid>}*8", "nexthop ecmp delete 1 2 3 4 5 6 7 8 9",
         Argv({"1", "2", "3", "4", "5", "6", "7", "8", "9"})},
        {"nexthop ecmp delete <e> {<nhid>}*8", "nexthop ecmp delete 1 2 3 4 5 6 7 8 9 10", std::nullopt},
        {"set pkt_print all {[vlan] [<1-4095>]}*1 {[detail]}*1 count <1-1000> ", "set pkt_print all detail count 9",
         Argv({"detail", "9"})},
        {"set pkt_print all {[vlan] [<1-4095>]}*1 {[detail]}*1 count <1-1000> ", "set pkt_print all count 9",
         Argv({"9"})},
        {"qos mode [sp | wrr]{weights <q0> <q1>}*1", "qos mode wrr weights 1 2", Argv({"wrr", "1", "2"})},
        {"ipuc [add |delete] vrfid <v> [ ipv4 |ipv6] <ip>", "ipuc delete vrfid 0 ipv6 ::1",
         Argv({"delete", "0", "ipv6", "::1"})},
        {"nexthop ecmp add type [static | xerspan ] <e>", "nexthop ecmp add type xerspan 4", Argv({"xerspan", "4"})},
        {"ilm {[tunnel-label] <label> }*1 {[lookup]}*1", "ilm tunnel-label 16 lookup",
         Argv({"tunnel-label", "16", "lookup"})},
        {"vlanif [add | delete] <vlanid> <mac> {<ifid>}*1", "vlanif add 1 2", Argv({"add", "1", "2"})},
        {"vlanif [add | delete] <vlanid> <mac> {<ifid>}*1", "vlanif add 1 2 3", Argv({"add", "1", "2", "3"})},
        {"a\t<b>\t\t[c]  ", " a\t1 c ", Argv({"1", "c"})},
        {"port policer [2697|mef]", "port policer 2697", Argv({"2697"})},
        {"port policer [2697|mef]", "port policer 2698", std::nullopt},
        {"vpls [add |del] <vplsid>", "vpls-ac add 1", std::nullopt},
        {"vpls [add |del] <vplsid>", "vpls ad 1", std::nullopt},
        {"show debug", "SHOW debug", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(argv_of(c.syntax, c.line), c.argv) << c.syntax << " / " << c.line;
    }
}

TEST(Syntax, RangesTakeDecimalOrHexadecimalNumbersAndAddressesFourBytes)
{
    // Both bounds belong to the range: 0XfFe is 4094 and passes <1-4094>, 0xfff is 4095 and does
    // not. Bounds may be hexadecimal too, so <0-0xffff> ends at 65535. The twenty-digit number
    // does not fit in 64 bits and must be refused, not wrapped round. A hyphen alone makes no
    // range: <volt-id> takes "x-y" like any free word.
    const struct {
        const char* syntax;
        const char* word;
        bool accepted;
    } cases[] = {
        {"<1-4094>", "1", true},
        {"<1-4094>", "4094", true},
        {"<1-4094>", "0", false},
        {"<1-4094>", "4095", false},
        {"<1-4094>", "0x10", true},
        {"<1-4094>", "0XfFe", true},
        {"<1-4094>", "0xfff", false},
        {"<1-4094>", "0x", false},
        {"<1-4094>", "-1", false},
        {"<1-4094>", "+1", false},
        {"<1-4094>", "12a", false},
        {"<1-4094>", "007", true},
        {"<0-0xffff>", "65535", true},
        {"<0-0xffff>", "0x10000", false},
        {"<0-0xffff>", "99999999999999999999", false},
        {"<A.B.C.D>", "10.0.0.255", true},
        {"<A.B.C.D>", "10.0.0.256", false},
        {"<A.B.C.D>", "10.0.0", false},
        {"<A.B.C.D>", "10.0.0.1.2", false},
        {"<A.B.C.D>", "10..0.1", false},
        {"<A.B.C.D>", "1.2.3.0x4", false},
        {"<A.B.C.D>", "1.2.3.4.", false},
        {"<A.B.C.D>", "0001.2.3.4", false},
        {"<volt-id>", "x-y", true},
        {"<l4-src-port>", "anything", true},
        {"<IP>", "::1", true},
    };
    for (const auto& c : cases) {
        // Kept in a named variable because atom below refers to something inside it.
        const Pattern pattern(c.syntax);
        // Each syntax here is one placeholder, so the first entry at each level leads to its only
        // atom.
        const host::Atom& atom = pattern.items().front().elements.front().alternatives.front();
        EXPECT_EQ(atom.accepts(c.word), c.accepted) << c.syntax << " / " << c.word;
    }
}

TEST(Syntax, RefusesWhatItCannotRead)
{
    // The faults are an empty pattern, unclosed or stray brackets, empty choices or groups, a bar
    // outside brackets, groups nested in groups or choices, and a range that runs downwards. A
    // group needs a repeat count: 0 and 9 are refused here, while *8 is accepted in the matching
    // cases above.
    for (const char* syntax : {"", "   ", "a [b", "a [b|]", "a [|b]", "a ]", "a | b", "a {b}", "a {b}*0", "a {b}*9",
                               "a {b}*x", "a {}*1", "a {b {c}*1}*1", "a {b", "a <b", "a <>", "a <9-1>", "a [{b}*1]"}) {
        EXPECT_THROW(Pattern{syntax}, host::SyntaxError) << syntax;
    }
}

TEST(Syntax, ListsWhatALineCouldBecome)
{
    const Pattern pattern("show l2-fdb by-vlan <vid> {[volt_id] [<0-7>]}*1");
    // The line ending in volt_id is incomplete, since its number is still to come, yet it counts
    // as a beginning. The empty line begins the pattern as well.
    for (const char* line : {"", "show", "show l2-fdb by-vlan 5", "show l2-fdb by-vlan 5 volt_id"}) {
        EXPECT_TRUE(pattern.begins(split_words(line))) << line;
    }
    // These fail for good: a wrong keyword, a 9 outside <0-7>, and a word after the pattern has
    // ended. No further typing could repair them.
    for (const char* line : {"show debug", "show l2-fdb by-vlan 5 volt_id 9", "show l2-fdb by-vlan 5 volt_id 1 x"}) {
        EXPECT_FALSE(pattern.begins(split_words(line))) << line;
    }
}

} // namespace
