// The host's operating-system layer.
#pragma once

#include <cstdint>

constexpr int VOR_MUTEX_OPTIONS = 1;
constexpr int VOR_WAIT_FOREVER = -1;

extern "C" {
/// A new mutex, which is not recursive; 0 on failure.
uint32_t vor_semMCreateEx(int options, const char* file, int line);
int vor_semTakeEx(uint32_t mutex, int timeout, const char* file, int line);
int vor_semGiveEx(uint32_t mutex, const char* file, int line);

/// The id of the host task called `name`; 0 when there is none.
uint32_t vor_taskNameToIdEx(const char* name);
/// Stops a task until it is resumed. Negative for an unknown task or one that is stopped already.
int vor_taskSuspendEx(uint32_t task);
/// Lets a stopped task run on. Negative for an unknown task or one that runs.
int vor_taskResumeEx(uint32_t task);
}
