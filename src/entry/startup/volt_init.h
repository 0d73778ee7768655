// Building the port and vOLT model at start-up, and three listings of vOLT membership for the host.
#pragma once

#include <cstdint>

/// The vOLT lock and every table of the model, in the order in which each finds what it needs; the internal ports
/// last. No step's result is tested. 0.
int switch_volt_init();
