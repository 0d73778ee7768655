// What a fuzzer does with the driver's console output.
#pragma once

#include <cstdio>
#include <cstdlib>

/// Sends the driver's console output nowhere: what it prints is of no interest here, and slows the run.
inline void drop_console_output()
{
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::abort();
    }
}
