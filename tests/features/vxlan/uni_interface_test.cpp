/*
 * Adds and deletes UNI interfaces through the internal functions and checks the chip state they
 * own. In class mode one SCL entry matches a class that is set on the mapping's gports; in logic
 * port mode a gport has its own entry, logic port and destination. An add also handles flooding
 * and storm limits, and a delete must take members out of the flood entry before it frees what
 * they use. Adds and deletes run under the vOLT lock.
 */
#include "chip/fdb.h"
#include "chip/gate.h"
#include "chip/l2.h"
#include "chip/nexthop.h"
#include "chip/port.h"
#include "chip/scl.h"
#include "features/security/storm_control.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/uni_interface.h"
#include "features/vxlan/vni_storm.h"
#include "vxlan.h"

#include <oltswitch/status.h>

namespace {

using VxlanUni = Vxlan;

// vOLT 0's internal gports of the slot port.
constexpr uint32_t kFirstGport = 0x30;
constexpr uint32_t kSecondGport = 0x39;

// Returns the new interface's id when positive, otherwise an error status. A specify of 0 keeps
// all the gports of the port, while 1 and up select one of them.
int add_uni(const vxlan_uni_interface& uni, uint16_t specify = 0)
{
    return under_volt_lock([&] { return switch_add_vxlan_uni_interface(0, kVni, &uni, specify); });
}

// Takes an id that an add returned; the tests check that it is positive first, as the cast would
// turn an error status into a large id.
int remove(int id)
{
    return under_volt_lock([&] { return switch_delete_vxlan_interface(0, static_cast<uint32_t>(id)); });
}

TEST_F(VxlanUni, TheClassOfAMappingIsThePortTimesTheVoltPlusOneAbove100)
{
    // Worked out: 5 * (0 + 1) + 100 = 105 and 5 * (2 + 1) + 100 = 115.
    EXPECT_EQ(switch_vxlan_uni_class_of(5, 0), 105);
    EXPECT_EQ(switch_vxlan_uni_class_of(5, 2), 115);
    // The class is not unique to a mapping: 2 * 2 + 100 and 4 * 1 + 100 both give 104.
    EXPECT_EQ(switch_vxlan_uni_class_of(2, 1), switch_vxlan_uni_class_of(4, 0));
}

TEST_F(VxlanUni, InClassModeOneEntryStandsForEveryGportAndTheGportsFlood)
{
    const int id = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 0, kSlot, 100));
    ASSERT_EQ(id, 1);
    const switch_vxlan_interface& intf = *switch_vxlan_interface_by_id(1);
    EXPECT_EQ(intf.gport_num, 2U);
    // The arrays have 12 places, and those past gport_num stay zero. Logic ports are all zero
    // because class mode uses none.
    EXPECT_THAT(intf.gport, ElementsAre(kFirstGport, kSecondGport, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(intf.logic_port, Contains(0U).Times(12));
    const uint32_t entry_id = intf.intf.uni_intf.scl_entry_id[0];
    ASSERT_NE(entry_id, 0U);
    EXPECT_EQ(intf.intf.uni_intf.scl_entry_id[1], 0U);
    const chip::SclEntry& entry = chip::scl_entries.at(entry_id);
    // The key's gport field holds the class, not a gport: port 1 on vOLT 0 gives 1 * 1 + 100 =
    // 101.
    EXPECT_EQ(entry.entry.key.hash_port_2vlan.gport, 101U);
    EXPECT_EQ(entry.entry.key.hash_port_2vlan.svlan, 100);
    EXPECT_EQ(entry.fid(), kFirstFid);
    for (const uint32_t gport : {kFirstGport, kSecondGport}) {
        // The entry matches traffic only from gports that carry its class, so both must be set to
        // the same 101.
        EXPECT_EQ(chip::ports.at(gport).scl[CTC_INGRESS][0]->class_id, 101) << gport;
    }
    EXPECT_EQ(flood_of(kFirstFid), (std::set<uint32_t>{kFirstGport, kSecondGport}));
}

TEST_F(VxlanUni, InLogicPortModeEachGportHasItsLogicPortEntryAndDestination)
{
    // The mode is switched before the add, because the add decides from it which entries and logic
    // ports to make.
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    const int plain = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_MAPPING, 0, kSlot));
    ASSERT_GT(plain, 0);
    const switch_vxlan_interface& port_mapping = *switch_vxlan_interface_by_id(static_cast<uint32_t>(plain));
    for (uint32_t i = 0; i < 2; ++i) {
        const auto logic_port = static_cast<uint16_t>(port_mapping.logic_port[i]);
        ASSERT_NE(logic_port, 0);
        // A plain port mapping edits no tags, so its logic port leads to the gport's ordinary
        // unicast nexthop. The interface's own nexthop id stays 0, since there is none of its own
        // to free.
        EXPECT_EQ(chip::logic_port_nexthops.at(logic_port), chip::l2uc_nexthop(port_mapping.gport[i]));
        const chip::SclEntry& entry = chip::scl_entries.at(port_mapping.intf.uni_intf.scl_entry_id[i]);
        EXPECT_EQ(entry.entry.key_type, CTC_SCL_KEY_HASH_PORT);
        EXPECT_EQ(entry.entry.action.logic_port, logic_port);
        EXPECT_EQ(port_mapping.nexthop_id[i], 0U);
    }

    // A double-tag mapping needs its tags rewritten on the way out, so here the UNI gets a nexthop
    // of its own and the logic port points to that.
    const int translated = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 0, kUplink, 200, 30));
    ASSERT_GT(translated, 0);
    const switch_vxlan_interface& dvlan = *switch_vxlan_interface_by_id(static_cast<uint32_t>(translated));
    ASSERT_NE(dvlan.nexthop_id[0], 0U);
    const auto xlate = chip::nexthops.at(dvlan.nexthop_id[0]).as<ctc_vlan_edit_nh_param_t>();
    EXPECT_EQ(xlate.gport_or_aps_bridge_id, uplink_gport());
    EXPECT_EQ(xlate.vlan_edit_info.out_svid, 200);
    EXPECT_EQ(xlate.vlan_edit_info.svlan_edit_type, 2U);
    EXPECT_EQ(xlate.vlan_edit_info.cvlan_edit_type, 1U) << "the inner tag is kept";
    EXPECT_EQ(xlate.vlan_edit_info.valid, CTC_EGRESS_VLAN_EDIT_SVID_VALID);
    EXPECT_EQ(chip::logic_port_nexthops.at(static_cast<uint16_t>(dvlan.logic_port[0])), dvlan.nexthop_id[0]);
    EXPECT_EQ(chip::flood_entries.at(kFirstFid).nexthops.size(), 0U) << "an uplink UNI does not flood";
}

