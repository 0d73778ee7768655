// The switch chip's temperature sensor.
#pragma once

#include <cstdint>

/// The chip's temperature, with bit 31 of the reading cleared. -4 for a null output; the SDK's code, nothing
/// written. Caller holds the driver lock.
int switch_ctc_get_chip_temperature(uint32_t unit, uint32_t* temperature);
