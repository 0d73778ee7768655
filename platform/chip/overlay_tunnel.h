// The stand-in's overlay tunnels: the key mode, VNI bindings and tunnel-termination entries.
#pragma once

#include "chip/table.h"

#include <ctc/overlay_tunnel.h>

#include <cstdint>
#include <tuple>

namespace chip {

/// How many times the module was initialised, and its key mode as last set.
struct OverlayMode {
    int inits = 0;
    uint8_t vni_with_ipda_only = 0;
    auto fields() const { return std::tie(inits, vni_with_ipda_only); }
};
inline auto& overlay_mode = setting<OverlayMode>("overlay tunnel mode");

/// FIDs by VNI.
inline auto& vni_fids = table<uint32_t, uint16_t>("VNI FIDs");

/// What tells two tunnel entries apart: the packet's VNI, the destination and source addresses, and whether the
/// entry lives in the flexible table.
using TunnelKey = std::tuple<uint32_t, uint32_t, uint32_t, bool>;

TunnelKey tunnel_key_of(const ctc_overlay_tunnel_t& tunnel);

inline auto& overlay_tunnels = table<TunnelKey, ctc_overlay_tunnel_t>("overlay tunnels");

} // namespace chip
