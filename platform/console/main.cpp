// oltswitch-console: the host's stand-in on a development machine. It tells the driver about the chassis, starts
// it from the profile files, and runs the commands that it reads.
#include "chip/gate.h"
#include "chip/sal.h"
#include "driver.h"
#include "host/chassis.h"
#include "host/shell.h"
#include "options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kCommandFailed = 1;
constexpr int kBadOptions = 2;
constexpr int kNotStarted = 3;

constexpr const char* kProgram = "oltswitch-console";
constexpr const char* kPrompt = "oltswitch> ";

/// Thrown when the driver cannot be started; the text says why.
class NotStarted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void describe_card(const console::Options& options)
{
    host::chassis.device_type = options.device_type;
    host::chassis.chip = options.chip;
    host::is_master = !options.standby;
    chip::run_tasks_freely();
    if (options.trace) {
        chip::trace_calls();
    }
}

/// Starts the driver in the profile directory, which the SDK reads from the working directory.
void start_driver(const console::Options& options)
{
    if (chdir(options.profiles.c_str()) != 0) {
        throw NotStarted("cannot enter the profile directory " + options.profiles + ": " + std::strerror(errno));
    }
    const console::Driver driver = console::load_driver();
    if (const int status = driver.switch_init(); status != 0) {
        throw NotStarted("switch_init returned " + std::to_string(status));
    }
    if (const int status = driver.switch_cmd_init(); status != 0) {
        throw NotStarted("switch_cmd_init returned " + std::to_string(status));
    }
}

/// Runs every line of standard input. Gives the number of lines that went wrong.
int read_commands(const host::CommandSet& commands, bool interactive)
{
    host::Terminal terminal;
    terminal.stream = stdout;
    terminal.is_console = 1;
    host::Shell shell(commands, terminal);

    int failures = 0;
    std::string line;
    for (int number = 1;; ++number) {
        if (interactive) {
            std::fputs(kPrompt, stdout);
        }
        std::fflush(stdout);
        if (!std::getline(std::cin, line)) {
            break;
        }
        if (const std::string error = shell.run(line); !error.empty()) {
            std::fflush(stdout);
            if (interactive) {
                std::fprintf(stderr, "%% %s\n", error.c_str());
            } else {
                std::fprintf(stderr, "%s: line %d: %s\n", kProgram, number, error.c_str());
            }
            ++failures;
        }
    }
    if (interactive) {
        std::fputs("\n", stdout);
    }
    return failures;
}

} // namespace

int main(int argc, char** argv)
{
    console::Options options;
    try {
        options = console::parse_options({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s: %s; \"%s --help\" tells more\n", kProgram, error.what(), kProgram);
        return kBadOptions;
    }
    if (options.help) {
        std::fputs(console::kUsage, stdout);
        return 0;
    }

    describe_card(options);
    try {
        start_driver(options);
        const host::CommandSet commands(host::installed_commands);
        const bool interactive = isatty(STDIN_FILENO) == 1;
        const int failures = read_commands(commands, interactive);
        return failures == 0 || interactive ? 0 : kCommandFailed;
    } catch (const std::runtime_error& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: the driver did not start: %s\n", kProgram, error.what());
        return kNotStarted;
    } catch (const host::SyntaxError& error) {
        std::fprintf(stderr, "%s: the driver's commands cannot be read: %s\n", kProgram, error.what());
        return kNotStarted;
    }
}
