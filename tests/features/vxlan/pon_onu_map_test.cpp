/*
 * Checks the mode that maps a PON slot's ONU traffic onto VXLAN. Switching a slot in turns off the
 * extenders of its chip ports, adds one ingress and one egress classifier entry on the first
 * gport, sets a port property and installs three trap rules that mapped slots share. Switching it
 * out reverses these steps. The tests follow this through the simulated chip, with injected
 * failures at several steps, and also check how packets are sent and received while a slot is
 * mapped. Many of them count entries before the call, so what start-up installed does not matter.
 */
#include "base/id_pools.h"
#include "chip/acl.h"
#include "chip/packet.h"
#include "chip/port.h"
#include "chip/port_direction.h"
#include "chip/scl.h"
#include "chip/vlan.h"
#include "core/classify/scl_entry_ids.h"
#include "core/model/volt_table.h"
#include "features/packet/port_send.h"
#include "features/packet/rx_fixture.h"
#include "features/vxlan/pon_onu_map.h"
#include "host/chassis.h"
#include "vxlan.h"

#include <ctc/packet.h>
#include <ctc/scl.h>
#include <oltswitch/packet.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kSecondSlot = 2;
// Part of the key under which the chip's port direction table is read: the tests expect the value
// 1 there while the slot is mapped and 0 after it is switched out.
constexpr ctc_port_property_t kMappingProperty = 2110;

/// Slot ports 1 and 2 in a work mode over two chip ports each, as a card's insertion leaves them: their extenders
/// on, members of vOLT 0 and of its VLAN 4089.
class VxlanPonOnuMap : public testing::Test {
protected:
    // The boot comes first because the work modes and the FID lookup need a running driver. The
    // ASSERT on two gports protects the tests that index gports_[0] and gports_[1].
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        for (const int32_t slot : {kSlot, kSecondSlot}) {
            ASSERT_EQ(hw_driver_set_port_work_mode(0, slot, 0, SWITCH_WORK_MODE_10GKR, 2), 0);
        }
        ASSERT_EQ(switch_port_gports(kSlot, &gports_), 0);
        ASSERT_EQ(gports_.size(), 2U);
        ASSERT_EQ(switch_volt_tab_fid_get(0, VLAN_4089, &fid_4089_), 0);
    }

    bool extender_on(uint32_t gport) const { return chip::ports.at(gport).extender.has_value(); }

    // Listed in gport order, so {false, true} means that only the first chip port's extender is
    // off.
    std::vector<bool> extenders() const { return {extender_on(gports_[0]), extender_on(gports_[1])}; }

    // The gports of kSlot alone; a test that needs those of kSecondSlot looks them up itself.
    PortGports gports_;
    uint16_t fid_4089_ = 0;
};

// The switch is a plain int so that tests can also pass values outside 0 and 1, such as 2 and -1.
int enable(int32_t port, int32_t on)
{
    return switch_enable_vxlan_pon_onu_map(port, on);
}

// The receive handler is a plain function without a context argument, so it leaves its results
// here. Nothing clears the list, and a second test that used it would have to do so first.
std::vector<int> s_src_vlans;

int record_src_vlan(uint32_t /*volt_id*/, uint32_t /*unit*/, switch_rx_port_info_t* /*port_info*/, uint8_t* /*frame*/,
                    int /*length*/, int /*cosq*/, int /*tag_flag*/, int src_vlan, int /*port_type*/)
{
    s_src_vlans.push_back(src_vlan);
    return 0;
}

