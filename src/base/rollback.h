// Undoes the finished steps of an operation that fails part of the way.
#pragma once

#include <functional>
#include <vector>

/// Runs its steps when it goes out of scope, unless it was committed: in reverse, or, for an operation that releases
/// what it took in the order it took it, in the order they were added. A step must not throw.
class Rollback {
public:
    enum class Order : bool { reverse, as_taken };

    explicit Rollback(Order order = Order::reverse) : order_(order) {}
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

    /// Runs the steps now, in its order, and forgets them: for an operation whose undo is a step of its own.
    void run();

private:
    std::vector<std::function<void()>> steps_;
    Order order_;
};
