// The stand-in's L3 interfaces, with their properties and router MACs, and the chip's own router MAC.
#pragma once

#include "chip/table.h"

#include <ctc/l3if.h>

#include <array>
#include <map>
#include <tuple>

namespace chip {

struct L3Interface {
    ctc_l3if_t l3if;
    std::map<uint32_t, uint32_t> properties; ///< those set since creation
    ctc_l3if_router_mac_t router_mac;

    uint32_t property(ctc_l3if_property_t which) const
    {
        const auto found = properties.find(which);
        return found != properties.end() ? found->second : 0;
    }

    auto fields() const { return std::tie(l3if, properties, router_mac); }
};

constexpr uint16_t kLastL3ifId = 1023;

/// By interface id.
inline auto& l3_interfaces = table<uint16_t, L3Interface>("L3 interfaces");

inline auto& router_mac = setting<std::array<uint8_t, 6>>("router MAC");

} // namespace chip
