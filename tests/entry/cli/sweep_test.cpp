// Every installed command, typed in its shortest and its longest valid form, reaches its own handler, reports in the
// name of an operation with every debug flag on, makes its SDK calls under the driver lock unless it is one of the
// few that take none, and leaves no lock held; and no handler, given words that no typed line could give, reads
// past them.
#include "chip/packet.h"
#include "host/command_set.h"
#include "host/shell.h"
#include "support/card.h"
#include "support/locks.h"
#include "support/positions.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

namespace {

std::string lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A word that a free word of this name takes: an address where it names one, else a small number.
std::string free_word(const std::string& name)
{
    const std::string lower = lowered(name);
    if (lower.find("mac") != std::string::npos) {
        return "02c4d1ff8321";
    }
    if (lower.find("ip") != std::string::npos && lower.find("type") == std::string::npos) {
        return "10.0.0.1";
    }
    return "1";
}

/// Which end of its range a number is typed at.
enum class Edge : uint8_t { lowest, highest };

std::string word_for(const host::Atom& atom, Edge edge)
{
    switch (atom.kind) {
    case host::Atom::Kind::keyword:
        return atom.text;
    case host::Atom::Kind::range:
        return std::to_string(edge == Edge::lowest ? atom.lowest : atom.highest);
    case host::Atom::Kind::address:
        return "10.0.0.1";
    case host::Atom::Kind::free:
        return free_word(atom.text);
    }
    return {};
}

struct TypedWord {
    std::string text;
    const host::Atom* atom;
};

/// The words of a line that types every item `least` times, or `most` times when `longest`, each number at `edge`.
std::vector<TypedWord> words_for(const host::Pattern& pattern, bool longest, Edge edge)
{
    std::vector<TypedWord> words;
    for (const host::Item& item : pattern.items()) {
        const int times = longest ? item.most : item.least;
        for (int time = 0; time < times; ++time) {
            for (const host::Element& element : item.elements) {
                const host::Atom& atom = element.alternatives.front();
                words.push_back({word_for(atom, edge), &atom});
            }
        }
    }
    return words;
}

std::string line_of(const std::vector<TypedWord>& words)
{
    std::string line;
    for (const TypedWord& word : words) {
        line += (line.empty() ? "" : " ") + word.text;
    }
    return line;
}

/// Which record's handler ran last, through a trampoline that each record is given in place of its own.
const cl_cmd_record* reached = nullptr;
auto& own_handlers = *new std::map<const cl_cmd_record*, cl_cmd_handler_fn>;

int trampoline(cl_cmd_record* record, cl_terminal* vty, int argc, char** argv)
{
    reached = record;
    return own_handlers.at(record)(record, vty, argc, argv);
}

using CommandSweep = Card;

/// Runs every installed command's handler through the trampoline while it lives.
class Trampolines {
public:
    Trampolines()
    {
        for (const host::InstalledCommand& installed : host::installed_commands) {
            own_handlers[installed.record] = installed.record->handler;
            installed.record->handler = trampoline;
        }
    }

    Trampolines(const Trampolines&) = delete;
    Trampolines& operator=(const Trampolines&) = delete;

