// The driver, loaded as the card's application loads it.
#pragma once

#include <string>

namespace console {

struct Driver {
    int (*switch_init)();
    int (*switch_cmd_init)();
};

/// Loads liboltswitch.so, which takes the host's functions from this program. Throws std::runtime_error.
Driver load_driver();

} // namespace console
