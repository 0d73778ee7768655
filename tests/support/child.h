// Work that must have a process of its own: the driver starts once in a process, so each start that a test or a
// benchmark makes runs in a child.
#pragma once

#include <functional>
#include <string>

/// What a child's body returned, or why there is nothing: the child could not be made, died or failed.
struct ChildResult {
    bool exited_cleanly = false;
    std::string text;
};

/// Runs `body` in a child process and gives what it returned.
ChildResult in_child(const std::function<std::string()>& body);
