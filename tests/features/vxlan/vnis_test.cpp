#include "base/lock.h"
#include "chip/acl.h"
#include "chip/overlay_tunnel.h"
#include "features/vxlan/arp_rules.h"
#include "features/vxlan/chip_entries.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/module.h"
#include "features/vxlan/vnis.h"
#include "vxlan.h"

#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

#include <arpa/inet.h>

namespace {

using VxlanVnis = Vxlan;

constexpr uint32_t kEline = 1;

int configure_endpoint()
{
    const uint32_t vtep = htonl(kLocalIp);
    return hw_driver_config_vxlan(0, &vtep, 0);
}

const switch_vxlan_fid_info* binding()
{
    switch_vxlan_fid_info* info = nullptr;
    return switch_vxlan_get_fid_info_by_vni(kVni, &info) == 0 ? info : nullptr;
}

TEST_F(VxlanVnis, AVniEndsItsTunnelsAtTheLocalEndpointAndAlwaysKeepsTheInnerTag)
{
    ASSERT_EQ(configure_endpoint(), 0);
    ASSERT_EQ(hw_driver_create_vxlan_vni(0, kVni, kEline, kOuterVlan, 0), 0);
    ASSERT_NE(binding(), nullptr);
    EXPECT_EQ(binding()->vni_type, kEline);
    EXPECT_EQ(binding()->inner_vlan_tag, 1U);
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 1);
    const switch_vxlan_interface& end = *g_switch_vxlan_intf_list.begin();
    EXPECT_EQ(end.intf.nni_intf.type, VXLAN_NNI_TYPE_DECAP);
    EXPECT_EQ(end.intf.nni_intf.outer_vlan, kOuterVlan);
    EXPECT_EQ(end.flags, 0U);
    EXPECT_EQ(chip::overlay_tunnels.at({kVni, kLocalIp, 0, false}).dst_vn_id, kVni);
    EXPECT_THAT(host::bridge_log,
                ElementsAre(host::BridgeEvent{
                    .added = true, .fid_type = 1, .volt_id = 8, .vid = 0, .vni = kVni, .fid = kFirstFid}));
}

TEST_F(VxlanVnis, UnderKeyTypeTwoAVniHasOnlyItsFid)
{
    ASSERT_EQ(switch_ctc_set_vxlan_nni_scl_type(2), 0);
    ASSERT_EQ(hw_driver_create_vxlan_vni(0, kVni, 0, kOuterVlan, 1), 0);
    EXPECT_NE(binding(), nullptr);
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
    EXPECT_TRUE(chip::overlay_tunnels.empty());
}

TEST_F(VxlanVnis, ABadVniOrAFailedOneLeavesNoInterface)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_create_vxlan_vni(2, kVni, 0, kOuterVlan, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_create_vxlan_vni(0, kVni, 2, kOuterVlan, 1), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    chip::fail("ctc_overlay_tunnel_add_tunnel");
    EXPECT_EQ(hw_driver_create_vxlan_vni(0, kVni, 0, kOuterVlan, 1), SWITCH_E_INTERNAL);
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
    EXPECT_EQ(hw_driver_delete_vxlan_vni(0, kVni + 1), SWITCH_E_NOT_FOUND) << "a VNI without a FID";
}

TEST_F(VxlanVnis, ADeleteTakesEveryInterfaceAndArpRuleAndThenTheFid)
{
    ASSERT_EQ(configure_endpoint(), 0);
    uint16_t l3if = 0;
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &l3if), 0); // interfaces are never deleted
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_create_vxlan_vni(0, kVni, 0, kOuterVlan, 1), 0);
    ASSERT_GT(hw_driver_add_vxlan_tunnel_mapping(0, kVni, 0, kSlot, 0, 0, 0, VXLAN_UNI_TYPE_PORT_MAPPING), 0);
    const uint32_t remote = htonl(kRemoteIp);
    ASSERT_EQ(hw_driver_add_vxlan_tunnel_bum_entry(0, 0, kUplink, kVni, kOuterVlan, &remote, kNextHopMac), 0);
    {
        const uint32_t arp_address = htonl(kLocalIp + 7);
        const Guard lock(g_sdk_lock);
        ASSERT_EQ(switch_add_vxlan_arp_rule(0, kUplink, kVni, kOuterVlan, &arp_address), 0);
    }
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 4);

    EXPECT_EQ(hw_driver_delete_vxlan_vni(0, kVni), 0);
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
    EXPECT_EQ(binding(), nullptr);
    std::vector<std::string> changed = chip::changed_since(before);
    std::erase(changed, "ports");        // the gports' lookups stay
    std::erase(changed, "storm limits"); // an ELAN's VLAN limit stays
    std::erase(changed, "FID settings"); // what the FID pool set on the FID
    std::erase(changed, "flushes");      // its addresses were flushed
    EXPECT_THAT(changed, IsEmpty()) << "no entry, nexthop, flood entry or ARP rule is left";
    EXPECT_THAT(host::bridge_log, Contains(host::BridgeEvent{
                                      .added = false, .fid_type = 1, .volt_id = 8, .vid = 0, .vni = kVni, .fid = 0}));
}

TEST_F(VxlanVnis, DeletingAllVnisEmptiesTheBindings)
{
    ASSERT_EQ(configure_endpoint(), 0);
    for (const uint32_t vni : {kVni, kVni + 1, kVni + 2}) {
        ASSERT_EQ(hw_driver_create_vxlan_vni(0, vni, 0, kOuterVlan, 1), 0);
    }
    {
        const Guard lock(g_sdk_lock);
        EXPECT_EQ(switch_delete_vxlan_vni_all(0), 0);
    }
    EXPECT_TRUE(g_switch_vxlan_fid_list.empty());
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
    EXPECT_TRUE(chip::overlay_tunnels.empty());
}

} // namespace
