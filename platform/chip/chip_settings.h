// The stand-in's chip-wide readings and limits: the sensor words that a test sets, and the minimum frame sizes.
#pragma once

#include "chip/table.h"

#include <ctc/chip.h>

namespace chip {

/// By sensor type; a test writes the reading that the chip is to give.
inline auto& sensors = table<ctc_chip_sensor_type_t, uint32_t>("sensors");

/// The chip-wide minimum frame size by profile index, and each port's.
inline auto& min_frame_sizes = table<uint8_t, uint16_t>("minimum frame sizes");
inline auto& port_min_frame_sizes = table<uint32_t, uint8_t>("port minimum frame sizes");

} // namespace chip
