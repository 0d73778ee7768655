// The driver's own tasks, which the SDK's task service runs until the process ends.
#pragma once

#include "base/report.h"

#include <ctc/sal.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

constexpr size_t kTaskStackSize = 0x20000;
constexpr int kTaskPriority = 120;

/// Starts `body` as the task `name` and prints "`started` ok..."; -1 when the SDK refuses, its handle released.
inline int start_task(ctc_sal_task_t** handle, const char* name, void (*body)(void*), const char* started)
{
    if (ctc_sal_task_create(handle, name, kTaskStackSize, kTaskPriority, body, nullptr) != 0) {
        ctc_sal_task_destroy(*handle);
        *handle = nullptr;
        return SWITCH_E_INTERNAL;
    }
    std::printf("%s ok...", started);
    return SWITCH_E_NONE;
}

/// Sleeps between two passes of a task; an interval of 0 sleeps 1 ms, so that the task never spins.
inline void sleep_between_passes(uint32_t milliseconds)
{
    ctc_sal_task_sleep(std::max<uint32_t>(milliseconds, 1));
}
