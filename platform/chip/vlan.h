// The stand-in's VLANs: existence, and member and tagged ports by local port.
#pragma once

#include "chip/table.h"

#include <array>
#include <cstdint>
#include <tuple>

namespace chip {

/// A port bitmap: bit (lport % 32) of word (lport / 32).
using VlanPorts = std::array<uint32_t, 16>;
constexpr size_t kPortsPerWord = 32;

constexpr bool has_port(const VlanPorts& bitmap, size_t lport)
{
    return (bitmap.at(lport / kPortsPerWord) >> (lport % kPortsPerWord) & 1) != 0;
}

struct Vlan {
    VlanPorts members{};
    VlanPorts tagged{};
    uint32_t arp_exception = 0;

    auto fields() const { return std::tie(members, tagged, arp_exception); }
};

/// VLAN ids run from 0 to this.
constexpr uint16_t kLastVlan = 4095;

/// By VLAN id, while the VLAN exists.
inline auto& vlans = table<uint16_t, Vlan>("VLANs", kLastVlan + 1);

} // namespace chip
