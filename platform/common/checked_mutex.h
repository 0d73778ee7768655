// The mutex behind the stand-ins of the host and of the chip SDK. It aborts on misuse instead of hanging.
#pragma once

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Wraps std::mutex and remembers the owning thread, because locking a std::mutex twice from one
// thread, or unlocking one that is not held, is undefined.
class CheckedMutex {
public:
    void take(const char* file, int line)
    {
        if (held_by_caller()) {
            misuse("taken twice by one thread", file, line);
        }
        mutex_.lock();
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        // A separate load and store lose no count, since only the holder of the mutex writes here.
        takes_.store(takes() + 1, std::memory_order_relaxed);
    }

    void give(const char* file, int line)
    {
        if (!held_by_caller()) {
            misuse("given by a thread that does not hold it", file, line);
        }
        // Cleared before the unlock; afterwards it could wipe out the id that the next holder has
        // just stored.
        owner_.store({}, std::memory_order_relaxed);
        mutex_.unlock();
    }

    // Relaxed order suffices: a thread's own id is stored and cleared only by that thread.
    bool held_by_caller() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }
    unsigned takes() const { return takes_.load(std::memory_order_relaxed); }

private:
    [[noreturn]] static void misuse(const char* what, const char* file, int line)
    {
        std::fprintf(stderr, "%s:%d: mutex %s\n", file, line, what);
        std::abort();
    }

    std::mutex mutex_;
    std::atomic<std::thread::id> owner_{std::thread::id{}};
    std::atomic<unsigned> takes_{0};
};
