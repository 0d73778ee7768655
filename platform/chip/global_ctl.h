// The stand-in's chip-wide switches, by number.
#pragma once

#include "chip/table.h"

#include <ctc/global_ctl.h>

namespace chip {

inline auto& global_controls = table<ctc_global_control_type_t, uint32_t>("global controls");

} // namespace chip
