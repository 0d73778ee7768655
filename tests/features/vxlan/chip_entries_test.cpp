/*
 * Drives the calls that write VXLAN entries to the chip: tunnel terminations, routed VLAN
 * interfaces and the endpoint configuration. Each test makes a call, then looks in the simulated
 * chip's tables for the entry and its key. Several tests arm a chip failure first, to see whether
 * the call falls back, undoes its work or keeps an id reserved. The tunnel key depends on a type
 * set beforehand by switch_ctc_set_vxlan_nni_scl_type, so that order matters.
 */
#include "base/id_pools.h"
#include "chip/l3if.h"
#include "chip/opf.h"
#include "chip/overlay_tunnel.h"
#include "chip/port.h"
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "features/vxlan/chip_entries.h"
#include "features/vxlan/endpoint.h"
#include "features/vxlan/module.h"
#include "host/chassis.h"
#include "vxlan.h"

#include <oltswitch/card.h>
#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

#include <arpa/inet.h>
#include <set>

namespace {

using VxlanChipEntries = Vxlan;

constexpr uint32_t kPacketVni = 5000;

const ctc_overlay_tunnel_t* tunnel(uint32_t vni, bool flexible)
{
    // The remote address in the key is 0, which fits key type 1 only; the test of key type 2
    // builds its own key.
    return chip::overlay_tunnels.find({vni, kLocalIp, 0, flexible});
}

TEST_F(VxlanChipEntries, AHashConflictMovesTheTunnelToTheFlexibleTableWhereTheRemoveFindsIt)
{
    ASSERT_EQ(switch_ctc_set_vxlan_nni_scl(0, 0, kPacketVni, kVni, kRemoteIp, kLocalIp, 0), 0);
    const ctc_overlay_tunnel_t* plain = tunnel(kPacketVni, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->flag, CTC_OVERLAY_TUNNEL_FLAG_IPDA_ONLY);
    EXPECT_EQ(plain->dst_vn_id, kVni);
    EXPECT_EQ(plain->ipsa[0], 0U) << "key type 1 leaves the remote address out";

    // Only one add meets the conflict. The driver's second attempt goes to the flexible table and
    // succeeds, so the caller still gets 0.
    chip::fail("ctc_overlay_tunnel_add_tunnel", CTC_E_HASH_CONFLICT);
    ASSERT_EQ(switch_ctc_set_vxlan_nni_scl(0, 0, kPacketVni + 1, kVni, kRemoteIp, kLocalIp, 0), 0);
    ASSERT_NE(tunnel(kPacketVni + 1, true), nullptr);

    EXPECT_EQ(switch_ctc_update_vxlan_nni_scl(0, kPacketVni, kVni, kRemoteIp, kLocalIp, 0, 2000), 0);
    EXPECT_EQ(tunnel(kPacketVni, false)->fid, 2000);

    // The remove is not told which table holds the tunnel: this one is in the flexible table and
    // the next in the plain one.
    EXPECT_EQ(switch_ctc_delete_vxlan_nni_scl(0, 0, kPacketVni + 1, kRemoteIp, kLocalIp), 0);
    EXPECT_EQ(switch_ctc_delete_vxlan_nni_scl(0, 0, kPacketVni, kRemoteIp, kLocalIp), 0);
    EXPECT_TRUE(chip::overlay_tunnels.empty());
    EXPECT_EQ(switch_ctc_delete_vxlan_nni_scl(0, 0, kPacketVni, kRemoteIp, kLocalIp), CTC_E_ENTRY_NOT_EXIST);
}

TEST_F(VxlanChipEntries, KeyTypeTwoKeysByBothAddresses)
{
    ASSERT_EQ(switch_ctc_set_vxlan_nni_scl_type(2), 0);
    ASSERT_EQ(switch_ctc_set_vxlan_nni_scl(0, 0x10, kPacketVni, kVni, kRemoteIp, kLocalIp, 0), 0);
    // With key type 2 the remote address is part of the key, and the flag for keying by local
    // address alone is absent.
    const ctc_overlay_tunnel_t* entry = chip::overlay_tunnels.find({kPacketVni, kLocalIp, kRemoteIp, false});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->flag, 0U);
    EXPECT_EQ(chip::ports.at(0x10).scl[CTC_INGRESS][0]->hash_type, 18) << "the gport looks tunnels up";
}

