/*
 * Places static MACs behind VTEPs and UNIs and checks the FDB entry against the interface it
 * should point to. An add through the driver finds or makes the tunnel, marks it as carrying
 * static MACs and stores its nexthop in the entry; a delete removes the entry and leaves the
 * tunnel. The internal functions take an interface id instead, and their adds are run under the
 * vOLT lock.
 */
#include "base/debug.h"
#include "chip/fdb.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/static_macs.h"
#include "features/vxlan/uni_interface.h"
#include "vxlan.h"

#include <ctc/error.h>
#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

#include <arpa/inet.h>

namespace {

using VxlanStaticMacs = Vxlan;

constexpr chip::FdbMac kMac = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0x01};
// Differs from kMac in the last byte alone, so a lookup in the same FID has to compare the whole
// address.
constexpr chip::FdbMac kOtherMac = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0x02};

// Converts both tunnel addresses to network byte order, as the driver expects. The signed VLAN
// lets a test pass -1.
int add_behind_vtep(const chip::FdbMac& mac, int32_t outer_vlan = kOuterVlan,
                    uint32_t port_type = kVxlanPortTypeLogical)
{
    const uint32_t sip = htonl(kLocalIp);
    const uint32_t dip = htonl(kRemoteIp);
    return hw_driver_add_vxlan_nni_static_mac(0, mac.data(), port_type, kUplink, kVni,
                                              static_cast<uint32_t>(outer_vlan), &sip, &dip, kNextHopMac);
}

TEST_F(VxlanStaticMacs, MacsBehindOneVtepShareItsTunnelWhichCarriesTheirVni)
{
    ASSERT_EQ(add_behind_vtep(kMac), 0);
    ASSERT_EQ(add_behind_vtep(kOtherMac), 0);
    // The first add makes the tunnel and the second reuses it; no other interface is configured in
    // this test.
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 1);
    const switch_vxlan_interface& tunnel = *g_switch_vxlan_intf_list.begin();
    EXPECT_EQ(tunnel.intf.nni_intf.pkt_vni, kVni);
    EXPECT_EQ(tunnel.intf.nni_intf.outer_remote_ip, kRemoteIp);
    // This mark is what keeps the tunnel when its VTEP is later removed from the flood entry.
    EXPECT_EQ(tunnel.flags, VXLAN_NNI_INTF_FLAG_STATIC_MAC);
    for (const chip::FdbMac& mac : {kMac, kOtherMac}) {
        const chip::FdbEntry* entry = chip::fdb.find(mac, kFirstFid);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->nhid, tunnel.nexthop_id[0]);
        EXPECT_EQ(entry->flag, CTC_L2_FLAG_IS_STATIC);
    }
    // The driver takes and releases its own locks, so none may be left held after the adds.
    EXPECT_EQ(locks_held(), 0);

    EXPECT_EQ(hw_driver_delete_vxlan_nni_static_mac(0, kMac.data(), kVni), 0);
    EXPECT_EQ(chip::fdb.find(kMac, kFirstFid), nullptr);
    EXPECT_EQ(hw_driver_delete_vxlan_nni_static_mac(0, kMac.data(), kVni), 0) << "gone already";
    EXPECT_EQ(g_switch_vxlan_intf_list.size(), 1) << "the tunnel stays";
}

TEST_F(VxlanStaticMacs, TheFirstAndLastOuterVlansAreTaken)
{
    ASSERT_EQ(add_behind_vtep(kMac, 0), 0);
    ASSERT_EQ(add_behind_vtep(kOtherMac, 4095), 0);
    EXPECT_NE(chip::fdb.find(kMac, kFirstFid), nullptr);
    EXPECT_NE(chip::fdb.find(kOtherMac, kFirstFid), nullptr);
}

TEST_F(VxlanStaticMacs, AnExistingTunnelIsMarked)
{
    vxlan_nni_interface vtep = nni_of(VXLAN_NNI_TYPE_ENCAP);
    // Tunnels made by the driver carry the VNI here, so the hand-made one is given the same value
    // for the add to find it.
    vtep.pkt_vni = kVni;
    const int id = under_volt_lock([&] { return switch_add_vxlan_nni_interface(0, kVni, &vtep, 0); });
    ASSERT_GT(id, 0);
    ASSERT_EQ(add_behind_vtep(kMac), 0);
    EXPECT_EQ(g_switch_vxlan_intf_list.size(), 1);
    // The id from the first add leads to the same interface, now flagged, so the static MAC reused
    // the tunnel instead of replacing it.
    EXPECT_EQ(switch_vxlan_interface_by_id(static_cast<uint32_t>(id))->flags, VXLAN_NNI_INTF_FLAG_STATIC_MAC);
}

