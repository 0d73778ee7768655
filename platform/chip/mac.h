// The stand-in's port MACs: what the driver set on each gport, the frame-size profiles, and the cable and link
// partner that a test plugs in.
#pragma once

#include "chip/table.h"

#include <ctc/mac.h>

#include <array>
#include <cstdint>
#include <tuple>

namespace chip {

struct Mac {
    bool port_enabled = false;
    bool mac_enabled = false;
    bool learning = true;
    bool pause_in = false;
    bool pause_out = false;
    bool filter_in = false; ///< VLAN filtering
    bool filter_out = false;
    uint32_t frame_profile = 0;
    bool cable = false;         ///< set by tests: a link is seen while the MAC is enabled too
    uint32_t sgmii_partner = 0; ///< set by tests

    auto fields() const
    {
        return std::tie(port_enabled, mac_enabled, learning, pause_in, pause_out, filter_in, filter_out, frame_profile,
                        cable, sgmii_partner);
    }
};

/// By gport. A port that was never touched has no entry and the defaults above. Speed and auto-negotiation are
/// the port properties that name them, in chip::ports.
inline auto& macs = table<uint32_t, Mac>("port MACs");

constexpr uint32_t kSpeedProperty = 19;
constexpr uint32_t kAutonegProperty = 62;

constexpr uint16_t kDefaultFrameSize = 1536;

/// Profile 0 holds the chip's default size from the start; the others are 0 until set.
inline auto& frame_sizes = setting<std::array<uint16_t, CTC_FRAME_SIZE_MAX>>("frame sizes", {kDefaultFrameSize});

/// Whether `gport` names a front or internal port of chip 0 or 2.
bool is_mac_gport(uint32_t gport);

} // namespace chip
