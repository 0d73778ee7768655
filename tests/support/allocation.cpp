#include "support/allocation.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace {

std::atomic<bool> s_fail_next{false};
std::atomic<bool> s_failed{false};

} // namespace

void fail_next_allocation()
{
    s_failed = false;
    s_fail_next = true;
}

bool allocation_failed()
{
    s_fail_next = false;
    return s_failed.exchange(false);
}

// The replaceable forms that may fail. They take their memory from the ordinary form, so that every delete matches
// its allocation, also under a sanitizer.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    if (s_fail_next.exchange(false)) {
        s_failed = true;
        return nullptr;
    }
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept
{
    ::operator delete(memory);
}