TEST_F(VxlanPonOnuMap, AMappedSlotTakesItsTrafficWholeThroughItsFirstGport)
{
    const size_t rules = chip::acl_entries.size();
    ASSERT_EQ(extenders(), (std::vector<bool>{true, true}));
    ASSERT_EQ(enable(kSlot, 1), 0);
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(kSlot), 1);
    EXPECT_EQ(extenders(), (std::vector<bool>{false, false}));

    const uint32_t gport = gports_[0];
    // The id tables are indexed from 0 while slot ports count from 1, hence kSlot - 1.
    const chip::SclEntry& ingress = chip::scl_entries.at(g_vxlan_slot_wqt_scl_ingress_eid[kSlot - 1]);
    EXPECT_EQ(ingress.entry.key_type, CTC_SCL_KEY_HASH_PORT_2VLAN);
    EXPECT_EQ(ingress.entry.key.hash_port_2vlan.gport, gport);
    EXPECT_EQ(ingress.entry.key.hash_port_2vlan.svlan, VLAN_4088) << "the port's default VLAN";
    EXPECT_EQ(ingress.entry.key.hash_port_2vlan.cvlan, VLAN_4089);
    EXPECT_EQ(ingress.fid(), fid_4089_);
    EXPECT_TRUE(ingress.installed);

    // The egress entry matches only the S-VLAN 4089, while the ingress entry above needs the pair
    // 4088 and 4089.
    const chip::SclEntry& egress = chip::scl_entries.at(g_vxlan_slot_wqt_scl_egress_eid[kSlot - 1]);
    EXPECT_EQ(egress.group_id, CTC_SCL_GROUP_ID_HASH_PORT_SVLAN);
    EXPECT_EQ(egress.entry.key_type, CTC_SCL_KEY_HASH_PORT_SVLAN);
    EXPECT_EQ(egress.entry.key.hash_port_svlan.gport, gport);
    EXPECT_EQ(egress.entry.key.hash_port_svlan.dir, 1);
    EXPECT_EQ(egress.entry.key.hash_port_svlan.svlan, VLAN_4089);
    EXPECT_EQ(egress.entry.action.type, CTC_SCL_ACTION_EGRESS);
    EXPECT_EQ(egress.entry.action.flag, CTC_SCL_EGS_ACTION_FLAG_VLAN_EDIT);
    EXPECT_EQ(egress.entry.action.egs_tag.stag_op, 2);
    EXPECT_EQ(egress.entry.action.egs_tag.svid_sl, 2);
    EXPECT_EQ(egress.entry.action.svid, 0);
    EXPECT_TRUE(egress.installed);

    EXPECT_EQ(chip::port_directions.at({gport, kMappingProperty, 0}), 1U);
    EXPECT_EQ(chip::acl_entries.size(), rules + 3) << "the three trap rules";
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(kSecondSlot), 0);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(VxlanPonOnuMap, TheTrapRulesStayWhileAnySlotIsMapped)
{
    const size_t rules = chip::acl_entries.size();
    ASSERT_EQ(enable(kSlot, 1), 0);
    ASSERT_EQ(enable(kSecondSlot, 1), 0);
    EXPECT_EQ(chip::acl_entries.size(), rules + 3) << "installed once";
    // With two slots mapped, taking out the first must leave the shared rules in place, as the
    // second still needs them. They go only when the last mapped slot leaves.
    ASSERT_EQ(enable(kSlot, 0), 0);
    EXPECT_EQ(chip::acl_entries.size(), rules + 3);
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(kSlot), 0);
    EXPECT_EQ(extenders(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(chip::scl_entries.contains(0)) << "no entry id 0 was made";
    EXPECT_EQ(chip::port_directions.at({gports_[0], kMappingProperty, 0}), 0U);
    // An id of 0 marks a slot without an entry, so it has to be cleared here or a later switch
    // would take the slot for mapped.
    EXPECT_EQ(g_vxlan_slot_wqt_scl_egress_eid[kSlot - 1], 0U);

    const size_t entries = chip::scl_entries.size();
    // The second slot owns one ingress and one egress entry, which accounts for the drop of 2.
    ASSERT_EQ(enable(kSecondSlot, 0), 0);
    EXPECT_EQ(chip::acl_entries.size(), rules);
    EXPECT_EQ(chip::scl_entries.size(), entries - 2);
}

TEST_F(VxlanPonOnuMap, ASecondSwitchOfTheSameWayIsRefusedAndChangesNothing)
{
    ASSERT_EQ(enable(kSlot, 1), 0);
    chip::Snapshot before = chip::snapshot();
    // The inner call is made directly because the full switch changes the extenders first and
    // would stop there, before reaching this check.
    EXPECT_EQ(switch_set_vxlan_wqt_when_pon_onu_map(kSlot, 1), SWITCH_E_EXISTS);
    // The chip refuses to switch off an extender that is off, and the slot stays in the mode.
    EXPECT_EQ(enable(kSlot, 1), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(kSlot), 1);

    ASSERT_EQ(enable(kSlot, 0), 0);
    before = chip::snapshot();
    // Calling enable(kSlot, 0) here would meet the extenders first, which are on again, and would
    // not show this result.
    EXPECT_EQ(switch_set_vxlan_wqt_when_pon_onu_map(kSlot, 0), SWITCH_E_EMPTY);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(VxlanPonOnuMap, BadArgumentsAreRefusedWithTheirMessage)
{
    const chip::Snapshot before = chip::snapshot();
    // Each call is wrapped in a lambda so that it runs inside console_of, which captures the
    // message while the inner EXPECT checks the code. Port 8 lies within the range 1 to 18 but is
    // the uplink, so it passes the range check and fails the slot check.
    const struct {
        std::function<int()> call;
        const char* message;
    } cases[] = {
        {[] { return switch_get_vxlan_pon_onu_map_en(0); },
         "Error: switch_get_vxlan_pon_onu_map_en line,N\r\nport(0)<1(1)\r\n"},
        {[] { return switch_get_vxlan_pon_onu_map_en(19); },
         "Error: switch_get_vxlan_pon_onu_map_en line,N\r\nport(19)>18(18)\r\n"},
        {[] { return enable(kSlot, 2); }, "Error: switch_enable_vxlan_pon_onu_map line,N\r\nenable(2)>1(1)\r\n"},
        {[] { return enable(kSlot, -1); }, "Error: switch_enable_vxlan_pon_onu_map line,N\r\nenable(-1)<0(0)\r\n"},
        {[] { return enable(kUplink, 1); }, "Error: switch_enable_vxlan_pon_onu_map line,N\r\nport 8 is not slot\n\r"},
        {[] { return switch_set_vxlan_wqt_when_pon_onu_map(kUplink, 0); },
         "Error: switch_set_vxlan_wqt_when_pon_onu_map line,N\r\nport 8 is not slot\n\r"},
        {[] { return switch_set_vxlan_wqt_acl(-1); }, "Error: switch_set_vxlan_wqt_acl line,N\r\nenable(-1)<0(0)\r\n"},
        {[] { return switch_set_vxlan_wqt_acl(2); }, "Error: switch_set_vxlan_wqt_acl line,N\r\nenable(2)>1(1)\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(console_of([&] { EXPECT_EQ(c.call(), SWITCH_E_PARAM); }), c.message);
    }
    for (const int32_t port : {1, 18}) { // the first and last ports of the map
        EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(port), 0) << port;
    }
    // SetUp gives a work mode only to kSlot and kSecondSlot, so slot 3 passes the argument checks
    // and fails later, when its first gport is looked up.
    constexpr int32_t kSlotWithoutWorkMode = 3;
    EXPECT_EQ(switch_set_vxlan_wqt_when_pon_onu_map(kSlotWithoutWorkMode, 1), SWITCH_E_NOT_FOUND) << "no first gport";
    // One comparison covers the whole table of calls: none of them may have changed the chip
    // before it was refused.
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(VxlanPonOnuMap, TheTrapRulesTrapVlan4089sManagementFramesAndNeedTheDeviceMac)
{
    const size_t rules = chip::acl_entries.size();
    ASSERT_EQ(switch_set_vxlan_wqt_acl(1), 0);
    std::set<std::tuple<uint16_t, uint32_t, uint8_t>> added; // ethertype, priority, last byte of the MAC
    // Start-up rules are in the same table, so the new ones are picked out by their inner VLAN.
    // The mask is tested too, since a key field with a zero mask matches nothing in particular.
    for (const auto& [id, stored] : chip::acl_entries) {
        const ctc_acl_key_fields_t& key = stored.entry.key.u;
        if (key.cvlan == VLAN_4089 && key.cvlan_mask != 0) {
            added.emplace(key.eth_type, stored.priority, key.mac_da[5]);
        }
    }
    EXPECT_THAT(added, UnorderedElementsAre(std::tuple(0, 60000, 0x01), std::tuple(0x0806, 60000, 0),
                                            std::tuple(0x7800, 0, 0)));
    // The set would merge two equal rules into one, so the total is checked as well.
    EXPECT_EQ(chip::acl_entries.size(), rules + 3);
    ASSERT_EQ(switch_set_vxlan_wqt_acl(0), 0);
    EXPECT_EQ(chip::acl_entries.size(), rules);

    // Cleared only after the rules are gone, so the count below shows that the refused call added
    // none of the three.
    host::chassis.device_mac.reset();
    EXPECT_EQ(switch_set_vxlan_wqt_acl(1), -1);
    EXPECT_EQ(chip::acl_entries.size(), rules) << "no rule is touched";
}

TEST_F(VxlanPonOnuMap, AFailedSwitchIntoTheModeLeavesTheExtendersItSwitchedAndTheOtherWayRestoresThem)
{
    const size_t rules = chip::acl_entries.size();
    const size_t entries = chip::scl_entries.size();
    // The second gport's extender, the slot's ingress entry, its egress entry.
    const struct {
        const char* function;
        int nth;
        std::vector<bool> extenders_left;
        int switched_back; ///< what switching the slot out of the mode then gives
    } failures[] = {
        {"ctc_bpe_set_port_extender", 2, {false, true}, CTC_E_ENTRY_EXIST}, // the second gport's is on already
        {"ctc_scl_add_entry", 1, {false, false}, SWITCH_E_EMPTY},
        {"ctc_scl_add_entry", 2, {false, false}, SWITCH_E_EMPTY},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(std::string(failure.function) + " " + std::to_string(failure.nth));
        chip::fail(failure.function, CTC_E_HW_FAIL, failure.nth);
        EXPECT_EQ(enable(kSlot, 1), CTC_E_HW_FAIL);
        EXPECT_EQ(extenders(), failure.extenders_left);
        EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(kSlot), 0);
        // In the last row the ingress entry was already added when the egress entry failed, so an
        // unchanged count shows that it was taken out again.
        EXPECT_EQ(chip::scl_entries.size(), entries);
        EXPECT_EQ(chip::acl_entries.size(), rules);

        // Extenders are restored before the entries are removed. In the first row the second gport
        // answers that it is on already; in the others both go on and the removal then finds no
        // entries. Either way both are on again, which the next row relies on.
        EXPECT_EQ(enable(kSlot, 0), failure.switched_back);
        EXPECT_EQ(extenders(), (std::vector<bool>{true, true}));
    }
    ASSERT_EQ(enable(kSlot, 1), 0) << "nothing was left to block it";
}

TEST_F(VxlanPonOnuMap, AHashConflictPutsTheEgressEntryInAGroupOfItsOwnWhichItsRemovalGivesBack)
{
    const size_t groups = chip::scl_groups.size();
    // The first add is the ingress entry, so the second is the egress entry. Its hash conflict is
    // not passed on to the caller: the entry is added once more as a TCAM entry, in a port group
    // made for it.
    chip::fail("ctc_scl_add_entry", CTC_E_HASH_CONFLICT, 2);
    ASSERT_EQ(enable(kSlot, 1), 0);
    const chip::SclEntry& egress = chip::scl_entries.at(g_vxlan_slot_wqt_scl_egress_eid[kSlot - 1]);
    EXPECT_EQ(egress.entry.key_type, CTC_SCL_KEY_TCAM_MAC);
    EXPECT_EQ(egress.entry.key.tcam_mac.flag, CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN);
    EXPECT_EQ(egress.entry.key.tcam_mac.svlan, VLAN_4089);
    // The mask covers all 12 bits of the VLAN id, so the TCAM entry matches VLAN 4089 exactly, as
    // the hash entry would.
    EXPECT_EQ(egress.entry.key.tcam_mac.svlan_mask, 0x0FFF);
    EXPECT_EQ(egress.entry.action.type, CTC_SCL_ACTION_EGRESS);
    const ctc_scl_group_info_t& group = chip::scl_groups.at(egress.group_id);
    EXPECT_EQ(group.type, CTC_SCL_GROUP_TYPE_PORT);
    EXPECT_EQ(group.un.gport, gports_[0]);
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(kSlot), 1);

    // Copied before the slot is switched out, since the removal deletes the entry that the
    // reference points to.
    const uint32_t group_id = egress.group_id;
    ASSERT_EQ(enable(kSlot, 0), 0);
    EXPECT_EQ(chip::scl_groups.size(), groups);
    uint32_t reused = 0;
    EXPECT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_SCL_GROUPID, &reused), 0);
    EXPECT_EQ(reused, group_id) << "the group's id went back to its pool";

    // A TCAM entry that cannot be added gives its group back too.
    chip::fail("ctc_scl_add_entry", CTC_E_HASH_CONFLICT, 2);
    chip::fail("ctc_scl_add_entry", CTC_E_HW_FAIL, 3);
    EXPECT_EQ(enable(kSlot, 1), CTC_E_HW_FAIL);
    EXPECT_EQ(chip::scl_groups.size(), groups);
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(kSlot), 0);
}

