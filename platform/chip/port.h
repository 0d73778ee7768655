// The stand-in's per-port settings: what the driver writes, for tests to read back.
#pragma once

#include "chip/table.h"

#include <ctc/bpe.h>
#include <ctc/port.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace chip {

/// The directions that a port's SCL lookups are set for: ingress and egress, each on its own.
constexpr uint8_t kSclDirections = CTC_EGRESS + 1;

using SclLookups = std::array<std::optional<ctc_port_scl_property_t>, CTC_PORT_SCL_LOOKUPS>;

struct Port {
    std::array<SclLookups, kSclDirections> scl; ///< by direction, then lookup
    bool scl_default_discard = false;
    uint16_t scl_default_vlan_ptr = 0; ///< given by the default action, 0 for none
    uint16_t default_vlan = 1;
    std::optional<ctc_port_extender_t> extender; ///< while it is on
    std::map<ctc_port_property_t, uint32_t> properties;

    auto fields() const
    {
        return std::tie(scl, scl_default_discard, scl_default_vlan_ptr, default_vlan, extender, properties);
    }
};

/// By gport. A port that was never written has no entry.
inline auto& ports = table<uint32_t, Port>("ports");

} // namespace chip
