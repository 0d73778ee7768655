// Process-wide state that is never destroyed: tasks and callbacks keep running while the process exits.
#pragma once

#include <cstddef>
#include <new>

/// Holds a `T` whose destructor never runs: `Forever<std::map<Fid, Owner>> s_owners;`. Constructing a `T` must not
/// allocate, since it happens while the library is loaded, where a failure could not be reported.
template <typename T>
class Forever {
public:
    Forever() { new (storage_) T(); }
    Forever(const Forever&) = delete;
    Forever& operator=(const Forever&) = delete;

    T& operator*() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return &**this; }

private:
    alignas(T) std::byte storage_[sizeof(T)];
};
