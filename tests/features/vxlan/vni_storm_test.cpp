#include "base/debug.h"
#include "base/lock.h"
#include "features/vxlan/vni_storm.h"
#include "vxlan.h"

#include <oltswitch/vxlan.h>

#include <arpa/inet.h>
#include <string>

namespace {

using VxlanVniStorm = Vxlan;

constexpr uint32_t kSvlan = 100;
constexpr int32_t kPps = 500;

int set_storm(int32_t direction, int32_t enable, uint32_t vni = kVni)
{
    const Guard lock(g_sdk_lock);
    return switch_set_vxlan_vni_storm_ctrl(0, vni, direction, enable, kPps);
}

TEST_F(VxlanVniStorm, UpstreamLimitsTheMappingsVlanOrPortAndDownstreamTheTunnelsVlan)
{
    ASSERT_GT(hw_driver_add_vxlan_tunnel_mapping(0, kVni, 0, kSlot, kSvlan, 0, 0, VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING),
              0);
    ASSERT_GT(hw_driver_add_vxlan_tunnel_mapping(0, kVni, 0, kUplink, 0, 0, 0, VXLAN_UNI_TYPE_PORT_MAPPING), 0);
    const uint32_t remote = htonl(kRemoteIp);
    ASSERT_EQ(hw_driver_add_vxlan_tunnel_bum_entry(0, 0, kUplink, kVni, kOuterVlan, &remote, kNextHopMac), 0);

    EXPECT_EQ(set_storm(0, 1), 0);
    for (const uint32_t type : kVlanStormTypes) {
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_VLAN, kSvlan, type), std::pair(uint8_t{1}, uint32_t{kPps}))
            << type;
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_VLAN, kOuterVlan, type), std::nullopt) << "not downstream";
    }
    for (const uint32_t type : kPortStormTypes) {
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_PORT, uplink_gport(), type),
                  std::pair(uint8_t{1}, uint32_t{kPps}))
            << type;
    }
    EXPECT_EQ(set_storm(0, 0), 0);
    for (const uint32_t type : kPortStormTypes) {
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_PORT, uplink_gport(), type), std::pair(uint8_t{0}, uint32_t{0}))
            << "disabled by a rate of 0";
    }

    EXPECT_EQ(set_storm(1, 1), 0);
    for (const uint32_t type : kVlanStormTypes) {
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_VLAN, kOuterVlan, type), std::pair(uint8_t{1}, uint32_t{kPps}))
            << type;
    }
}

TEST_F(VxlanVniStorm, AVniWithoutInterfacesOrAnotherDirectionTouchesNothing)
{
    ASSERT_GT(hw_driver_add_vxlan_tunnel_mapping(0, kVni, 0, kSlot, kSvlan, 0, 0, VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING),
              0);
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(set_storm(0, 1, kVni + 1), 0);
    EXPECT_EQ(set_storm(1, 1), 0) << "the VNI has no NNI";
    EXPECT_EQ(set_storm(2, 1), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(VxlanVniStorm, TheWalkAsksForTheVnisInterfacesOneByOneUntilNoneIsLeft)
{
    const int id =
        hw_driver_add_vxlan_tunnel_mapping(0, kVni, 0, kSlot, kSvlan, 0, 0, VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING);
    ASSERT_GT(id, 0);
    g_switch_debug_flags |= debug_mask(Report::param);
    const std::string console = console_of([] { EXPECT_EQ(set_storm(0, 1), 0); });
    EXPECT_THAT(console, testing::StartsWith("unit=0, vni=70000, direction=0 enable=1, pps=500\r\n"
                                             "unit 0, vni 70000, sequence 1, flags 0\n\r"
                                             "find vxlan uni interface id " +
                                             std::to_string(id) + "\n\r"));
    EXPECT_THAT(console, testing::EndsWith("unit 0, vni 70000, sequence 2, flags 0\n\r"));
}

} // namespace