TEST_F(VxlanUni, TheSelectorKeepsOneGport)
{
    const chip::Snapshot before = chip::snapshot();
    // The slot port has two gports, so a selector of 3 picks nothing and is refused.
    EXPECT_EQ(add_uni(uni_of(VXLAN_UNI_TYPE_PORT_MAPPING, 0, kSlot), 3), SWITCH_E_PARAM);
    std::vector<std::string> changed = chip::changed_since(before);
    // Other parts may have changed by the time the selector is refused, so the check is limited to
    // the entries.
    EXPECT_THAT(changed, Not(Contains("SCL entries")));
    const int id = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_MAPPING, 0, kSlot), 2);
    ASSERT_GT(id, 0);
    const switch_vxlan_interface& intf = *switch_vxlan_interface_by_id(static_cast<uint32_t>(id));
    EXPECT_EQ(intf.gport_num, 1U);
    EXPECT_EQ(intf.gport[0], kSecondGport);
}

TEST_F(VxlanUni, AFailedAddUndoesItsGportsEntriesNexthopsAndLogicPorts)
{
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    uint16_t fid = 0;
    // Binding the FID beforehand keeps it out of the snapshots; a binding made by a failed add
    // would otherwise count as a leftover.
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    // Pass nth makes the nth chip call of the add fail, so the undo is tried from each point the
    // add can stop at. The loop has no fixed end, as the number of calls is found by running it.
    for (int nth = 1;; ++nth) {
        const chip::Snapshot before = chip::snapshot();
        chip::fail_any(nth);
        const int status = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 0, kUplink, 200, 30));
        // True when the armed failure was not reached: the add made fewer than nth calls, so it
        // must have succeeded and all points were covered.
        if (chip::cancel_failures()) {
            ASSERT_GT(status, 0);
            break;
        }
        if (status > 0) { // flooding, membership and storm settings cannot fail the add
            // The mapping is taken away again so that the next pass starts without it.
            ASSERT_EQ(remove(status), 0);
            continue;
        }
        std::vector<std::string> changed = chip::changed_since(before);
        std::erase(changed, "ports");               // the lookups of the gports stay
        std::erase(changed, "logic port nexthops"); // a freed logic port's destination is only overwritten
        EXPECT_THAT(changed, IsEmpty()) << "call " << nth;
    }
}

TEST_F(VxlanUni, AMappingWithoutGportsLeavesNoEntryBehind)
{
    // This uplink yields no gport here, yet the add succeeds and still installs the class entry.
    constexpr int32_t kOtherCardsUplink = 12;
    const vxlan_uni_interface uni = uni_of(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 0, kOtherCardsUplink, 100);
    const int id = add_uni(uni);
    ASSERT_GT(id, 0);
    const switch_vxlan_interface& intf = *switch_vxlan_interface_by_id(static_cast<uint32_t>(id));
    EXPECT_EQ(intf.gport_num, 0U);
    const uint32_t entry_id = intf.intf.uni_intf.scl_entry_id[0];
    ASSERT_TRUE(chip::scl_entries.contains(entry_id));
    // With gport_num at 0, a delete that walked the gports alone would miss the entry, so it has
    // to be removed on its own account.
    EXPECT_EQ(remove(id), 0);
    EXPECT_FALSE(chip::scl_entries.contains(entry_id));
    EXPECT_GT(add_uni(uni), 0) << "the class entry does not block a new mapping";
}

