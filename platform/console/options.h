// What the console is told on its command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace console {

struct Options {
    int device_type = 15;
    int chip = 0;
    bool standby = false;
    std::string profiles = OLTSWITCH_PROFILES;
    bool trace = false;
    bool help = false;
};

/// The options of `arguments` (the program's name excluded). Throws std::invalid_argument, saying why.
Options parse_options(const std::vector<std::string>& arguments);

/// What --help prints.
extern const char* const kUsage;

} // namespace console
