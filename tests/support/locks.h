// What the calling thread holds, and which of the driver's locks each SDK call is made under.
#pragma once

#include "base/lock.h"

#include <functional>
#include <string>
#include <vector>

/// How many mutexes, the host's and the SDK's, the calling thread holds.
int locks_held();

/// An SDK call, and whether its thread held the mutex asked about.
struct LockedCall {
    std::string function;
    bool held;
};

/// The SDK calls that `action` makes, in order, each with whether its thread held `mutex`.
std::vector<LockedCall> calls_under(const HostMutex& mutex, const std::function<void()>& action);

/// The SDK calls that `action` makes without holding `mutex`, in order.
std::vector<std::string> calls_without(const HostMutex& mutex, const std::function<void()>& action);

/// How often `action` takes `mutex`.
unsigned takes_of(const HostMutex& mutex, const std::function<void()>& action);
