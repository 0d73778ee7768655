/*
 * Answers questions about locks by running an action and then reading the mutex counters or the
 * journal of SDK calls.
 */
#include "support/locks.h"

#include "chip/gate.h"
#include "chip/sal.h"
#include "host/mutexes.h"

int locks_held()
{
    return host::mutexes_held() + chip::mutexes_held();
}

std::vector<LockedCall> calls_under(const HostMutex& mutex, const std::function<void()>& action)
{
    chip::watch_locks(host::mutexes_held_by_caller);
    chip::start_journal();
    action();
    std::vector<LockedCall> calls;
    for (const chip::JournalledCall& call : chip::journal_with_locks()) {
        // The mask has one bit for each mutex handle: handle 3 is tested with 1U << 3, which is 8.
        calls.push_back({call.function, (call.held & (1U << mutex.handle())) != 0});
    }
    return calls;
}

std::vector<std::string> calls_without(const HostMutex& mutex, const std::function<void()>& action)
{
    std::vector<std::string> unheld;
    for (const LockedCall& call : calls_under(mutex, action)) {
        if (!call.held) {
            unheld.push_back(call.function);
        }
    }
    return unheld;
}

unsigned takes_of(const HostMutex& mutex, const std::function<void()>& action)
{
    // The counter runs on across actions, so only the difference belongs to this one.
    const unsigned before = host::mutex_takes(mutex.handle());
    action();
    return host::mutex_takes(mutex.handle()) - before;
}
