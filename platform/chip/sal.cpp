/*
 * Gives the SDK its mutexes, tasks, sleep and memory, in a form that a test can watch and steer. A
 * created task stays idle until step_task starts its thread, and from then on the test and the
 * task alternate, with ctc_sal_task_sleep as the point where the task hands control back. After
 * run_tasks_freely, new tasks get an ordinary detached thread and really sleep. The lists of
 * mutexes and tasks are shared, and a task's own mutex guards its turns.
 */
#include "chip/sal.h"

#include "chip/gate.h"
#include "chip/table.h"
#include "common/checked_mutex.h"

#include <ctc/sal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <list>
#include <stdexcept>
#include <utility>

struct ctc_sal_mutex_t : CheckedMutex {};

/// A thread that either runs freely or takes turns with the test that steps it.
struct ctc_sal_task_t {
    ctc_sal_task_t(const char* name, void (*body)(void*), void* argument)
        : name_(name), body_(body), argument_(argument)
    {
    }

    const std::string& name() const { return name_; }

    void run_freely() { std::thread(body_, argument_).detach(); }

    // Hands the turn to the task and blocks until the task gives it back by sleeping, so the body
    // must reach ctc_sal_task_sleep for this to return. The thread is started on the first call
    // only.
    uint32_t step()
    {
        std::unique_lock lock(mutex_);
        running_ = true;
        if (!std::exchange(started_, true)) {
            std::thread([this] {
                // Set in the new thread itself, because the pointer is thread-local; this is how
                // ctc_sal_task_sleep finds the task to pause.
                stepped = this;
                body_(argument_);
            }).detach();
        }
        turn_.notify_all();
        // Waiting releases the mutex, which lets the task take it in wait_for_step. Both sides
        // share one condition variable, so each waits on its own state of running_.
        turn_.wait(lock, [this] { return !running_; });
        return sleep_asked_;
    }

    void wait_for_step(uint32_t milliseconds)
    {
        std::unique_lock lock(mutex_);
        // The request is stored before running_ is cleared, so that the step that wakes up returns
        // this sleep's value: a sleep of 100 makes step() give 100, with no real delay.
        sleep_asked_ = milliseconds;
        running_ = false;
        turn_.notify_all();
        turn_.wait(lock, [this] { return running_; });
    }

    /// The task of the calling thread, when it is a stepped one.
    static inline thread_local ctc_sal_task_t* stepped = nullptr;

private:
    std::string name_;
    void (*body_)(void*);
    void* argument_;
    std::mutex mutex_;
    std::condition_variable turn_;
    bool started_ = false;
    bool running_ = false;
    uint32_t sleep_asked_ = 0;
};

namespace {

// A list keeps its elements in place as it grows, so the pointers handed to the SDK stay valid.
// The lists are never destroyed, since detached threads may outlive main's statics.
auto& s_mutexes = *new std::list<ctc_sal_mutex_t>;
auto& s_tasks = *new std::list<ctc_sal_task_t>;
auto& s_memory_blocks = chip::setting<int>("memory blocks");
bool s_tasks_run_freely = false;

ctc_sal_task_t& task_named(const std::string& name)
{
    // The lock covers the search only. step_task waits after it is released, so that the task's
    // thread can take it meanwhile, as mem_mgr_free does.
    const chip::Lock lock;
    const auto task = std::ranges::find(s_tasks, name, &ctc_sal_task_t::name);
    if (task == s_tasks.end()) {
        throw std::out_of_range("no task " + name);
    }
    return *task;
}

} // namespace

int ctc_sal_mutex_create(ctc_sal_mutex_t** mutex)
{
    return chip::call([&] {
        *mutex = &s_mutexes.emplace_back();
        return CTC_E_NONE;
    });
}

void ctc_sal_mutex_lock(ctc_sal_mutex_t* mutex)
{
    mutex->take(__FILE__, __LINE__);
}

void ctc_sal_mutex_unlock(ctc_sal_mutex_t* mutex)
{
    mutex->give(__FILE__, __LINE__);
}

int ctc_sal_task_create(ctc_sal_task_t** task, const char* name, size_t /*stack_size*/, int /*priority*/,
                        void (*body)(void*), void* argument)
{
    return chip::call([&] {
        *task = &s_tasks.emplace_back(name, body, argument);
        if (s_tasks_run_freely) {
            (*task)->run_freely();
        }
        return CTC_E_NONE;
    });
}

void ctc_sal_task_destroy(ctc_sal_task_t* task)
{
    chip::call([&] {
        s_tasks.remove_if([&](const ctc_sal_task_t& known) { return &known == task; });
        return CTC_E_NONE;
    });
}

void ctc_sal_task_sleep(uint32_t milliseconds)
{
    if (ctc_sal_task_t::stepped != nullptr) {
        ctc_sal_task_t::stepped->wait_for_step(milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

void* mem_mgr_malloc(size_t size, int /*module*/, const char* /*file*/, int /*line*/)
{
    return chip::call([&] {
        void* memory = std::malloc(size);
        // Null is counted neither here nor in mem_mgr_free, so the count returns to its old value
        // once each block is freed.
        s_memory_blocks += memory != nullptr ? 1 : 0;
        return memory;
    });
}

void mem_mgr_free(void* memory)
{
    const chip::Lock lock;
    s_memory_blocks -= memory != nullptr ? 1 : 0;
    std::free(memory);
}

namespace chip {

int mutexes_held()
{
    const Lock lock;
    return static_cast<int>(std::ranges::count_if(s_mutexes, &CheckedMutex::held_by_caller));
}

std::vector<std::string> task_names()
{
    const Lock lock;
    std::vector<std::string> names;
    for (const ctc_sal_task_t& task : s_tasks) {
        names.push_back(task.name());
    }
    return names;
}

uint32_t step_task(const std::string& name)
{
    return task_named(name).step();
}

void run_tasks_freely()
{
    const Lock lock;
    s_tasks_run_freely = true;
}

} // namespace chip
