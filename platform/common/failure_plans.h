// Planned failures of a stand-in's calls: the nth call of one name from now on, or of any name, fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class FailurePlans {
public:
    static constexpr int kEveryCall = -1; ///< a plan that never runs out

    /// Makes the `nth` call of `call` from now on fail with `code` (non-zero), once; every call for kEveryCall.
    /// An empty `call` counts the calls of any name.
    void add(std::string_view call, int nth, int code)
    {
        plans_.push_back({.call = std::string(call), .calls_left = nth, .code = code});
    }

    /// Counts a call of `call` in every plan that it matches and gives the code of one that falls due, or 0.
    int due(std::string_view call)
    {
        int code = 0;
        for (Plan& plan : plans_) {
            if (!plan.call.empty() && plan.call != call) {
                continue;
            }
            if (plan.calls_left != kEveryCall) {
                --plan.calls_left;
            }
            if (plan.calls_left == kEveryCall || plan.calls_left == 0) {
                code = plan.code;
            }
        }
        std::erase_if(plans_, [](const Plan& plan) { return plan.calls_left == 0; });
        return code;
    }

    bool empty() const { return plans_.empty(); }

    /// Drops the plans that have not fallen due, and tells whether there were any.
    bool cancel()
    {
        const bool waiting = !plans_.empty();
        plans_.clear();
        return waiting;
    }

private:
    struct Plan {
        std::string call;
        int calls_left;
        int code;
    };

    std::vector<Plan> plans_;
};
