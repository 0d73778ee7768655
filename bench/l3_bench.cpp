/*
 * Compares adding and removing one IP nexthop among 30000 with the same among 1875, where the
 * nexthops differ only in their MAC.
 */
#include "goal.h"

#include <oltswitch/l3.h>
#include <oltswitch/types.h>

#include <array>

namespace {

constexpr uint32_t kVlan = 100;
constexpr uint32_t kGport = 0x10;
constexpr int kNexthopFill = 30000;

/// A next-hop MAC of its own for nexthop `n`.
std::array<uint8_t, 6> mac_of(int n)
{
    // The low 24 bits of n, highest byte first: 30000 is 0x7530 and gives 02:00:00:00:75:30.
    return {0x02, 0, 0, static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
}

const Goal kIpNexthops("IP nexthops / add and remove one among 30000", 2.0, [] {
    boot();
    uint32_t l3if_id = 0;
    const std::array<uint8_t, 6> router_mac = {0x00, 0x0a, 0x5a, 0, 0, 1};
    must(hw_driver_add_l3_intf(0, router_mac.data(), kVlan, &l3if_id));
    const auto add = [](int n) {
        uint32_t nhid = 0;
        must(hw_driver_add_ip_nexthop(0, SWITCH_PORT_TYPE_GPORT, kGport, mac_of(n).data(), kVlan, 0, &nhid));
    };
    // The fill ends at 29999, so this MAC is not among its nexthops.
    const std::array<uint8_t, 6> spare = mac_of(0xFFFFFF);
    return growth(kNexthopFill, add, [&] {
        uint32_t nhid = 0;
        must(hw_driver_add_ip_nexthop(0, SWITCH_PORT_TYPE_GPORT, kGport, spare.data(), kVlan, 0, &nhid));
        must(hw_driver_del_ip_nexthop(0, nhid));
    });
});

} // namespace
