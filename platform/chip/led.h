// The stand-in's MAC LEDs: the mode of each LED and each slice's mapping, for tests to read back.
#pragma once

#include "chip/table.h"

#include <ctc/led.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace chip {

/// By (slice, MAC id): the first mode last set.
inline auto& led_modes = table<std::pair<uint8_t, uint16_t>, ctc_chip_led_mode_t>("LED modes");

/// By (slice, MAC id): the polarity last set.
inline auto& led_polarities = table<std::pair<uint8_t, uint16_t>, uint32_t>("LED polarities");

/// By slice: the MAC ids in mapping order.
inline auto& led_mappings = table<uint8_t, std::vector<uint8_t>>("LED mappings");

/// Whether the MAC LED controllers run.
inline auto& mac_leds_running = setting<bool>("MAC LEDs running");

} // namespace chip
