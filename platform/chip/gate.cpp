#include "chip/gate.h"

#include <cstdio>
#include <mutex>

namespace chip {
namespace {

struct PlannedFailure {
    std::string function; ///< empty for any
    int calls_left;
    int code;
};

struct GateState {
    std::mutex mutex;
    std::vector<PlannedFailure> plans;
    std::vector<const char*> journal;
    bool journal_on = false;
    bool tracing = false;
};

// Never destroyed: tasks call the SDK until the process ends.
GateState& s_gate = *new GateState;

int due_failure(std::string_view function)
{
    int code = CTC_E_NONE;
    for (PlannedFailure& plan : s_gate.plans) {
        if ((plan.function.empty() || plan.function == function) && --plan.calls_left == 0) {
            code = plan.code;
        }
    }
    std::erase_if(s_gate.plans, [](const PlannedFailure& plan) { return plan.calls_left == 0; });
    return code;
}

} // namespace

Lock::Lock()
{
    s_gate.mutex.lock();
}

Lock::~Lock()
{
    s_gate.mutex.unlock();
}

int admit(const char* function)
{
    if (s_gate.journal_on) {
        s_gate.journal.push_back(function);
    }
    if (s_gate.tracing) {
        std::printf("[sdk] %s\n", function);
    }
    return s_gate.plans.empty() ? CTC_E_NONE : due_failure(function);
}

void fail(std::string_view function, int code, int nth)
{
    const Lock lock;
    s_gate.plans.push_back({.function = std::string(function), .calls_left = nth, .code = code});
}

void fail_any(int nth, int code)
{
    fail({}, code, nth);
}

bool cancel_failures()
{
    const Lock lock;
    const bool waiting = !s_gate.plans.empty();
    s_gate.plans.clear();
    return waiting;
}

void start_journal()
{
    const Lock lock;
    s_gate.journal.clear();
    s_gate.journal_on = true;
}

std::vector<std::string> journal()
{
    const Lock lock;
    return {s_gate.journal.begin(), s_gate.journal.end()};
}

void trace_calls()
{
    const Lock lock;
    s_gate.tracing = true;
}

} // namespace chip
