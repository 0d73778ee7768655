// The one gate that every call of the stand-in SDK passes: it locks, keeps the journal and injects failures.
#pragma once

#include <ctc/error.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace chip {

/// Holds the lock over all of the chip's state. Controls that run beside the driver's threads take it too.
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

/// Notes a call and gives the failure planned for it, or 0. Caller holds the Lock.
int admit(const char* function);

/// Runs the body of an SDK call. A planned failure takes its place: the code, or null where a pointer is due.
template <typename Body>
auto call(Body body, const char* function = __builtin_FUNCTION())
{
    const Lock lock;
    const int failure = admit(function);
    if constexpr (std::is_pointer_v<decltype(body())>) {
        return failure != 0 ? nullptr : body();
    } else {
        return failure != 0 ? failure : static_cast<int>(body());
    }
}

/// Makes the `nth` call of `function` from now on fail with `code`, once. Several plans can wait at a time.
void fail(std::string_view function, int code = CTC_E_HW_FAIL, int nth = 1);

/// Makes the `nth` call of any function from now on fail with `code`, once.
void fail_any(int nth, int code = CTC_E_HW_FAIL);

/// Makes the `nth` call of any function from now on fail with `code`, and every call after it until cancelled.
void fail_from(int nth, int code = CTC_E_HW_FAIL);

/// Drops every planned failure, and tells whether one of them had not happened yet.
bool cancel_failures();

/// Starts an empty journal of the calls made.
void start_journal();

/// The names of the functions called since start_journal, in order.
std::vector<std::string> journal();

/// Prints the name of every call from now on.
void trace_calls();

/// The locks that a thread holds, in the encoding of the probe that names them.
using HeldLocks = uint32_t;

/// From now on the journal notes with each call the locks that `probe` finds its thread holding.
void watch_locks(HeldLocks (*probe)());

/// A call of the journal, and the locks that its thread held (none when no probe watches).
struct JournalledCall {
    std::string function;
    HeldLocks held;
};

/// The calls made since start_journal, in order, with the locks held at each.
std::vector<JournalledCall> journal_with_locks();

} // namespace chip
