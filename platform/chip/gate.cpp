/*
 * Holds the lock, the call journal, the trace switch and the planned failures that SDK calls pass
 * through. admit records a call and gives its planned code or CTC_E_NONE; it takes no lock itself,
 * so its caller must hold one.
 */
#include "chip/gate.h"

#include "common/failure_plans.h"

#include <cstdio>
#include <mutex>

namespace chip {
namespace {

struct GateState {
    std::mutex mutex;
    FailurePlans plans;
    // Holds the pointers given to admit, so those names must outlive the journal.
    std::vector<const char*> journal;
    std::vector<HeldLocks> journal_locks; ///< beside `journal`, call by call
    HeldLocks (*lock_probe)() = nullptr;
    bool journal_on = false;
    bool tracing = false;
};

// Never destroyed: tasks call the SDK until the process ends.
GateState& s_gate = *new GateState;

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
        // The probe runs under the gate's mutex and must not take Lock. Without a probe a 0 is
        // stored, which keeps both vectors the same length for journal_with_locks.
        s_gate.journal_locks.push_back(s_gate.lock_probe != nullptr ? s_gate.lock_probe() : 0);
    }
    if (s_gate.tracing) {
        std::printf("[sdk] %s\n", function);
    }
    // Plans are consulted after the journal, so a call that is made to fail is still recorded.
    return s_gate.plans.empty() ? CTC_E_NONE : s_gate.plans.due(function);
}

void fail(std::string_view function, int code, int nth)
{
    const Lock lock;
    s_gate.plans.add(function, nth, code);
}

void fail_any(int nth, int code)
{
    // No Lock here, because fail takes it. The arguments change places: fail wants the code before
    // the count.
    fail({}, code, nth);
}

void fail_from(int nth, int code)
{
    const Lock lock;
    s_gate.plans.add({}, nth, code, true);
}

bool cancel_failures()
{
    const Lock lock;
    return s_gate.plans.cancel();
}

void start_journal()
{
    const Lock lock;
    s_gate.journal.clear();
    s_gate.journal_locks.clear();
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

void watch_locks(HeldLocks (*probe)())
{
    const Lock lock;
    s_gate.lock_probe = probe;
}

std::vector<JournalledCall> journal_with_locks()
{
    const Lock lock;
    std::vector<JournalledCall> calls;
    for (size_t i = 0; i < s_gate.journal.size(); ++i) {
        calls.push_back({s_gate.journal[i], s_gate.journal_locks[i]});
    }
    return calls;
}

} // namespace chip
