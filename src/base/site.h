// A place in the source, for reports and for the host's mutex calls.
#pragma once

#include <string_view>

/// As a default argument, `Site site = Site::here()` names the caller.
struct Site {
    const char* function;
    const char* file;
    int line;
    const char* signature = nullptr; ///< the compiler's full name of the function, where a macro gave it

    static constexpr Site here(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                               int line = __builtin_LINE())
    {
        return {function, file, line};
    }

    /// The same place, knowing the full name of its function (`__PRETTY_FUNCTION__`): inside a lambda, where
    /// `function` says only "operator()", name() is then the function that the lambda lies in.
    constexpr Site within(const char* full_name) const
    {
        Site site = *this;
        site.signature = full_name;
        return site;
    }

    /// The name that a report gives for this place.
    std::string_view name() const;
};
