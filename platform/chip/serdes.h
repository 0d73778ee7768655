// The stand-in's SERDES lanes: the mode and the equaliser that the driver last gave each one.
#pragma once

#include "chip/table.h"

#include <ctc/serdes.h>

#include <array>
#include <cstdint>
#include <tuple>

namespace chip {

constexpr int kSerdesCount = 96;

struct Ffe {
    std::array<uint16_t, kFfeCoefficients> coefficients{};
    bool enabled = false;

    auto fields() const { return std::tie(coefficients, enabled); }
};

/// By SERDES id. A lane that was never set has no entry, and runs no mode.
inline auto& serdes_modes = table<uint8_t, uint32_t>("SERDES modes", kSerdesCount);
inline auto& serdes_ffes = table<uint8_t, Ffe>("SERDES equalisers", kSerdesCount);
/// The polynomial that a lane's PRBS generator sends, for the lanes whose generator is on.
inline auto& serdes_prbs = table<uint8_t, uint8_t>("SERDES PRBS generators", kSerdesCount);

} // namespace chip