TEST_F(VxlanUni, AGportLeavesTheFloodEntryOnlyWithItsLastUni)
{
    // Both mappings sit on the same port with different S-VLANs, so they share the two gports and
    // a single flood membership for each.
    const int first = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 0, kSlot, 100));
    const int second = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 0, kSlot, 101));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(remove(first), 0);
    // The first removal must leave both gports in, or the second mapping would lose its flooded
    // traffic.
    EXPECT_EQ(flood_of(kFirstFid), (std::set<uint32_t>{kFirstGport, kSecondGport}));
    EXPECT_EQ(remove(second), 0);
    EXPECT_EQ(flood_of(kFirstFid), std::set<uint32_t>{});
}

TEST_F(VxlanUni, EveryNexthopOfAUniLeavesTheFloodEntryBeforeItGoes)
{
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    // The slot port has two gports, so this mapping makes two nexthops, and these join the flood
    // entry in place of the gports.
    const int id = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 0, kSlot, 200, 30));
    ASSERT_GT(id, 0);
    const switch_vxlan_interface& intf = *switch_vxlan_interface_by_id(static_cast<uint32_t>(id));
    // Copied before the removal, since intf refers to an interface that the removal deletes.
    const std::set<uint32_t> nexthops{intf.nexthop_id[0], intf.nexthop_id[1]};
    EXPECT_EQ(chip::flood_entries.at(kFirstFid).nexthops, nexthops);
    EXPECT_EQ(remove(id), 0);
    EXPECT_THAT(chip::flood_entries.at(kFirstFid).nexthops, IsEmpty());
    for (const uint32_t nexthop : nexthops) {
        EXPECT_FALSE(chip::nexthops.contains(nexthop));
    }
}

TEST_F(VxlanUni, ADeleteTakesEachGportsEntryAndNexthopInTurnOnceItsMembersLeft)
{
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    const int id = add_uni(uni_of(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 0, kSlot, 200, 30));
    ASSERT_GT(id, 0);
    // Started after the add, so the journal holds the delete's calls alone.
    chip::start_journal();
    ASSERT_EQ(remove(id), 0);
    // Per gport: its entry, its nexthop, the nexthop id and the logic port back to their pools.
    const std::vector<std::string> gport = {"ctc_scl_uninstall_entry", "ctc_scl_remove_entry", "ctc_nh_remove_xlate",
                                            "ctc_opf_free_offset", "ctc_opf_free_offset"};
    // Both flood members leave before any entry or nexthop goes, so the flood entry does not point
    // at a freed nexthop. With two gports that makes 2 + 2 * 5 = 12 calls, compared in order.
    std::vector<std::string> expected = {"ctc_l2_remove_port_from_default_entry",
                                         "ctc_l2_remove_port_from_default_entry"};
    expected.insert(expected.end(), gport.begin(), gport.end());
    expected.insert(expected.end(), gport.begin(), gport.end());
    EXPECT_EQ(chip::journal(), expected);
}

TEST_F(VxlanUni, AnElanMappingLimitsItsSvlanAndAnElineOneSwitchesItsPortAndSvlanLimitsOff)
{
    constexpr uint32_t kSvlan = 100;
    constexpr uint32_t kElanPps = 100;
    constexpr uint32_t kEarlierPps = 500;
    // A new binding is an ELAN: even a whole-port mapping limits its S-VLAN, 0.
    ASSERT_GT(add_uni(uni_of(VXLAN_UNI_TYPE_PORT_MAPPING, 0, kSlot)), 0);
    for (const uint32_t type : kVlanStormTypes) {
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_VLAN, 0, type), std::pair(uint8_t{1}, kElanPps)) << type;
    }

    // The record is changed in place, which turns the VNI into an ELINE for the next add.
    switch_vxlan_fid_info* info = nullptr;
    ASSERT_EQ(switch_vxlan_get_fid_info_by_vni(kVni, &info), 0);
    info->vni_type = 1;
    // Limits are put on the port and the S-VLAN first. A 0 afterwards then shows that the add
    // switched them off, not that they were unset all along.
    switch_ctc_set_port_dlf_limit_by_num(0, kUplink, kEarlierPps);
    switch_ctc_set_port_bcast_limit_by_num(0, kUplink, kEarlierPps);
    switch_ctc_set_port_mcast_limit_by_num(0, kUplink, kEarlierPps);
    switch_vxlan_set_vlan_storm(0, kSvlan, 1, kEarlierPps);
    ASSERT_GT(add_uni(uni_of(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 0, kUplink, kSvlan)), 0);
    for (const uint32_t type : kPortStormTypes) {
        // The record must still exist, as value() throws on an empty result. Its first member is
        // the on/off state; the rate kept beside it is not checked.
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_PORT, uplink_gport(), type).value().first, 0) << type;
    }
    for (const uint32_t type : kVlanStormTypes) {
        EXPECT_EQ(storm_limit(CTC_SECURITY_STORM_CTL_OP_VLAN, kSvlan, type).value().first, 0) << type;
    }
}

} // namespace
