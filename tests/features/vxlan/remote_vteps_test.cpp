/*
 * Adds and removes remote VTEPs through the driver and checks the tunnel interface, its nexthop
 * and the VNI's flood entry together. An add finds or makes a tunnel and joins its nexthop to the
 * flood entry; a removal takes the nexthop out and drops the tunnel unless static MACs still use
 * it. Snapshots taken before a step show whether a failure or a removal left anything behind.
 */
#include "chip/fdb.h"
#include "chip/l2.h"
#include "chip/nexthop.h"
#include "chip/overlay_tunnel.h"
#include "features/vxlan/module.h"
#include "vxlan.h"

#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

#include <arpa/inet.h>

namespace {

/// An endpoint configured at the local address, whose VNI floods already.
class VxlanRemoteVteps : public Vxlan {
protected:
    // The base fixture is set up before anything is configured on it. A failed ASSERT here keeps
    // the test body from running on a half-made endpoint.
    void SetUp() override
    {
        Vxlan::SetUp();
        const uint32_t vtep = htonl(kLocalIp);
        ASSERT_EQ(hw_driver_config_vxlan(0, &vtep, 0), 0);
        ASSERT_EQ(hw_driver_create_vxlan_vni(0, kVni, 0, kOuterVlan, 1), 0);
    }
};

constexpr chip::FdbMac kMac = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0x01};
// The driver takes addresses by pointer in network byte order, while the interface fields compare
// equal to the host-order constants kLocalIp and kRemoteIp.
const uint32_t kRemote = htonl(kRemoteIp);

// The VLAN is signed so that a test can pass -1, which the cast turns into 4294967295.
int add_vtep(int32_t outer_vlan = kOuterVlan, const uint8_t* dmac = kNextHopMac)
{
    return hw_driver_add_vxlan_tunnel_bum_entry(0, 0, kUplink, kVni, static_cast<uint32_t>(outer_vlan), &kRemote, dmac);
}

// Names the tunnel by VNI, outer VLAN and remote address, without port or MAC. The VLAN is fixed,
// so a test that adds on another one must call the driver's delete itself.
int remove_vtep()
{
    return hw_driver_delete_vxlan_tunnel_bum_entry(0, kVni, kOuterVlan, &kRemote);
}

/// The endpoint's interface, or null.
const switch_vxlan_interface* vtep()
{
    const switch_vxlan_interface* found = nullptr;
    for (const switch_vxlan_interface& intf : g_switch_vxlan_intf_list) {
        // The interface kind is tested before nni_intf is read, so a UNI's data is not taken for a
        // tunnel type. The mask also accepts a tunnel that both encapsulates and decapsulates, as
        // key type 2 makes.
        if (intf.intf_type == VXLAN_INTF_TYPE_NNI && (intf.intf.nni_intf.type & VXLAN_NNI_TYPE_ENCAP) != 0) {
            found = &intf;
        }
    }
    return found;
}

std::set<uint32_t> flood_nexthops()
{
    // Throws if the FID has no flood entry; the VNI created in SetUp provides it.
    return chip::flood_entries.at(kFirstFid).nexthops;
}

TEST_F(VxlanRemoteVteps, AVtepFloodsThroughOneTunnelAndLeavesWithIt)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(add_vtep(), 0);
    ASSERT_EQ(add_vtep(), 0) << "the second add finds the tunnel";
    // One interface comes from SetUp and one is the tunnel that both adds share.
    EXPECT_EQ(g_switch_vxlan_intf_list.size(), 2);
    ASSERT_NE(vtep(), nullptr);
    EXPECT_EQ(vtep()->intf.nni_intf.outer_local_ip, kLocalIp);
    EXPECT_EQ(vtep()->intf.nni_intf.outer_remote_ip, kRemoteIp);
    EXPECT_EQ(vtep()->intf.nni_intf.pkt_vni, kVni);
    EXPECT_EQ(flood_nexthops(), std::set<uint32_t>{vtep()->nexthop_id[0]});

    EXPECT_EQ(remove_vtep(), 0);
    EXPECT_EQ(vtep(), nullptr);
    EXPECT_EQ(remove_vtep(), 0) << "a VTEP that is not there";
    std::vector<std::string> changed = chip::changed_since(before);
    // Looking up gports leaves port records behind, so that part is dropped from the comparison.
    std::erase(changed, "ports");
    EXPECT_THAT(changed, IsEmpty());
}

TEST_F(VxlanRemoteVteps, ATunnelThatCarriesStaticMacsOutlivesItsRemoval)
{
    const uint32_t local = htonl(kLocalIp);
    ASSERT_EQ(
        hw_driver_add_vxlan_nni_static_mac(0, kMac.data(), 0, kUplink, kVni, kOuterVlan, &local, &kRemote, kNextHopMac),
        0);
    ASSERT_EQ(add_vtep(), 0);
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 2) << "the static MAC's tunnel is the VTEP's";
    // Copied now, because the checks after the removals need the id the static MAC was given.
    const uint32_t nexthop = vtep()->nexthop_id[0];
    EXPECT_EQ(flood_nexthops(), std::set<uint32_t>{nexthop});

    // The first removal takes the nexthop out of the flood entry. The second finds no membership
    // left and must still return 0 without deleting the tunnel.
    for (int removal = 1; removal <= 2; ++removal) {
        EXPECT_EQ(remove_vtep(), 0) << removal;
        ASSERT_NE(vtep(), nullptr) << removal;
        EXPECT_THAT(flood_nexthops(), IsEmpty()) << removal;
    }
    // The FDB entry still points at this nexthop, so deleting it would leave the static MAC
    // without a destination.
    EXPECT_TRUE(chip::nexthops.contains(nexthop));
    EXPECT_EQ(chip::fdb.find(kMac, kFirstFid)->nhid, nexthop);
}

