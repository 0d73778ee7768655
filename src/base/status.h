// Statuses: their texts, passing a failure up, and turning a lack of memory into one.
#pragma once

#include <oltswitch/status.h>

#include <new>

/// Returns from the enclosing function with the status of `call` when it is negative.
#define TRY(call)                                                                                                      \
    do {                                                                                                               \
        if (const int tried_status = (call); tried_status < 0) {                                                       \
            return tried_status;                                                                                       \
        }                                                                                                              \
    } while (false)

/// The text of one of the driver's own statuses; "Unknown error" for any other value.
const char* status_text(int status);

/// Runs `operation` and gives its status, or SWITCH_E_MEMORY when it runs out of memory. Every road into the
/// library that can allocate goes through this, so that no exception reaches the host or the SDK.
template <typename Operation>
int without_exceptions(Operation&& operation) noexcept
{
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return SWITCH_E_MEMORY;
    }
}

/// Remembers the first failure of steps that all have to run.
class FirstFailure {
public:
    void note(int status)
    {
        if (status < 0 && status_ == SWITCH_E_NONE) {
            status_ = status;
        }
    }

    int status() const { return status_; }

private:
    int status_ = SWITCH_E_NONE;
};
