// The chip SDK's system services: mutexes, tasks and memory.
#pragma once

#include <cstddef>
#include <cstdint>

struct ctc_sal_mutex_t;
struct ctc_sal_task_t;

extern "C" {
int ctc_sal_mutex_create(ctc_sal_mutex_t** mutex);
void ctc_sal_mutex_lock(ctc_sal_mutex_t* mutex);
void ctc_sal_mutex_unlock(ctc_sal_mutex_t* mutex);

int ctc_sal_task_create(ctc_sal_task_t** task, const char* name, size_t stack_size, int priority, void (*body)(void*),
                        void* argument);
/// Releases the handle of a task that could not be started; null is accepted.
void ctc_sal_task_destroy(ctc_sal_task_t* task);
void ctc_sal_task_sleep(uint32_t milliseconds);

/// The SDK's own print function.
[[gnu::format(printf, 1, 2)]] int ctc_sal_print_func(const char* format, ...);
/// Non-zero when the SDK's helpers are to print the errors that they meet.
extern uint8_t g_error_on;

/// Null when there is no memory.
void* mem_mgr_malloc(size_t size, int module, const char* file, int line);
void mem_mgr_free(void* memory);
}
