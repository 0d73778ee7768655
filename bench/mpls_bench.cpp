/*
 * Compares adding and removing one VPN FTN among 30000 with the same among 1875, all of them over
 * the one tunnel that is added first.
 */
#include "goal.h"

#include <oltswitch/mpls.h>
#include <oltswitch/types.h>

#include <cstring>

namespace {

constexpr uint32_t kNoLabel = SWITCH_MPLS_NO_LABEL;
constexpr uint8_t kIpv4 = 1;
constexpr uint8_t kHostRoute = 32;
constexpr int kFtnFill = 30000;

/// The FTN of the tunnel to 10.0.0.1, or with `vpn` of VPN prefix 172.<n / 256>.<n % 256>.0/24 over it.
switch_mpls_ftn_info ftn_of(bool vpn, int n)
{
    switch_mpls_ftn_info info{};
    info.op_type = SWITCH_MPLS_OP_ROUTE;
    info.intf.port_type = SWITCH_PORT_TYPE_GPORT;
    info.intf.out_port = 0x10;
    info.intf.out_vid = 100;
    info.intf.tunnel_ip_type = kIpv4;
    info.intf.tunnel_mask_len = kHostRoute;
    info.intf.vpn_ip_type = kIpv4;
    const uint8_t far_end[4] = {10, 0, 0, 1};
    std::memcpy(info.intf.tunnel_ip, far_end, sizeof far_end);
    info.tunnel_label.label = 1000;
    // Without vpn the FTN describes the tunnel alone and carries no VPN label.
    info.vpn_label.label = kNoLabel;
    if (vpn) {
        const uint8_t prefix[4] = {172, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n), 0};
        std::memcpy(info.intf.vpn_ip, prefix, sizeof prefix);
        info.intf.vpn_mask_len = 24;
        info.intf.vrf_id = 1;
        info.vpn_label.label = 2000;
    }
    return info;
}

const Goal kVpnFtns("VPN FTNs / add and remove one among 30000", 2.0, [] {
    boot();
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    const switch_mpls_ftn_info tunnel = ftn_of(false, 0);
    must(hw_driver_mpls_ftn_add(0, &tunnel, &nhid, &tunnel_id));
    const auto add = [](int n) {
        const switch_mpls_ftn_info info = ftn_of(true, n);
        uint32_t id = 0;
        // The tunnel is there already, so no tunnel id is asked for.
        must(hw_driver_mpls_ftn_add(0, &info, &id, nullptr));
    };
    const switch_mpls_ftn_info spare = ftn_of(true, 0xFFFF);
    return growth(kFtnFill, add, [&] {
        uint32_t id = 0;
        // The id goes unused, because the removal names the FTN by its description.
        must(hw_driver_mpls_ftn_add(0, &spare, &id, nullptr));
        must(hw_driver_mpls_ftn_del(0, &spare));
    });
});

} // namespace
