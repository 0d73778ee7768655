#include "host/tasks.h"

#include <host/os.h>

#include <algorithm>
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
    const auto task = std::ranges::find(s_tasks, id, &Task::id);
    return task != s_tasks.end() ? &*task : nullptr;
}

Task* task_named(std::string_view name)
{
    const auto task = std::ranges::find(s_tasks, name, &Task::name);
    return task != s_tasks.end() ? &*task : nullptr;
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
    const Task* task = name != nullptr ? task_named(name) : nullptr;
    const uint32_t id = task != nullptr ? task->id : 0;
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
    const Task* task = task_named(name);
    return task != nullptr && task->suspended;
}
