// The stand-in's spanning-tree states, for tests to read back and to set to what the driver cannot.
#pragma once

#include "chip/table.h"

#include <cstdint>
#include <utility>

namespace chip {

/// By (gport, instance). A port that was never set forwards in every instance.
inline auto& stp_states = table<std::pair<uint32_t, uint8_t>, uint8_t>("STP states");

/// By VLAN. A VLAN that was never bound is in instance 0.
inline auto& vlan_stp_instances = table<uint16_t, uint8_t>("VLAN STP instances");

} // namespace chip
