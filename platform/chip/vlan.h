// The stand-in's VLANs: existence, and member and tagged ports by local port.
#pragma once

#include "chip/table.h"

#include <array>
#include <cstdint>
#include <tuple>

namespace chip {

/// A port bitmap: bit (lport % 32) of word (lport / 32).
using VlanPorts = std::array<uint32_t, 16>;

constexpr bool has_port(const VlanPorts& bitmap, size_t lport)
{
    return (bitmap.at(lport / 32) >> (lport % 32) & 1) != 0;
}

struct Vlan {
    VlanPorts members{};
    VlanPorts tagged{};
    uint32_t arp_exception = 0;

    auto fields() const { return std::tie(members, tagged, arp_exception); }
};

/// VLAN ids are below this.
constexpr uint16_t kVlanIds = 4096;

/// By VLAN id, while the VLAN exists.
inline auto& vlans = *new IdTable<uint16_t, Vlan, kVlanIds>("VLANs");

} // namespace chip