    ~Trampolines()
    {
        for (const auto& [record, handler] : own_handlers) {
            const_cast<cl_cmd_record*>(record)->handler = handler;
        }
    }
};

TEST_F(CommandSweep, EveryInstalledCommandReachesItsOwnHandlerAndReleasesEveryLock)
{
    chip::keep_sent_packets(false); // the transmit tests' largest counts
    const host::CommandSet commands(host::installed_commands);
    const Trampolines trampolines;
    const PositionsNameDeclaredFunctions positions;
    for (const host::InstalledCommand& installed : host::installed_commands) {
        const host::Pattern pattern(installed.record->syntax);
        for (const bool longest : {false, true}) {
            for (const Edge edge : {Edge::lowest, Edge::highest}) {
                const std::string line = line_of(words_for(pattern, longest, edge));
                SCOPED_TRACE(std::string(installed.record->name) + ": " + line);
                reached = nullptr;
                host::Terminal terminal;
                console_of([&] { host::Shell(commands, terminal).run(line); });
                EXPECT_EQ(reached, installed.record);
                EXPECT_EQ(locks_held(), 0);
            }
        }
    }
}

// Every number that the syntax bounds, one past either end of its range, keeps the line from every handler.
TEST_F(CommandSweep, EveryRangeRefusesTheFirstNumberPastEitherEnd)
{
    const host::CommandSet commands(host::installed_commands);
    const Trampolines trampolines;
    for (const host::InstalledCommand& installed : host::installed_commands) {
        const host::Pattern pattern(installed.record->syntax);
        const std::vector<TypedWord> words = words_for(pattern, true, Edge::lowest);
        for (size_t at = 0; at < words.size(); ++at) {
            const host::Atom& atom = *words[at].atom;
            if (atom.kind != host::Atom::Kind::range) {
                continue;
            }
            std::vector<uint64_t> refused = {atom.highest + 1};
            if (atom.lowest > 0) {
                refused.push_back(atom.lowest - 1);
            }
            for (const uint64_t number : refused) {
                std::vector<TypedWord> line = words;
                line[at].text = std::to_string(number);
                SCOPED_TRACE(std::string(installed.record->name) + ": " + line_of(line));
                reached = nullptr;
                host::Terminal terminal;
                std::string error;
                console_of([&] { error = host::Shell(commands, terminal).run(line_of(line)); });
                EXPECT_EQ(reached, nullptr);
                EXPECT_THAT(error, Not(IsEmpty()));
            }
        }
    }
}

/// The installed commands that take no driver lock: they set or show only the library's flags and tunables, run
/// the vendor command line or reach the PHY over the host's MDIO. The anti-attack lengths and the VXLAN slot-port
/// and NNI nexthop switches are tunables too, but are written under the driver lock that their readers hold.
const std::set<std::string_view> kUnlockedCommands = {
    "cl_enter_ctc_cli_cmd",
    "cl_debug_cmd",
    "cl_debug_show_cmd",
    "cl_set_debug_rx_cmd",
    "cl_start_cpu_packet_print_cmd",
    "cl_set_pkt_limit_enable_cmd",
    "cl_phy54616_read_cmd",
    "cl_phy54616_write_cmd",
    "cl_switch_set_mac_limit_fake_cmd",
    "cl_set_mac_number_cmd",
    "cl_show_mac_depth_test_cmd",
    "cl_show_mpls_loop_info_cmd",
    "cl_slot_cardtype_show_cmd",
    "cl_show_cpu_iport_cmd",
};

/// Lines that reach feature code where the typed forms' words are refused before it.
const std::multimap<std::string_view, std::string> kReachingLines = {
    {"cl_set_cpu_rate_limit_cmd", "set cpu_rate_limit limit 400"},
    {"cl_switch_vlanif_capacity_cmd", "test vlanif add count 1 vlan 1 ipv4 10.0.0.1 ipv6 2001::1 mac 02c4d1ff8321"},
};

TEST_F(CommandSweep, EveryCommandThatReachesFeatureCodeMakesEverySdkCallUnderTheDriverLock)
{
    const host::CommandSet commands(host::installed_commands);
    for (const host::InstalledCommand& installed : host::installed_commands) {
        const std::string_view name = installed.record->name;
        const host::Pattern pattern(installed.record->syntax);
        std::vector<std::string> lines = {line_of(words_for(pattern, false, Edge::lowest)),
                                          line_of(words_for(pattern, true, Edge::lowest))};
        const auto [first, last] = kReachingLines.equal_range(name);
        for (auto reaching = first; reaching != last; ++reaching) {
            lines.push_back(reaching->second);
        }
        unsigned takes = 0;
        for (const std::string& line : lines) {
            SCOPED_TRACE(std::string(name) + ": " + line);
            std::vector<std::string> unlocked_calls;
            takes += takes_of(g_sdk_lock, [&] {
                unlocked_calls = calls_without(g_sdk_lock, [&] {
                    host::Terminal terminal;
                    console_of([&] { host::Shell(commands, terminal).run(line); });
                });
            });
            if (!kUnlockedCommands.contains(name)) {
                EXPECT_THAT(unlocked_calls, IsEmpty());
            }
        }
        EXPECT_EQ(takes > 0, !kUnlockedCommands.contains(name)) << name;
    }
}

TEST_F(CommandSweep, OddWordsNeitherCrashAHandlerNorLeaveALockHeld)
{
    const std::vector<std::vector<std::string>> odd_words = {
        {},
        std::vector<std::string>(1, ""),
        std::vector<std::string>(16, "x"),
        std::vector<std::string>(16, "-1"),
        std::vector<std::string>(16, "0x"),
        std::vector<std::string>(16, "4294967295"),
        std::vector<std::string>(16, "65536"),
        std::vector<std::string>(16, "02:c4:d1:ff:83:21"),
    };
    for (const host::InstalledCommand& installed : host::installed_commands) {
        for (const std::vector<std::string>& words : odd_words) {
            SCOPED_TRACE(std::string(installed.record->name) + " with " + std::to_string(words.size()) + " words");
            host::Terminal terminal;
            console_of([&] { host::call_handler(*installed.record, terminal, words); });
            EXPECT_EQ(locks_held(), 0);
        }
        host::Terminal terminal;
        console_of([&] { installed.record->handler(installed.record, &terminal, 0, nullptr); });
        EXPECT_EQ(locks_held(), 0);
    }
}

} // namespace