TEST_F(VxlanRemoteVteps, AFailedJoinRemovesOnlyATunnelMadeForIt)
{
    const chip::Snapshot before = chip::snapshot();
    // The join to the flood entry comes after the tunnel is made, so failing it forces the add to
    // undo a finished tunnel.
    chip::fail("ctc_l2_add_port_to_default_entry");
    EXPECT_EQ(add_vtep(), CTC_E_HW_FAIL);
    std::vector<std::string> changed = chip::changed_since(before);
    std::erase(changed, "ports");
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_EQ(vtep(), nullptr);

    const uint32_t local = htonl(kLocalIp);
    ASSERT_EQ(
        hw_driver_add_vxlan_nni_static_mac(0, kMac.data(), 0, kUplink, kVni, kOuterVlan, &local, &kRemote, kNextHopMac),
        0);
    // This time the add finds the static MAC's tunnel instead of making one, so its undo must
    // leave that tunnel alone.
    chip::fail("ctc_l2_add_port_to_default_entry");
    EXPECT_EQ(add_vtep(), CTC_E_HW_FAIL);
    ASSERT_NE(vtep(), nullptr) << "the static MAC's tunnel stays";
    EXPECT_EQ(chip::fdb.find(kMac, kFirstFid)->nhid, vtep()->nexthop_id[0]);
    EXPECT_TRUE(chip::nexthops.contains(vtep()->nexthop_id[0]));
}

TEST_F(VxlanRemoteVteps, BadArgumentsChangeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    // VLAN ids have 12 bits, so 4096 is the first value out of range.
    EXPECT_EQ(add_vtep(4096), SWITCH_E_PARAM);
    EXPECT_EQ(add_vtep(-1), SWITCH_E_PARAM);
    EXPECT_EQ(add_vtep(kOuterVlan, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_add_vxlan_tunnel_bum_entry(2, 0, kUplink, kVni, kOuterVlan, &kRemote, kNextHopMac),
              SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_add_vxlan_tunnel_bum_entry(0, 0, kUplink, kVni, kOuterVlan, nullptr, kNextHopMac),
              SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_add_vxlan_tunnel_bum_entry(0, 2, kUplink, kVni, kOuterVlan, &kRemote, kNextHopMac),
              SWITCH_E_PARAM)
        << "the interface add tests the port type";
    EXPECT_EQ(hw_driver_delete_vxlan_tunnel_bum_entry(0, kVni, 4096, &kRemote), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_delete_vxlan_tunnel_bum_entry(0, kVni, kOuterVlan, nullptr), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(VxlanRemoteVteps, TheFirstAndLastOuterVlansAndTheLastUnitAreTaken)
{
    const chip::Snapshot before = chip::snapshot();
    // Both ends of the VLAN range are added on unit 0 and deleted with unit 1, which is accepted
    // and finds the same tunnel.
    for (const int32_t vlan : {0, 4095}) {
        ASSERT_EQ(add_vtep(vlan), 0) << vlan;
        EXPECT_NE(vtep(), nullptr) << vlan;
        EXPECT_EQ(hw_driver_delete_vxlan_tunnel_bum_entry(1, kVni, static_cast<uint32_t>(vlan), &kRemote), 0) << vlan;
        EXPECT_EQ(vtep(), nullptr) << vlan;
    }
    EXPECT_THAT(chip::changed_since(before), ElementsAre("L3 interfaces", "id pools"))
        << "only the outer VLANs' interfaces stay, to be shared";
}

TEST_F(VxlanRemoteVteps, UnderKeyTypeTwoAVtepEndsItsOwnTunnelsToo)
{
    // Set before the add, since the tunnel's type and its decapsulation record are decided when it
    // is made.
    ASSERT_EQ(switch_ctc_set_vxlan_nni_scl_type(2), 0);
    ASSERT_EQ(add_vtep(), 0);
    ASSERT_NE(vtep(), nullptr);
    EXPECT_EQ(vtep()->intf.nni_intf.type, VXLAN_NNI_TYPE_ENCAP | VXLAN_NNI_TYPE_DECAP);
    // The record is keyed by VNI and both addresses, so it belongs to this one VTEP and has to go
    // with it.
    EXPECT_TRUE(chip::overlay_tunnels.contains({kVni, kLocalIp, kRemoteIp, false}));
    EXPECT_EQ(remove_vtep(), 0);
    EXPECT_EQ(vtep(), nullptr);
    EXPECT_FALSE(chip::overlay_tunnels.contains({kVni, kLocalIp, kRemoteIp, false}));
}

} // namespace
