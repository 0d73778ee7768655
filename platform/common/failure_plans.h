// Planned failures of a stand-in's calls: the nth call of one name from now on, or of any name, fails, alone or with
// every call after it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class FailurePlans {
public:
    /// Makes the `nth` call of `call` from now on fail with `code` (non-zero): once, or, when `lasting`, that call
    /// and every later one until cancelled. An empty `call` counts the calls of any name.
    void add(std::string_view call, int nth, int code, bool lasting = false)
    {
        plans_.push_back({.call = std::string(call), .calls_left = nth, .code = code, .lasting = lasting});
    }

    /// Counts a call of `call` in every plan that it matches and gives the code of one that falls due, or 0.
    int due(std::string_view call)
    {
        int code = 0;
        for (Plan& plan : plans_) {
            if (!plan.call.empty() && plan.call != call) {
                continue;
            }
            if (plan.calls_left > 0) {
                --plan.calls_left;
            }
            if (plan.calls_left == 0) {
                code = plan.code;
            }
        }
        std::erase_if(plans_, [](const Plan& plan) { return plan.calls_left == 0 && !plan.lasting; });
        return code;
    }

    bool empty() const { return plans_.empty(); }

    /// Drops every plan, and tells whether one of them had not fallen due yet.
    bool cancel()
    {
        const bool waiting = std::ranges::any_of(plans_, [](const Plan& plan) { return plan.calls_left > 0; });
        plans_.clear();
        return waiting;
    }

private:
    struct Plan {
        std::string call;
        int calls_left;
        int code;
        bool lasting;
    };

    std::vector<Plan> plans_;
};
