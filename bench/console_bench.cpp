// The console as an operator starts it: on the checkout's profiles, with nothing to read.
#include "goal.h"

#include <oltswitch/status.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kKibPerMib = 1024;
constexpr int kRuns = 20;

/// Runs `program` to its end, its standard input at its end and its output dropped, and gives what it used. A
/// program that cannot start or that fails ends the measurement.
rusage run(const char* program, std::vector<const char*> arguments = {})
{
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    arguments.insert(arguments.begin(), program);
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int refusal =
        posix_spawn(&child, program, &streams, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&streams);
    must(-refusal);

    int status = 0;
    rusage usage{};
    must(wait4(child, &status, 0, &usage) == child ? 0 : -errno);
    must(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : SWITCH_E_FAIL);
    return usage;
}

rusage run_console()
{
    return run(CONSOLE_PATH, {"--profiles", PROFILES});
}

/// How long a whole run of `program` takes at best.
class BestRun {
public:
    explicit BestRun(std::function<void()> program) : program_(std::move(program)) {}

    void time()
    {
        const auto start = std::chrono::steady_clock::now();
        program_();
        best_ = std::min(best_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    double seconds() const { return best_; }

private:
    std::function<void()> program_;
    double best_ = INFINITY;
};

// Each run is timed alone, the two programs taking turns, so that both meet the same load; a batch's mean would
// carry the slowest runs of a loaded machine.
const Goal kStart("console start-up and exit over an empty C++ program", 10, [] {
    BestRun empty([] { run(EMPTY_PROGRAM_PATH); });
    BestRun console([] { run_console(); });
    for (int round = 0; round < kRuns; ++round) {
        empty.time();
        console.time();
    }
    return console.seconds() / empty.seconds();
});

// The console reads nothing, so its peak is that of its start-up.
const Goal kMemory("console peak resident memory after start-up, MiB", 16,
                   [] { return static_cast<double>(run_console().ru_maxrss) / kKibPerMib; });

} // namespace
