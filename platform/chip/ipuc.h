// The stand-in's IP unicast routes and IP tunnel terminations.
#pragma once

#include "chip/table.h"

#include <ctc/ipuc.h>

#include <array>
#include <tuple>

namespace chip {

/// A route's key; its flags and nexthop are not part of it.
struct RouteKey {
    uint16_t vrf_id;
    uint8_t ip_ver;
    std::array<uint32_t, 4> ip;
    uint8_t masklen;

    auto operator<=>(const RouteKey&) const = default;
};

RouteKey route_key(const ctc_ipuc_param_t& param);

/// Routes and host entries, shared by every user of the SDK's route calls.
inline auto& routes = table<RouteKey, ctc_ipuc_param_t>("routes");

/// A termination's key: its address pair and key. The VRF is what it routes in, not part of the key.
struct TunnelKey {
    uint8_t ip_ver;
    std::array<uint32_t, 4> ip_sa;
    std::array<uint32_t, 4> ip_da;
    bool with_key;
    uint32_t gre_key;

    auto operator<=>(const TunnelKey&) const = default;
};

TunnelKey tunnel_key(const ctc_ipuc_tunnel_param_t& param);

inline auto& tunnel_terminations = table<TunnelKey, ctc_ipuc_tunnel_param_t>("tunnel terminations");

} // namespace chip
