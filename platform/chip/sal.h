// Controls of the stand-in's mutexes and tasks. A task stands still until it is stepped or all are let run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace chip {

/// How many of the SDK's mutexes the calling thread holds.
int mutexes_held();

/// The names of the tasks created, in order.
std::vector<std::string> task_names();

/// Runs a task up to its next sleep, and gives the milliseconds that it asked for. Throws for an unknown name.
uint32_t step_task(const std::string& name);

/// Lets the tasks that are created from now on run in real time.
void run_tasks_freely();

} // namespace chip
