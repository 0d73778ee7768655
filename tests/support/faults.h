// Operations run with each of their chip calls or allocations failing in turn, and the driver's own pools that the
// chip's snapshot does not show.
#pragma once

#include "chip/gate.h"
#include "chip/snapshot.h"
#include "support/allocation.h"

#include <functional>
#include <string>
#include <vector>

/// How a sweep fails an operation: its nth SDK call alone, or that call and every later one until cancelled, with
/// one code; or its nth `new (std::nothrow)`.
struct Faults {
    enum class Kind : uint8_t { nth_call, from_nth_call, nth_allocation };

    const char* name;
    Kind kind;
    int code = CTC_E_HW_FAIL; ///< what a failed call gives

    bool lasting() const { return kind == Kind::from_nth_call; }

    void plan(int nth) const
    {
        switch (kind) {
        case Kind::nth_call:
            return chip::fail_any(nth, code);
        case Kind::from_nth_call:
            return chip::fail_from(nth, code);
        case Kind::nth_allocation:
            return fail_allocation(nth);
        }
    }

    /// Whether the planned failure happened. What is still planned is dropped.
    bool happened() const { return kind == Kind::nth_allocation ? allocation_failed() : !chip::cancel_failures(); }
};

inline constexpr Faults kNthCallFails = {.name = "NthCall", .kind = Faults::Kind::nth_call};

/// Runs `operation` with its first, then its second, ... call or allocation failing as `faults` plans, and
/// `after(nth, status)` after each run in which the planned failure happened, with the failures cancelled. Ends
/// with the first run that reaches no planned failure, and gives its status.
template <typename Operation, typename After>
int with_each_failing(Operation operation, After after, const Faults& faults = kNthCallFails)
{
    for (int nth = 1;; ++nth) {
        faults.plan(nth);
        const int status = operation();
        if (!faults.happened()) {
            return status;
        }
        after(nth, status);
    }
}

/// Each failing run of `add` fails and leaves the chip as it was; the run without a failure gives 0.
void expect_each_failure_undone(const std::string& name, const std::function<int()>& add);

/// The tables that differ from `before`, but for those named in `kept`.
std::vector<std::string> changed_but(const chip::Snapshot& before, const std::vector<const char*>& kept);

/// How many SCL entry ids are free. The free list is left in its order.
uint32_t free_scl_entry_ids();
