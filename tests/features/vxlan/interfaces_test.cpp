#include "chip/fdb.h"
#include "chip/l2.h"
#include "chip/nexthop.h"
#include "chip/overlay_tunnel.h"
#include "features/vxlan/chip_entries.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/flood.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "vxlan.h"

namespace {

using VxlanInterfaces = Vxlan;

constexpr uint32_t kBoth = VXLAN_NNI_TYPE_ENCAP | VXLAN_NNI_TYPE_DECAP;

int add_nni(const vxlan_nni_interface& nni, uint32_t flags = 0)
{
    return under_volt_lock([&] { return switch_add_vxlan_nni_interface(0, kVni, &nni, flags); });
}

int remove(uint32_t id)
{
    return under_volt_lock([&] { return switch_delete_vxlan_interface(0, id); });
}

TEST_F(VxlanInterfaces, AnNniOfBothKindsEndsAndStartsTunnelsAndGivesItsId)
{
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    const int id = add_nni(nni_of(kBoth), VXLAN_NNI_INTF_FLAG_STATIC_MAC);
    ASSERT_EQ(id, 1);
    switch_vxlan_interface* intf = nullptr;
    ASSERT_EQ(switch_get_vxlan_interface(1, &intf), 0);
    EXPECT_EQ(intf->gport[0], uplink_gport());
    EXPECT_EQ(intf->gport_num, 1U);
    EXPECT_NE(intf->logic_port[0], 0U);
    EXPECT_EQ(intf->flags, VXLAN_NNI_INTF_FLAG_STATIC_MAC);
    EXPECT_EQ(intf->intf.nni_intf.strip_vlan, 0U) << "the VNI keeps its inner tag";
    EXPECT_EQ(intf->fid, kFirstFid);

    const ctc_overlay_tunnel_t& tunnel = chip::overlay_tunnels.at({kVni + 1, kLocalIp, 0, false});
    EXPECT_EQ(tunnel.dst_vn_id, kVni);
    EXPECT_EQ(tunnel.logic_src_port, intf->logic_port[0]);
    const auto nexthop = chip::nexthops.at(intf->nexthop_id[0]).as<ctc_ip_tunnel_nh_param_t>();
    EXPECT_EQ(nexthop.gport, uplink_gport());
    EXPECT_EQ(nexthop.vid, kOuterVlan);
    EXPECT_EQ(nexthop.ip_sa[0], kLocalIp);
    EXPECT_EQ(nexthop.ip_da[0], kRemoteIp);
    EXPECT_EQ(nexthop.tunnel_type, CTC_TUNNEL_TYPE_VXLAN_IN4);
    EXPECT_EQ(nexthop.flag, 0U);
    EXPECT_EQ(chip::logic_port_nexthops.at(static_cast<uint16_t>(intf->logic_port[0])), intf->nexthop_id[0]);
}

TEST_F(VxlanInterfaces, AnEncapsulatingNniNeedsAnUplinkOrATrunk)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(console_of([] { EXPECT_EQ(add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, kSlot)), SWITCH_E_PARAM); }),
              "Error: switch_add_vxlan_nni_interface line,N\r\nport 1 is not uplink port\n\r");
    EXPECT_EQ(add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, 3, 2)), SWITCH_E_PARAM);
    EXPECT_EQ(under_volt_lock([] { return switch_add_vxlan_nni_interface(0, kVni, nullptr, 0); }), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    const int trunk = add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, 3, 1));
    ASSERT_GT(trunk, 0);
    EXPECT_EQ(switch_vxlan_interface_by_id(static_cast<uint32_t>(trunk))->gport[0], 0x1F03U);
    EXPECT_GT(add_nni(nni_of(VXLAN_NNI_TYPE_DECAP, kSlot)), 0) << "a decapsulating NNI has no port to test";
}

TEST_F(VxlanInterfaces, AFailedNniAddUndoesWhatItMadeButTheBindingAndTheVlanInterface)
{
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    uint16_t fid = 0;
    uint16_t l3if = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &l3if), 0);
    for (int nth = 1;; ++nth) {
        const chip::Snapshot before = chip::snapshot();
        chip::fail_any(nth);
        const int status = add_nni(nni_of(kBoth));
        if (chip::cancel_failures()) {
            ASSERT_GT(status, 0);
            break;
        }
        if (status > 0) { // a step whose result does not count
            ASSERT_EQ(remove(static_cast<uint32_t>(status)), 0);
            continue;
        }
        std::vector<std::string> changed = chip::changed_since(before);
        std::erase(changed, "L3 interfaces"); // its routing switches are set again
        std::erase(changed, "ports");         // the termination lookup of the gport stays
        EXPECT_THAT(changed, IsEmpty()) << "call " << nth;
    }
    EXPECT_TRUE(g_switch_vxlan_intf_list.size() == 1);
}

TEST_F(VxlanInterfaces, ADeleteTakesEveryPartAndTheIdOnce)
{
    uint16_t fid = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    uint16_t l3if = 0;
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &l3if), 0);
    const chip::Snapshot before = chip::snapshot();
    const int id = add_nni(nni_of(kBoth));
    ASSERT_GT(id, 0);
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_tunnel_add_bum_entry(0, kVni, static_cast<uint32_t>(id)); }),
              0);
    EXPECT_EQ(chip::flood_entries.at(fid).nexthops.size(), 1U);

    EXPECT_EQ(remove(static_cast<uint32_t>(id)), 0);
    std::vector<std::string> changed = chip::changed_since(before);
    std::erase(changed, "L3 interfaces");
    std::erase(changed, "ports");
    std::erase(changed, "logic port nexthops"); // a freed logic port's destination is only overwritten
    EXPECT_THAT(changed, IsEmpty()) << "a flooding NNI leaves the flood entry too";
    EXPECT_EQ(remove(static_cast<uint32_t>(id)), SWITCH_E_NOT_FOUND);
}

} // namespace
