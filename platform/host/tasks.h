// The stand-in host's own tasks: they run nothing, but keep whether they are stopped and every call made on them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

/// The task that serves the host's command line on the console.
constexpr const char* kConsoleTask = "tClDevMain";

struct TaskCall {
    enum class Kind : uint8_t { look_up, suspend, resume } kind;
    std::string name; ///< the task's, or the name looked up
    int result;       ///< the id found, or the call's status

    bool operator==(const TaskCall&) const = default;
};

/// Every call on the host's tasks, in order.
inline auto& task_calls = *new std::vector<TaskCall>;

/// Whether the task is stopped; false for a task that the host does not have.
bool task_suspended(const std::string& name);

} // namespace host
