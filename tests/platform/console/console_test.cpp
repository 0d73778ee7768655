#include "support/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <termios.h>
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

/// Runs the console from the root directory with `input` on a pipe.
Outcome console(const std::string& options, const std::string& input)
{
    // Tests run side by side, each in its own process.
    static int runs = 0;
    const std::string name = "console." + std::to_string(getpid()) + "." + std::to_string(++runs);
    const std::filesystem::path directory = testing::TempDir();
    const auto in = directory / (name + ".in");
    const auto out = directory / (name + ".out");
    const auto errors = directory / (name + ".errors");
    std::ofstream(in) << input;
    const std::string command = "cd / && cat '" + in.string() + "' | " CONSOLE_EMULATOR " " CONSOLE_PATH " " + options +
                                " >'" + out.string() + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    Outcome outcome{
        .out = contents(out), .errors = contents(errors), .status = WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const auto& file : {in, out, errors}) {
        std::filesystem::remove(file);
    }
    return outcome;
}

constexpr std::string_view kPrompt = "oltswitch> ";

/// The console on a terminal of its own, typed at as an operator types: each line once the console has prompted
/// for it, and the end of input after the last. What the terminal shows, its echo of the typed lines included,
/// then depends on what the console prints alone, never on how fast either side runs.
class TypedConsole {
public:
    TypedConsole()
    {
        child_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        if (child_ == 0) {
            // The terminal passes on what the console writes as it is, its line ends too.
            termios settings{};
            tcgetattr(STDOUT_FILENO, &settings);
            settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
            if (tcsetattr(STDOUT_FILENO, TCSANOW, &settings) == 0 && chdir("/") == 0) {
                execl("/bin/sh", "sh", "-c", CONSOLE_EMULATOR " " CONSOLE_PATH, static_cast<char*>(nullptr));
            }
            _exit(kNotRun);
        }
    }

    TypedConsole(const TypedConsole&) = delete;
    TypedConsole& operator=(const TypedConsole&) = delete;

    ~TypedConsole()
    {
        if (terminal_ >= 0) {
            close(terminal_);
        }
    }

    /// Types `line` at the next prompt; false when the console ended before it prompted.
    bool type(std::string_view line)
    {
        if (!read_past(kPrompt)) {
            return false;
        }
        return write_all(std::string(line) + "\n");
    }

    /// Ends the input at the next prompt and waits for the console to end. Gives its exit status, or -1.
    int finish()
    {
        constexpr char kEndOfInput = '\x04';
        if (read_past(kPrompt)) {
            write_all(std::string(1, kEndOfInput));
        }
        while (read_more()) {
        }
        int status = 0;
        if (child_ <= 0 || waitpid(child_, &status, 0) != child_) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& shown() const { return shown_; }

private:
    static constexpr int kNotRun = 127;

    /// Reads until `text` appears after what was read past before; false at the end of the console's output.
    bool read_past(std::string_view text)
    {
        size_t at = shown_.find(text, seen_);
        while (at == std::string::npos) {
            if (!read_more()) {
                return false;
            }
            at = shown_.find(text, seen_);
        }
        seen_ = at + text.size();
        return true;
    }

    /// Waits for what the console prints next; false once it has closed the terminal.
    bool read_more()
    {
        char buffer[4096];
        ssize_t got = 0;
        do {
            got = read(terminal_, buffer, sizeof buffer);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            return false;
        }
        shown_.append(buffer, static_cast<size_t>(got));
        return true;
    }

    bool write_all(std::string_view text) const
    {
        while (!text.empty()) {
            const ssize_t put = write(terminal_, text.data(), text.size());
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                return false;
            }
            text.remove_prefix(static_cast<size_t>(put));
        }
        return true;
    }

    int terminal_ = -1;
    pid_t child_ = -1;
    std::string shown_;
    size_t seen_ = 0;
};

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
    TypedConsole typed;
    ASSERT_TRUE(typed.type("show debgu")) << typed.shown();
    ASSERT_TRUE(typed.type("show debug")) << typed.shown();
    EXPECT_EQ(typed.finish(), 0) << typed.shown();
    EXPECT_THAT(typed.shown(), testing::EndsWith("switch init done\r\noltswitch> show debgu\n"
                                                 "% no command matches \"show debgu\"\n"
                                                 "oltswitch> show debug\nerror sdkerror \r\n\r\noltswitch> \n"));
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
