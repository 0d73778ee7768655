// Every add of routing, with each of its chip calls failing in turn, fails and leaves the chip as it was.
#include "routing.h"
#include "support/faults.h"

#include <oltswitch/l3.h>

#include <functional>

namespace {

using FailedAdds = Routing;

constexpr std::array<uint8_t, 4> kLocal = {10, 0, 0, 1};
constexpr std::array<uint8_t, 4> kRemote = {10, 0, 0, 2};

TEST_F(FailedAdds, LeaveTheChipAsItWas)
{
    uint32_t member = 0;
    // The ECMP case needs an existing member, made outside the adds so that it counts as part of
    // the state to return to. It has another MAC than the nexthops below, because an add with the
    // same parameters could share it and not create one.
    ASSERT_EQ(hw_driver_add_ip_nexthop(0, 2, kGport, kOtherPeerMac.data(), kVlan, 0, &member), 0);
    const std::pair<const char*, std::function<int()>> adds[] = {
        {"interface",
         [] {
             // Each add starts from an id of its own set to 0, so it can be run again and again
             // without carrying over the id of an earlier try.
             uint32_t id = 0;
             return hw_driver_add_l3_intf(0, kRouterMac.data(), 7, &id);
         }},
        {"IP nexthop",
         [] {
             uint32_t id = 0;
             return hw_driver_add_ip_nexthop(0, 2, kGport, kPeerMac.data(), kVlan, 0, &id);
         }},
        {"IP nexthop with an inner VLAN",
         [] {
             uint32_t id = 0;
             return hw_driver_add_ip_nexthop(0, 1, 3, kPeerMac.data(), kVlan, 9, &id);
         }},
        {"GRE nexthop",
         [] {
             uint32_t id = 0;
             return hw_driver_add_gre_nexthop(0, 2, kGport, kPeerMac.data(), kVlan, 0, kLocal.data(), kRemote.data(), 5,
                                              0, &id);
         }},
        {"ECMP nexthop",
         [&] {
             uint32_t id = 0;
             return hw_driver_add_ecmp_nexthop(0, &id, 0, 1, &member);
         }},
        {"IP multicast group",
         [] {
             switch_ipmc_group_info info{.ip_type = 1, .vrfid = 1};
             return hw_driver_ipmc_group_set(0, &info, 1);
         }},
    };
    for (const auto& [name, add] : adds) {
        expect_each_failure_undone(name, add);
    }
}

} // namespace
