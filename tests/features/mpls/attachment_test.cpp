#include "features/mpls/attachment.h"
#include "l2vpn.h"

#include <oltswitch/debug.h>
#include <oltswitch/fdb.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

class Attachment : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        ASSERT_EQ(hw_driver_vpls_add(0, 5, &fid), 0);
    }

    uint32_t fid = 0;
};

TEST_F(Attachment, ACircuitJoinsItsInstanceFourWays)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, 200, 5);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), 0);

    const ctc_vlan_mapping_t* mapping = mapping_of(kLocalGport, 3, 200, 100);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->action_flags, 0x200AU);
    EXPECT_EQ(mapping->target.fid, fid);
    EXPECT_EQ(mapping->logic_port, logic_port);

    const auto xlate = chip::nexthops.at(nhid).as<ctc_vlan_edit_nh_param_t>();
    EXPECT_EQ(chip::nexthops.at(nhid).kind, chip::NexthopKind::xlate);
    EXPECT_EQ(xlate.gport_or_aps_bridge_id, kLocalGport);
    EXPECT_EQ(xlate.logic_port_valid, 1);
    EXPECT_EQ(xlate.logic_port, logic_port);
    EXPECT_EQ(xlate.vlan_edit_info.svlan_edit_type, 3U);
    EXPECT_EQ(xlate.vlan_edit_info.out_svid, 300);
    EXPECT_EQ(xlate.vlan_edit_info.valid, CTC_EGRESS_VLAN_EDIT_SVID_VALID);
    EXPECT_EQ(xlate.vlan_edit_info.trunk_marker, 0x1F00);

    EXPECT_THAT(chip::flood_entries.at(static_cast<uint16_t>(fid)).nexthops, ElementsAre(nhid));
    EXPECT_EQ(chip::logic_port_nexthops.at(static_cast<uint16_t>(logic_port)), nhid);
    switch_vpls_fdb_entry entry{};
    switch_ctc_vpls_port_info_get(logic_port, &entry);
    EXPECT_EQ(entry.port, kLocalGport);

    switch_l2vpn_ac_info other_instance = ac;
    other_instance.vpls_id = 6;
    other_instance.l2Info.is_leaf = 1;
    uint32_t other_nhid = 0;
    uint32_t other_port = 0;
    EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, &other_instance, &other_nhid, &other_port), SWITCH_MPLS_E_AC_EXISTS);

    EXPECT_EQ(hw_driver_vpls_ac_entry_del(0, &other_instance), 0) << "found by its key";
    EXPECT_EQ(hw_driver_vpls_ac_entry_del(0, &ac), SWITCH_MPLS_E_NO_AC);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Attachment, TheKeyHoldsTheVlansThatAreGiven)
{
    const struct {
        uint16_t svid;
        uint16_t cvid;
        uint32_t key_flags;
    } cases[] = {{100, 200, 3}, {kNone, 200, 1}, {100, kNone, 2}, {kNone, kNone, 0}};
    for (const auto& c : cases) {
        const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, c.svid, c.cvid, 5);
        uint32_t nhid = 0;
        uint32_t logic_port = 0;
        ASSERT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), 0);
        EXPECT_NE(mapping_of(kLocalGport, c.key_flags, c.key_flags & 1 ? c.cvid : 0, c.key_flags & 2 ? c.svid : 0),
                  nullptr)
            << c.key_flags;
    }
    EXPECT_EQ(g_switch_ctc_ac_list.size(), 4);
}

TEST_F(Attachment, BadInputIsRefusedBeforeAnythingIsTaken)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    const struct {
        uint16_t svid;
        uint16_t cvid;
        uint16_t vpls_id;
        int status;
    } keys[] = {
        {4096, 1, 5, SWITCH_E_PARAM},
        {1, 4096, 5, SWITCH_E_PARAM},
        {4095, 4095, 9, SWITCH_MPLS_E_NO_VPLS}, // the last VLANs pass, to the instance lookup
        {1, 1, 9, SWITCH_MPLS_E_NO_VPLS},
    };
    switch_l2vpn_ac_info ac{};
    for (const auto& k : keys) {
        ac = circuit_on(kLocalGport, k.svid, k.cvid, k.vpls_id);
        EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), k.status) << k.svid << " " << k.cvid;
    }
    ac = circuit_on(kLocalGport, 1, 1, 5);
    EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, nullptr, &logic_port), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, nullptr, &nhid, &logic_port), SWITCH_E_PARAM);

    ac.l2Info.port_type = 3;
    EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), SWITCH_MPLS_E_AC_MAPPING);
    ac.l2Info = {.port_type = 0, .port = 1, .subport = 12, .cvid = 1, .svid = 1, .is_leaf = 0};
    EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), SWITCH_MPLS_E_AC_MAPPING)
        << "a subport that resolves to the timing port";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Attachment, EveryFailedStepOfAnAddIsUndone)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone, 5);
    each_failure_leaves_chip(
        [&] {
            uint32_t nhid = 0;
            uint32_t logic_port = 0;
            return hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port);
        },
        [&] { EXPECT_EQ(hw_driver_vpls_ac_entry_del(0, &ac), 0); });
}

