#include "support/allocation.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace {

std::atomic<int> s_until_failure{0}; ///< allocations left before the one that fails; 0 when none is planned
std::atomic<bool> s_failed{false};

/// Whether this allocation is the planned failure, counting it down.
bool fails_now()
{
    int left = s_until_failure.load();
    while (left > 0 && !s_until_failure.compare_exchange_weak(left, left - 1)) {
    }
    return left == 1;
}

/// The planned failure, or the memory of `allocate`, the ordinary form.
template <typename Allocate>
void* allocate_unless_planned(std::size_t size, Allocate allocate) noexcept
{
    if (fails_now()) {
        s_failed = true;
        return nullptr;
    }
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void fail_allocation(int nth)
{
    s_failed = false;
    s_until_failure = nth;
}

void fail_next_allocation()
{
    fail_allocation(1);
}

bool allocation_failed()
{
    s_until_failure = 0;
    return s_failed.exchange(false);
}

// The replaceable forms that may fail. They take their memory from the ordinary form, so that every delete matches
// its allocation, also under a sanitizer.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate_unless_planned(size, [](std::size_t bytes) { return ::operator new(bytes); });
}

void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocate_unless_planned(size, [](std::size_t bytes) { return ::operator new[](bytes); });
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept
{
    ::operator delete(memory);
}

void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept
{
    ::operator delete[](memory);
}