TEST_F(VxlanPonOnuMap, AMappedSlotSendsOneCopyWithoutSvlanAndReceivesByTheInnerVlan)
{
    ASSERT_EQ(enable(kSlot, 1), 0);
    const std::vector<uint8_t> frame = ethernet_frame(100, 300);
    chip::sent_packets.clear();
    // For an unmapped slot the flag decides which chip ports get a copy. A mapped slot sends one
    // copy to its first gport for either value, so these two calls and the one below make three
    // packets.
    for (const uint32_t flag : {kSlotSendAll, kSlotSendSkipFirst}) {
        EXPECT_EQ(switch_ctc_send_pkt_to_port_tag(0, kSlot, frame.data(), 100, 1, 0, flag), 0);
    }
    EXPECT_EQ(hw_driver_send_pkt_to_port_tag(0, kSlot, frame.data(), 100, 0), 0);
    ASSERT_EQ(chip::sent_packets.size(), 3U);
    for (const chip::SentPacket& sent : chip::sent_packets) {
        EXPECT_EQ(sent.tx_info.dest_gport, gports_[0]);
        EXPECT_EQ(sent.tx_info.flags, CTC_PKT_FLAG_SRC_SVID_VALID | CTC_PKT_FLAG_NHID_VALID | CTC_PKT_FLAG_MCAST);
        EXPECT_EQ(sent.tx_info.src_svid, 0);
    }
    // The 100 bytes lose the 4-byte VLAN tag, leaving 96.
    EXPECT_EQ(chip::sent_packets[2].bytes.size(), 96U) << "untagged as asked";

    // A slot out of the mode is served as before, on its internal ports.
    chip::sent_packets.clear();
    EXPECT_EQ(switch_ctc_send_pkt_to_port_tag(0, kSecondSlot, frame.data(), 100, 1, 0, kSlotSendAll), 0);
    ASSERT_FALSE(chip::sent_packets.empty());
    // The source S-VLAN flag is absent here, which is the difference from the mapped slot above.
    EXPECT_EQ(chip::sent_packets[0].tx_info.flags, CTC_PKT_FLAG_NHID_VALID | CTC_PKT_FLAG_MCAST);

    ASSERT_EQ(hw_driver_register_rx_handler(0, record_src_vlan, 0), 0);
    PortGports second;
    ASSERT_EQ(switch_port_gports(kSecondSlot, &second), 0);
    // Both slots get a packet with the same VLANs, outer 4088 and inner 777. The handler is told
    // 777 for the mapped slot and 4088 for the other, in the order of this loop.
    for (const uint32_t gport : {gports_[0], second[0]}) {
        chip::ReceivedPacket packet = packet_of(ethernet_frame(64, 4088), gport);
        packet.rx_info.src_svid = 4088;
        packet.rx_info.src_cvid = 777;
        EXPECT_EQ(chip::deliver(packet), 1);
    }
    EXPECT_EQ(s_src_vlans, (std::vector<int>{777, 4088}));
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