TEST_F(Attachment, AFailedAddGivesBackWhatItTookInTheOrderItTookIt)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone, 5);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    chip::fail("ctc_l2_set_nhid_by_logic_port"); // the binding, the add's last step
    for (const char* undo :
         {"ctc_vlan_remove_vlan_mapping", "ctc_nh_remove_xlate", "ctc_l2_remove_port_from_default_entry"}) {
        chip::fail(undo);
    }
    chip::fail("ctc_opf_free_offset", CTC_E_HW_FAIL, 1);
    chip::fail("ctc_opf_free_offset", CTC_E_HW_FAIL, 2);
    chip::start_journal();
    g_switch_debug_flags = 1U << SWITCH_DEBUG_ERROR;
    const std::string console = console_of(
        [&] { EXPECT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), SWITCH_MPLS_E_LOGIC_PORT_BIND); });

    EXPECT_THAT(calls_after("ctc_l2_set_nhid_by_logic_port"),
                ElementsAre("ctc_opf_free_offset", "ctc_opf_free_offset", "ctc_vlan_remove_vlan_mapping",
                            "ctc_nh_remove_xlate", "ctc_l2_remove_port_from_default_entry"));
    const auto failed = [](const std::string& text) {
        return report_of("Error: ", "switch_ctc_vpls_ac_entry_add", text);
    };
    const std::string id = std::to_string(nhid);
    EXPECT_TRUE(occur_in_order(
        console,
        {failed("switch_ctc_set_nhid_by_logic_port error!  rv=-29000 \r\n"),
         failed("free nhid error!  nhid=" + id + ", rv=-1 \r\n"),
         failed("free logic_port error!  logic_port=" + std::to_string(logic_port) + ", rv=-1 \r\n"),
         failed("switch_l2vpn_vlan_mapping_del error! rv=-29000 \r\n"),
         failed("ctc_nh_remove_xlate error! nhid=" + id + " rv=-29000 \r\n"),
         failed("switch_ctc_fid_del_nexthop error! fid=" + std::to_string(fid) + " nhid=" + id + " rv=-29000 \r\n")}));
}

TEST_F(Attachment, ARemovalGoesOnPastFailuresAndAMissingMappingAloneIsNotFound)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone, 5);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), 0);
    const ctc_vlan_mapping_t mapping = *mapping_of(kLocalGport, 2, 0, 100);
    ASSERT_EQ(ctc_vlan_remove_vlan_mapping(kLocalGport, &mapping), 0);
    EXPECT_EQ(hw_driver_vpls_ac_entry_del(0, &ac), SWITCH_E_NOT_FOUND);
    EXPECT_FALSE(chip::nexthops.contains(nhid));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, nhid));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_LOGPORT, logic_port));

    ASSERT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), 0);
    chip::fail("ctc_nh_remove_xlate");
    EXPECT_EQ(hw_driver_vpls_ac_entry_del(0, &ac), static_cast<int>(0xFF000200U));
    EXPECT_TRUE(chip::nexthops.contains(nhid)) << "the nexthop that could not go stays";
    EXPECT_TRUE(g_switch_ctc_ac_list.empty());
}

TEST_F(Attachment, OnTheCardThatDoesNotOwnThePortOnlyTheNexthopIsMade)
{
    const switch_l2vpn_ac_info ac = circuit_on(kRemoteGport, 100, kNone, 5);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), 0);
    EXPECT_EQ(mapping_of(kRemoteGport, 2, 0, 100), nullptr);
    EXPECT_TRUE(chip::nexthops.contains(nhid));
    EXPECT_EQ(hw_driver_vpls_ac_entry_del(0, &ac), 0);
}

} // namespace