TEST_F(VxlanStaticMacs, ADeleteForAVniWithoutAFidBindsOneAndFindsNoAddress)
{
    // The internal delete resolves the VNI to a FID before it looks for the address. An unknown
    // VNI is thus bound on the way, although the delete then fails.
    EXPECT_EQ(switch_delete_vxlan_static_mac(0, kMac.data(), kVni), CTC_E_ENTRY_NOT_EXIST);
    uint16_t fid = 0;
    ASSERT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), 0) << "the lookup bound the VNI";
    EXPECT_EQ(fid, kFirstFid);
    EXPECT_EQ(host::bridge_log.size(), 1U) << "and announced its FID";
    EXPECT_EQ(locks_held(), 0);

    constexpr uint32_t kUnboundVni = kVni + 1;
    // The driver's delete turns the missing entry into 0, but the binding still happens: a second
    // new VNI takes the next FID, kFirstFid + 1.
    EXPECT_EQ(hw_driver_delete_vxlan_nni_static_mac(0, kMac.data(), kUnboundVni), 0);
    EXPECT_EQ(switch_vxlan_get_fid_by_vni(kUnboundVni, &fid), 0);
    EXPECT_EQ(fid, kFirstFid + 1);
}

TEST_F(VxlanStaticMacs, ARefusedFdbEntryIsReportedAndReturned)
{
    chip::fail("ctc_l2_add_fdb_with_nexthop");
    g_switch_debug_flags = 1;
    // The status is checked inside the captured call. The -29000 in the text is the CTC_E_HW_FAIL
    // that the add returns, so the chip's code reaches the caller unchanged.
    EXPECT_THAT(console_of([] { EXPECT_EQ(add_behind_vtep(kMac), CTC_E_HW_FAIL); }),
                HasSubstr("Error: switch_add_vxlan_nni_static_mac line,N\r\n"
                          "ctc_l2_add_fdb_with_nexthop fail rv -29000\n\r"));
}

TEST_F(VxlanStaticMacs, BadArgumentsAndKeyTypeTwoChangeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(add_behind_vtep(kMac, 4096), SWITCH_E_PARAM);
    EXPECT_EQ(add_behind_vtep(kMac, -1), SWITCH_E_PARAM);
    EXPECT_EQ(add_behind_vtep(kMac, kOuterVlan, 2), SWITCH_E_PARAM);
    // One address serves as source and destination, since these calls must be refused before
    // either is used.
    const uint32_t address = htonl(kRemoteIp);
    EXPECT_EQ(hw_driver_add_vxlan_nni_static_mac(2, kMac.data(), 0, kUplink, kVni, kOuterVlan, &address, &address,
                                                 kNextHopMac),
              SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_add_vxlan_nni_static_mac(0, kMac.data(), 0, kUplink, kVni, kOuterVlan, nullptr, &address,
                                                 kNextHopMac),
              SWITCH_E_PARAM);
    EXPECT_EQ(
        hw_driver_add_vxlan_nni_static_mac(0, nullptr, 0, kUplink, kVni, kOuterVlan, &address, &address, kNextHopMac),
        SWITCH_E_PARAM);
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(hw_driver_add_vxlan_nni_static_mac(0, nullptr, 2, kUplink, kVni, kOuterVlan, &address,
                                                                 &address, kNextHopMac),
                              SWITCH_E_PARAM);
                }),
                HasSubstr("port_type(2)>1(1)\r\n"))
        << "the port type is checked before the MAC";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    ASSERT_EQ(switch_ctc_set_vxlan_nni_scl_type(2), 0);
    // Taken after the key type is set, so the comparison covers just the add and the delete. Under
    // key type 2 both return 0 without making a tunnel or an entry.
    const chip::Snapshot keyed = chip::snapshot();
    EXPECT_EQ(add_behind_vtep(kMac), 0);
    EXPECT_EQ(hw_driver_delete_vxlan_nni_static_mac(0, kMac.data(), kVni), 0);
    EXPECT_THAT(chip::changed_since(keyed), IsEmpty());
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
}

TEST_F(VxlanStaticMacs, AMacBehindAUniSitsOnItsFirstGport)
{
    const vxlan_uni_interface uni = uni_of(VXLAN_UNI_TYPE_PORT_MAPPING, 0, kSlot);
    const int id = under_volt_lock([&] { return switch_add_vxlan_uni_interface(0, kVni, &uni, 0); });
    ASSERT_GT(id, 0);
    ASSERT_EQ(
        under_volt_lock([&] { return switch_add_vxlan_static_mac(0, kMac.data(), kVni, static_cast<uint32_t>(id)); }),
        0);
    const chip::FdbEntry* entry = chip::fdb.find(kMac, kFirstFid);
    ASSERT_NE(entry, nullptr);
    // The slot port has two internal gports on vOLT 0, 0x30 and 0x39, and the entry takes the
    // first. A UNI's entry names a gport here, where a tunnel's names a nexthop.
    EXPECT_EQ(entry->gport, 0x30U);
    EXPECT_EQ(switch_add_vxlan_static_mac(0, nullptr, kVni, 1), SWITCH_E_PARAM);
    // No interface has id 99. The lookup is run under the vOLT lock like the add above, whereas
    // the null MAC is refused without it.
    EXPECT_EQ(under_volt_lock([&] { return switch_add_vxlan_static_mac(0, kMac.data(), kVni, 99); }),
              SWITCH_E_NOT_FOUND);
}

} // namespace
