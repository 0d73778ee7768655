// Measures every goal, or those whose name contains the first argument, and prints the table.
#include "goal.h"

#include "support/child.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

struct Row {
    const char* name;
    double limit;
    std::function<double()> measure;
};

// Goals in other source files register while static objects are being built, in an order that is
// not fixed between files; a vector inside the function exists from the first call on.
std::vector<Row>& rows()
{
    static std::vector<Row> all;
    return all;
}

// Initialised at compile time, so operator new can count before static constructors run.
std::atomic<size_t> s_allocations{0};

class BestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repetitions also yield aggregate runs such as the standard deviation, whose small
            // figure would win the minimum.
            if (run.run_type == Run::RT_Iteration) {
                nanoseconds = std::min(nanoseconds, run.GetAdjustedRealTime());
            }
        }
    }

    double nanoseconds = INFINITY;
};

/// The driver starts once in a process, so each row gets its own. Not a number when the measurement fails.
double measure_apart(const Row& row)
{
    const ChildResult result = in_child([&] {
        double figure = NAN;
        // What the measurement prints must not mix with the table, which the parent writes.
        if (std::freopen("/dev/null", "w", stdout) != nullptr) {
            figure = row.measure();
        }
        // The figure travels as its raw bytes, which works because both processes are the same
        // program.
        return std::string(reinterpret_cast<const char*>(&figure), sizeof figure);
    });
    double figure = NAN;
    if (result.exited_cleanly && result.text.size() == sizeof figure) {
        std::memcpy(&figure, result.text.data(), sizeof figure);
    }
    return figure;
}

} // namespace

[[gnu::noinline]] void* operator new(size_t size)
{
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept
{
    std::free(memory);
}

size_t allocations()
{
    return s_allocations;
}

Goal::Goal(const char* name, double limit, std::function<double()> measure)
{
    rows().push_back({name, limit, std::move(measure)});
}

int must(int status)
{
    if (status < 0) {
        std::fprintf(stderr, "an operation failed with %d\n", status);
        // Leaves at once, without destructors or exit handlers, and with a status that marks the
        // measurement as failed.
        _exit(EXIT_FAILURE);
    }
    return status;
}

double best_nanoseconds(const std::function<void(benchmark::State&)>& loop)
{
    constexpr double kSecondsPerRun = 0.03;
    constexpr int kRuns = 9;
    // nanoseconds() can run several times in one process; an earlier loop left registered would
    // run again and hold references to objects already gone.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("operation", loop)->MinTime(kSecondsPerRun)->Repetitions(kRuns);
    BestRun best;
    benchmark::RunSpecifiedBenchmarks(&best);
    return best.nanoseconds;
}

int main(int argc, char** argv)
{
    // An empty text is found in every name, so without an argument every goal runs.
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    bool all_met = true;
    std::printf("%-72s %9s %9s\n", "goal", "measured", "at most");
    for (const Row& row : rows()) {
        if (std::string_view(row.name).find(wanted) != std::string_view::npos) {
            const double figure = measure_apart(row);
            // Any such comparison with NaN is false, so a failed measurement counts as missed.
            const bool met = figure <= row.limit;
            std::printf("%-72s %9.2f %9.2f%s\n", row.name, figure, row.limit, met ? "" : "  MISSED");
            all_met = all_met && met;
        }
    }
    return all_met ? EXIT_SUCCESS : EXIT_FAILURE;
}