TEST_F(VxlanChipEntries, AVlanInterfaceIsReusedAndOneWithoutARouterMacIsNotKept)
{
    uint16_t first = 0;
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &first), 0);
    EXPECT_EQ(chip::l3_interfaces.at(first).l3if.vlan_id, kOuterVlan);
    EXPECT_EQ(chip::l3_interfaces.at(first).router_mac.num, 1U);
    EXPECT_EQ(chip::l3_interfaces.at(first).property(CTC_L3IF_PROP_IPV4_UCAST), 1U);
    uint16_t again = 0;
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &again), 0);
    EXPECT_EQ(again, first);

    // Taken after the first VLAN's interface exists, so any difference must come from the refused
    // attempts on the second VLAN.
    const chip::Snapshot before = chip::snapshot();
    host::chassis.device_mac.reset();
    uint16_t id = 0;
    EXPECT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan + 1, &id), -1);
    // The device MAC has to be back before the next attempt, or that would stop at the missing
    // address and not reach the armed router MAC failure.
    host::chassis.device_mac = {{0x02, 0, 0, 0, 0, 1}};
    chip::fail("ctc_l3if_set_interface_router_mac");
    EXPECT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan + 1, &id), CTC_E_HW_FAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "the interface and its id are given back";
    // VLAN ids have 12 bits, so 4095 is the largest and 4096 is refused.
    EXPECT_EQ(switch_ctc_config_l3_vlanif(4096, &id), SWITCH_E_PARAM);
}

TEST_F(VxlanChipEntries, AVlanInterfaceThatTheChipKeepsKeepsItsId)
{
    // The ids in use beforehand are remembered, because the failed call does not report the id of
    // the interface it leaves behind.
    std::set<uint16_t> before;
    for (const auto& [id, l3if] : chip::l3_interfaces) {
        before.insert(id);
    }
    // Both failures are needed: the first makes the call undo the interface, and the second makes
    // that undo fail.
    chip::fail("ctc_l3if_set_interface_router_mac");
    chip::fail("ctc_l3if_destory");
    uint16_t id = 0;
    EXPECT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &id), CTC_E_HW_FAIL);
    ASSERT_EQ(chip::l3_interfaces.size(), before.size() + 1) << "the chip kept the interface";
    uint16_t kept = 0;
    for (const auto& [made, l3if] : chip::l3_interfaces) {
        if (!before.contains(made)) {
            kept = made;
        }
    }
    // If the id went back to the pool, a later VLAN could be given an id that the chip still uses.
    EXPECT_TRUE(chip::id_pools.at(SWITCH_CTC_DB_IDX_L3IFID).is_taken(kept));
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan + 1, &id), 0);
    EXPECT_NE(id, kept);
}

TEST_F(VxlanChipEntries, TheEndpointConfigurationSetsTheUplinksAndChecksItsArguments)
{
    const uint32_t vtep = htonl(kLocalIp);
    // These three calls each have one bad argument: a flag of 2, no address, and unit 2. None may
    // store the endpoint address, which the next check reads as still 0.
    EXPECT_EQ(hw_driver_config_vxlan(0, &vtep, 2), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_config_vxlan(0, nullptr, 0), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_config_vxlan(2, &vtep, 0), SWITCH_E_PARAM);
    EXPECT_EQ(g_vxlan_vtep_ip, 0U);

    constexpr int32_t kLastUplink = 31; // uplink card B's last port on type 17
    // The card type is set before the port's work mode, and both come before the port is
    // translated to its gports.
    ASSERT_EQ(hw_driver_card_type_set(switch_ctc_get_uplink_slotid(2), SWITCH_CARD_TYPE_GT3K), 0);
    give_work_mode(kLastUplink, 1);
    uint32_t last[kMaxPortGports] = {};
    uint32_t count = 0;
    ASSERT_EQ(switch_port_logical_to_physical(kLastUplink, last, &count), 0);
    EXPECT_EQ(hw_driver_config_vxlan(0, &vtep, 1), 0);
    EXPECT_EQ(g_vxlan_vtep_ip, kLocalIp);
    EXPECT_EQ(g_vxlan_flood_learning_en, 1U);
    for (const uint32_t gport : {uplink_gport(), last[0]}) { // the first and last uplinks
        const ctc_port_scl_property_t& lookup = *chip::ports.at(gport).scl[CTC_INGRESS][0];
        EXPECT_EQ(lookup.hash_type, 18) << gport;
        EXPECT_EQ(lookup.action_type, 2) << gport;
        EXPECT_EQ(lookup.tcam_type, 5) << gport;
    }
    // The flag is what g_vxlan_flood_learning_en takes over: 1 in the call above, 0 here.
    EXPECT_EQ(hw_driver_config_vxlan(1, &vtep, 0), 0) << "unit 1 and flag 0";
    EXPECT_EQ(g_vxlan_flood_learning_en, 0U);
    // Counts the locks after refused and accepted calls alike, so an early return that kept one
    // would show.
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
