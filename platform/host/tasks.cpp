#include "host/tasks.h"

#include <host/os.h>

#include <array>
#include <string_view>

namespace {

constexpr int kRefused = -1;

struct Task {
    std::string_view name;
    uint32_t id;
    bool suspended;
};

/// The host's tasks that the driver may name.
auto& s_tasks = *new std::array<Task, 2>{{{host::kConsoleTask, 0x1001, false}, {"tTelnetd", 0x1002, false}}};

Task* task_by_id(uint32_t id)
{
    for (Task& task : s_tasks) {
        if (task.id == id) {
            return &task;
        }
    }
    return nullptr;
}

/// Stops or lets run a task that is in the other state.
int set_suspended(uint32_t id, bool suspended, host::TaskCall::Kind kind)
{
    Task* task = task_by_id(id);
    const bool changes = task != nullptr && task->suspended != suspended;
    if (changes) {
        task->suspended = suspended;
    }
    const int result = changes ? 0 : kRefused;
    host::task_calls.push_back(
        {.kind = kind, .name = task != nullptr ? std::string(task->name) : "", .result = result});
    return result;
}

} // namespace

uint32_t vor_taskNameToIdEx(const char* name)
{
    uint32_t id = 0;
    for (const Task& task : s_tasks) {
        if (name != nullptr && task.name == name) {
            id = task.id;
        }
    }
    host::task_calls.push_back(
        {.kind = host::TaskCall::Kind::look_up, .name = name != nullptr ? name : "", .result = static_cast<int>(id)});
    return id;
}

int vor_taskSuspendEx(uint32_t task)
{
    return set_suspended(task, true, host::TaskCall::Kind::suspend);
}

int vor_taskResumeEx(uint32_t task)
{
    return set_suspended(task, false, host::TaskCall::Kind::resume);
}

bool host::task_suspended(const std::string& name)
{
    for (const Task& task : s_tasks) {
        if (task.name == name) {
            return task.suspended;
        }
    }
    return false;
}
