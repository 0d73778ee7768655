/*
 * Hands out mutexes from a fixed array, with the index as the handle, and passes takes and gives
 * on to CheckedMutex with the caller's file and line. The host functions below count takes and
 * report what the calling thread holds. Created mutexes are never returned to the array.
 */
#include "host/mutexes.h"

#include "common/checked_mutex.h"

#include <host/os.h>

#include <algorithm>
#include <array>

namespace {

constexpr int kRefused = -1;

/// By handle; 0 is no mutex. A creation past the room fails.
constexpr size_t kHandleRoom = 32;
auto& s_mutexes = *new std::array<CheckedMutex, kHandleRoom>;
static_assert(kHandleRoom <= 32, "each handle has its bit in a word of held mutexes");
std::atomic<uint32_t> s_created{0};
std::atomic<int> s_creations_to_failure{0};

bool exists(uint32_t handle)
{
    return handle != 0 && handle < s_mutexes.size();
}

} // namespace

uint32_t vor_semMCreateEx(int /*options*/, const char* /*file*/, int /*line*/)
{
    // The counter drops on each creation and fails the one that brings it to 0: set to 2, it lets
    // one pass and fails the second. Starting from 0 it goes straight to -1. A failure uses up no
    // handle.
    if (--s_creations_to_failure == 0) {
        return 0;
    }
    // Counting up first makes 1 the first handle, so slots 1 to 31 can be given out and the 32nd
    // creation yields 0.
    const uint32_t handle = ++s_created;
    return exists(handle) ? handle : 0;
}

int vor_semTakeEx(uint32_t mutex, int /*timeout*/, const char* file, int line)
{
    if (!exists(mutex)) {
        return kRefused;
    }
    s_mutexes[mutex].take(file, line);
    return 0;
}

int vor_semGiveEx(uint32_t mutex, const char* file, int line)
{
    if (!exists(mutex)) {
        return kRefused;
    }
    s_mutexes[mutex].give(file, line);
    return 0;
}

namespace host {

void fail_mutex_creation(int nth)
{
    s_creations_to_failure = nth;
}

unsigned mutex_takes(uint32_t handle)
{
    return s_mutexes.at(handle).takes();
}

unsigned mutex_takes()
{
    unsigned takes = 0;
    for (const CheckedMutex& mutex : s_mutexes) {
        takes += mutex.takes();
    }
    return takes;
}

int mutexes_held()
{
    return static_cast<int>(std::ranges::count_if(s_mutexes, &CheckedMutex::held_by_caller));
}

uint32_t mutexes_held_by_caller()
{
    uint32_t held = 0;
    for (uint32_t handle = 0; handle < s_mutexes.size(); ++handle) {
        // Handle 3 contributes 1 << 3 = 8.
        held |= s_mutexes[handle].held_by_caller() ? 1U << handle : 0;
    }
    return held;
}

} // namespace host
