#include "support/paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Outcome {
    std::string out;
    std::string errors;
    int status;
};

std::string contents(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

enum class Input : uint8_t { pipe, terminal };

/// Runs the console from the root directory with `input` on a pipe, or on a terminal that `script` makes.
Outcome console(const std::string& options, const std::string& input, Input from = Input::pipe)
{
    // Tests run side by side, each in its own process.
    static int runs = 0;
    const std::string name = "console." + std::to_string(getpid()) + "." + std::to_string(++runs);
    const std::filesystem::path directory = testing::TempDir();
    const auto in = directory / (name + ".in");
    const auto out = directory / (name + ".out");
    const auto errors = directory / (name + ".errors");
    std::ofstream(in) << input;
    const std::string program = CONSOLE_EMULATOR " " CONSOLE_PATH " " + options;
    const std::string command = "cd / && cat '" + in.string() + "' | " +
                                (from == Input::pipe ? program : "script -qec '" + program + "' /dev/null") + " >'" +
                                out.string() + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    Outcome outcome{
        .out = contents(out), .errors = contents(errors), .status = WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const auto& file : {in, out, errors}) {
        std::filesystem::remove(file);
    }
    return outcome;
}

TEST(Console, RunsCommandsFromAPipeInAnyDirectory)
{
    const Outcome run =
        console("", "# the mask at start\nshow debug\n\n  set debug fp on  # and one more\nshow debug\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.out, HasSubstr("switch init done\r\nerror sdkerror \r\n\r\n\r\nerror fp sdkerror \r\n\r\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("oltswitch>")));
    EXPECT_THAT(run.errors, IsEmpty());
}

TEST(Console, ListsCommandsAndFailsAtTheEndForLinesThatRunNothing)
{
    const Outcome run = console("", "show ?\nshow debgu\nshow\nset pkt-print rx enable\nfrob ?\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr("show debug\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("set debug")));
    EXPECT_EQ(run.errors, "oltswitch-console: line 2: no command matches \"show debgu\"\n"
                          "oltswitch-console: line 3: incomplete command \"show\"; \"show ?\" lists how it goes on\n"
                          "oltswitch-console: line 5: no command begins with \"frob\"\n");
}

TEST(Console, PromptsOnATerminalAndGoesOnPastErrors)
{
    const Outcome run = console("", "show debgu\nshow debug\n", Input::terminal);
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("oltswitch> % no command matches \"show debgu\"\r\noltswitch> error sdkerror "));
}

TEST(Console, TakesTheCardFromItsOptions)
{
    const struct {
        const char* options;
        int status;
        const char* errors;
    } cases[] = {
        {"--device-type 17 --chip=2 --standby", 0, ""},
        {"--device-type 16", 2, "oltswitch-console: --device-type cannot be \"16\""},
        {"--chip", 2, "oltswitch-console: --chip needs a value"},
        {"--trace=yes", 2, "oltswitch-console: --trace takes no value"},
        {"--verbose", 2, "oltswitch-console: unknown option \"--verbose\""},
        {"--profiles /nonexistent", 3,
         "oltswitch-console: the driver did not start: cannot enter the profile directory /nonexistent"},
    };
    for (const auto& c : cases) {
        const Outcome run = console(c.options, "show debug\n");
        EXPECT_EQ(run.status, c.status) << c.options;
        EXPECT_THAT(run.errors, testing::StartsWith(c.errors)) << c.options;
    }

    EXPECT_THAT(console("--trace", "").out, HasSubstr("[sdk] "));
    EXPECT_THAT(console("", "").out, Not(HasSubstr("[sdk] ")));
    EXPECT_THAT(console("--help", "").out, HasSubstr("--device-type 15|17|18"));
}

// The example of the README, a session on a terminal: "oltswitch> " and a typed line, then what the console printed
// for it, its line ends written plainly. From a pipe the console prints the same, without prompts.
TEST(Console, ReplaysTheVlanServiceExample)
{
    constexpr std::string_view kPrompt = "oltswitch> ";
    std::istringstream session(contents(source_path("examples/vlan-service.txt")));
    std::string typed;
    std::string printed;
    for (std::string line; std::getline(session, line);) {
        if (line.starts_with(kPrompt)) {
            typed += line.substr(kPrompt.size()) + "\n";
        } else {
            printed += line + "\n";
        }
    }
    ASSERT_THAT(typed, HasSubstr("set volt-port-vlan"));

    Outcome run = console("", typed);
    EXPECT_EQ(run.status, 0) << run.errors;
    std::erase(run.out, '\r');
    EXPECT_EQ(run.out, printed);
}

} // namespace
