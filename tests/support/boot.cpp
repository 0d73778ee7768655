/*
 * Starts the driver at most once in a process, after setting the given chassis and entering the
 * profiles directory.
 */
#include "support/boot.h"

#include "support/paths.h"

#include <oltswitch/commands.h>
#include <oltswitch/startup.h>
#include <oltswitch/status.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

void boot(const host::Chassis& chassis)
{
    static bool booted = false;
    // The flag is set before the start, so a failed start also counts.
    if (std::exchange(booted, true)) {
        throw std::logic_error("the driver starts once in a process: run tests through ctest, or one at a time");
    }
    host::chassis = chassis;
    std::filesystem::current_path(source_path("profiles"));
    if (switch_init() != SWITCH_E_NONE || switch_cmd_init() != SWITCH_E_NONE) {
        throw std::runtime_error("the driver did not start");
    }
}
