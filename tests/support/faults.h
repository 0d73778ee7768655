// Operations run with each of their chip calls failing in turn, and the driver's own pools that the chip's
// snapshot does not show.
#pragma once

#include "chip/gate.h"
#include "chip/snapshot.h"
#include "support/allocation.h"

#include <functional>
#include <string>
#include <vector>

/// Runs `operation` with its first, then its second, ... failure planned by `plan(nth)`, and `after(nth, status)`
/// after each run in which `happened()` tells that the planned failure happened. Ends with the first run that
/// reaches no planned failure, and gives its status.
template <typename Plan, typename Happened, typename Operation, typename After>
int with_each_failing(Plan plan, Happened happened, Operation operation, After after)
{
    for (int nth = 1;; ++nth) {
        plan(nth);
        const int status = operation();
        if (!happened()) {
            return status;
        }
        after(nth, status);
    }
}

/// The same with the nth SDK call failing.
template <typename Operation, typename After>
int with_each_call_failing(Operation operation, After after)
{
    return with_each_failing([](int nth) { chip::fail_any(nth); }, [] { return !chip::cancel_failures(); }, operation,
                             after);
}

/// The same with the nth `new (std::nothrow)` giving null.
template <typename Operation, typename After>
int with_each_allocation_failing(Operation operation, After after)
{
    return with_each_failing(fail_allocation, allocation_failed, operation, after);
}

/// Each failing run of `add` fails and leaves the chip as it was; the run without a failure gives 0.
void expect_each_failure_undone(const std::string& name, const std::function<int()>& add);

/// The tables that differ from `before`, but for those named in `kept`.
std::vector<std::string> changed_but(const chip::Snapshot& before, const std::vector<const char*>& kept);

/// How many SCL entry ids are free. The free list is left in its order.
uint32_t free_scl_entry_ids();
