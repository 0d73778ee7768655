// A place in the source, for reports and for the host's mutex calls.
#pragma once

/// As a default argument, `Site site = Site::here()` names the caller.
struct Site {
    const char* function;
    const char* file;
    int line;

    static constexpr Site here(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                               int line = __builtin_LINE())
    {
        return {function, file, line};
    }
};
