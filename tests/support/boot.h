// Starts the driver on the stand-ins, for tests and benchmarks.
#pragma once

#include "host/chassis.h"

/// Starts the driver in `chassis` with the checkout's profiles and installs its commands. Throws when that fails,
/// or when this process has started it before.
void boot(const host::Chassis& chassis = {});
