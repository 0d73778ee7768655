// Operations run with each of their chip calls failing in turn, and the driver's own pools that the chip's
// snapshot does not show.
#pragma once

#include "chip/gate.h"
#include "chip/snapshot.h"

#include <functional>
#include <string>
#include <vector>

/// How a sweep fails the calls of an operation: the nth alone, or the nth and every later one until cancelled, with
/// one code.
struct CallFaults {
    const char* name;
    bool lasting;
    int code;

    void plan(int nth) const { lasting ? chip::fail_from(nth, code) : chip::fail_any(nth, code); }
};

inline constexpr CallFaults kNthCallFails = {.name = "NthCall", .lasting = false, .code = CTC_E_HW_FAIL};

/// Runs `operation` with its first, then its second, ... SDK call failing as `faults` plans, and `after(nth, status)`
/// after each run in which the planned failure happened, with the failures cancelled. Ends with the first run that
/// reaches no planned failure, and gives its status.
template <typename Operation, typename After>
int with_each_call_failing(Operation operation, After after, const CallFaults& faults = kNthCallFails)
{
    for (int nth = 1;; ++nth) {
        faults.plan(nth);
        const int status = operation();
        if (chip::cancel_failures()) {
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
