// Speed goals. Each is one figure, usually a ratio of two timings taken in one process, with its upper limit.
#pragma once

#include "support/boot.h"

#include <benchmark/benchmark.h>
#include <functional>

/// Defining one adds a row to the table. `measure` runs in a process of its own and calls boot() itself.
struct Goal {
    Goal(const char* name, double limit, std::function<double()> measure);
};

/// Ends the measurement as failed when `status` is negative; else passes it on.
int must(int status);

/// How many times this process has called operator new.
size_t allocations();

double best_nanoseconds(const std::function<void(benchmark::State&)>& loop);

/// The time of one call of `operation`: the best of several runs.
template <typename Operation>
double nanoseconds(Operation operation)
{
    return best_nanoseconds([&](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state) {
            operation();
        }
    });
}

/// The cost of `operation` with a table filled to `full`, over its cost at a sixteenth of that.
/// `add(n)` adds entry n, counted from 0; `operation` leaves the table as it found it.
template <typename Add, typename Operation>
double growth(int full, Add add, Operation operation)
{
    int filled = 0;
    const auto cost_at = [&](int level) {
        while (filled < level) {
            add(filled++);
        }
        return nanoseconds(operation);
    };
    const double small = cost_at(full / 16);
    return cost_at(full) / small;
}
