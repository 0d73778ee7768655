// Undoes the finished steps of an operation that fails part of the way.
#pragma once

#include <functional>
#include <vector>

/// Runs its steps in reverse when it goes out of scope, unless it was committed. A step must not throw.
class Rollback {
public:
    Rollback() = default;
    ~Rollback();
    Rollback(const Rollback&) = delete;
    Rollback& operator=(const Rollback&) = delete;

    /// Adds the undo of a step that has just succeeded. What it captures by reference must outlive this object.
    template <typename Undo>
    void add(Undo undo)
    {
        try {
            steps_.emplace_back(undo);
        } catch (...) {
            undo();
            throw;
        }
    }

    void commit() { steps_.clear(); }

    /// Runs the steps now, in reverse, and forgets them: for an operation whose undo is a step of its own.
    void run();

private:
    std::vector<std::function<void()>> steps_;
};
