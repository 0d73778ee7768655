/*
 * Exercises the life of a VPWS service: add, protection switch, delete, and the release that
 * undoes a failed add. A service ties one circuit to one pseudowire, or to a working and a
 * protecting pair behind an APS bridge. The fixture adds a tunnel for each of the pair and keeps
 * the ids that the last add handed out. Chip snapshots show whether anything is left over, while
 * the console text shows which release steps ran, in what order and with what result. Failures are
 * armed before the call that is to meet them.
 */
#include "features/mpls/vpws.h"
#include "l2vpn.h"

#include <oltswitch/debug.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <functional>
#include <string>

namespace {

constexpr uint32_t kProtectGport = 0x0011;
// Bits 0 and 4: errors, plus the "Params" lines on which the release shows each step that worked.
constexpr uint32_t kErrorsAndParams = 0x11;
constexpr const char* kAdd = "switch_ctc_vpws_entry_add";
constexpr const char* kDel = "switch_ctc_vpws_entry_del";

/// A step of the release that worked, as the console shows it.
std::string released(const std::string& text)
{
    return report_of("Params: ", kVpwsRelease, text);
}

/// A step of the release that failed, as the console shows it.
std::string unreleased(const std::string& text)
{
    return report_of("Error: ", kVpwsRelease, text);
}

// The result cells are members because the tests need the ids after a failed add as well, to look
// them up in the pools and in the console text.
class Vpws : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        working_tunnel = static_cast<uint16_t>(add_tunnel(1));
        protecting_tunnel = static_cast<uint16_t>(add_tunnel(2, kProtectGport));
    }

    /// Adds the service of `ac` over pseudowire `pwid` (label 500 + pwid), protected by `pwid` + 100 when asked.
    int add(const switch_l2vpn_ac_info& ac, uint32_t pwid, bool protect)
    {
        // For pwid 1 the working pseudowire has labels 501 in and 601 out on tunnel 1; the
        // protecting one is id 101 with labels 701 and 801 on tunnel 2. Services with pwid below
        // 100 therefore do not collide.
        switch_l2vpn_pw_info working = pseudowire(pwid, 500 + pwid, 600 + pwid);
        switch_l2vpn_pw_info protecting = pseudowire(pwid + 100, 700 + pwid, 800 + pwid, 2);
        ac_nhid = 0;
        pw_nhid = 0;
        // Cleared for a protected add alone, so that a test can preset the cell and see that an
        // unprotected add does not touch it.
        if (protect) {
            aps_id = 0;
        }
        return hw_driver_vpws_entry_add(0, &ac, &working, protect ? &protecting : nullptr, &ac_nhid, &pw_nhid, &aps_id);
    }

    int del(const switch_l2vpn_ac_info& ac, uint32_t pwid)
    {
        // Labels of 0 do no harm, as a pseudowire is found by its id and the labels to remove are
        // those stored at the add.
        const switch_l2vpn_pw_info pw = pseudowire(pwid, 0, 0);
        return hw_driver_vpws_entry_del(0, &ac, &pw);
    }

    uint16_t working_tunnel = 0;
    uint16_t protecting_tunnel = 0;
    uint32_t ac_nhid = 0;
    uint32_t pw_nhid = 0;
    uint32_t aps_id = 0;
};

TEST_F(Vpws, AServiceJoinsItsCircuitToItsPseudowireBothWays)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    aps_id = 55;
    ASSERT_EQ(add(ac, 1, false), 0);
    EXPECT_EQ(aps_id, 55U) << "an unprotected add leaves the APS cell alone";

    const ctc_vlan_mapping_t* mapping = mapping_of(kLocalGport, 2, 0, 100);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->action_flags, 0x1010U);
    // Traffic from the circuit: the mapping on VLAN 100 sends it to the pseudowire's nexthop.
    EXPECT_EQ(mapping->target.nh_id, pw_nhid);
    EXPECT_EQ(chip::nexthops.at(ac_nhid).as<ctc_vlan_edit_nh_param_t>().gport_or_aps_bridge_id, kLocalGport);
    const ctc_mpls_nexthop_t push = mpls_nexthop(pw_nhid);
    EXPECT_EQ(push.is_protected, 0);
    EXPECT_EQ(push.has_logic_port, 0);
    EXPECT_EQ(push.working.push.tunnel_id, working_tunnel);
    EXPECT_EQ(push.working.push.label.label, 601U);
    // Traffic from the pseudowire: incoming label 501 sends it to the circuit's nexthop, which
    // leaves by the local port.
    const ctc_mpls_ilm_t& ilm = chip::ilm_entries.at(501);
    EXPECT_EQ(ilm.label_type, CTC_MPLS_LABEL_TYPE_VPWS);
    EXPECT_EQ(ilm.nh_id, ac_nhid);
    EXPECT_TRUE(chip::aps_bridges.empty());
    EXPECT_EQ(tunnel_ref(working_tunnel), 1);

    // Switching a pseudowire that does not exist is not an error; the call returns 0.
    EXPECT_EQ(hw_driver_pw_group_switch(0, 999, 1), 0) << "no pseudowire answers";
    // The circuit and the pseudowire are each exclusive to one service, so reusing either one with
    // a new partner is refused, with its own error.
    EXPECT_EQ(add(circuit_on(kLocalGport, 100, kNone), 2, false), SWITCH_MPLS_E_AC_EXISTS);
    EXPECT_EQ(add(circuit_on(kLocalGport, 101, kNone), 1, false), SWITCH_MPLS_E_PW_EXISTS);

    EXPECT_EQ(del(ac, 1), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(tunnel_ref(working_tunnel), 0);
}

TEST_F(Vpws, AProtectedServiceSharesOneNexthopOnAnApsBridge)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    ASSERT_EQ(add(ac, 1, true), 0);
    // The bridge pairs the outgoing ports of the two tunnels, working first.
    const chip::ApsBridge& bridge = chip::aps_bridges.at(static_cast<uint16_t>(aps_id));
    EXPECT_EQ(bridge.group.working_gport, kOutGport);
    EXPECT_EQ(bridge.group.protection_gport, kProtectGport);
    // One nexthop carries both pushes, and its APS group selects between them. The mapping
    // therefore keeps pointing at the same nexthop when protection switches.
    const ctc_mpls_nexthop_t push = mpls_nexthop(pw_nhid);
    EXPECT_EQ(push.is_protected, 1);
    EXPECT_EQ(push.aps_group, aps_id);
    EXPECT_EQ(push.working.push.tunnel_id, working_tunnel);
    EXPECT_EQ(push.protecting.push.tunnel_id, protecting_tunnel);
    EXPECT_EQ(push.protecting.push.label.label, 801U);
    // Both incoming labels lead to the circuit, so traffic arrives whichever of the two the far
    // end sends on.
    EXPECT_EQ(chip::ilm_entries.at(501).nh_id, ac_nhid);
    EXPECT_EQ(chip::ilm_entries.at(701).nh_id, ac_nhid);
    EXPECT_EQ(tunnel_ref(protecting_tunnel), 1);

    EXPECT_EQ(hw_driver_pw_group_switch(0, 101, 1), 0) << "by the protecting pseudowire's id";
    EXPECT_TRUE(chip::aps_bridges.at(static_cast<uint16_t>(aps_id)).protecting);
    // Switched back through the other id, the working pseudowire's, to show that both ids reach
    // the same bridge.
    EXPECT_EQ(hw_driver_pw_group_switch(0, 1, 0), 0);
    EXPECT_FALSE(chip::aps_bridges.at(static_cast<uint16_t>(aps_id)).protecting);

    EXPECT_EQ(del(ac, 101), 0) << "a pseudowire answers to either of its ids";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Vpws, EveryFailedStepOfAnAddIsUndone)
{
    // The protected add has more steps to fail, among them the bridge, the second pseudowire and
    // its label entry, so both forms are run.
    for (const bool protect : {false, true}) {
        const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
        each_failure_leaves_chip([&] { return add(ac, 1, protect); }, [&] { EXPECT_EQ(del(ac, 1), 0); });
    }
    // A count left above 0 would keep the tunnel from being deleted later.
    EXPECT_EQ(tunnel_ref(working_tunnel), 0);
    EXPECT_EQ(tunnel_ref(protecting_tunnel), 0);
}

// A failed add is undone by the release, an operation of its own that reports each step in its name and in its
// order: the labels' entries, the VLAN-edit and push nexthops, the mapping, the bridge, then the ids and the nodes.
TEST_F(Vpws, AFailedAddIsReleasedInOrderInTheReleasesName)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    // The first label entry, for 501, succeeds and the second, for 701, fails. By then everything
    // else has been taken, so the release has all its steps to run.
    chip::fail("ctc_mpls_add_ilm", CTC_E_HW_FAIL, 2); // the protecting label's entry, the last step
    g_switch_debug_flags = kErrorsAndParams;
    const std::string console = console_of([&] { EXPECT_EQ(add(ac, 1, true), SWITCH_MPLS_E_ILM); });
    // The cells still hold the ids after the failure, which lets the expected text name them.
    const std::string nhid = std::to_string(ac_nhid);
    const std::string pw = std::to_string(pw_nhid);
    const std::string bridge = std::to_string(aps_id);
    // The expected lines are joined into one string, so they must follow one another with nothing
    // in between. Label 701 has no removal line because its entry was not written.
    EXPECT_THAT(
        console,
        HasSubstr(report_of("Error: ", kAdd,
                            "protect: switch_ctc_l2vpn_ilm_entry_add error!  nhid=" + nhid + ", rv=-29000 \r\n") +
                  released("switch_ctc_ilm_entry_del ok!  in_vpn_label=501, rv=0 \r\n") +
                  released("ctc_nh_remove_xlate ok! ac nhid=" + nhid + " rv=0 \r\n") +
                  released("ctc_nh_remove_mpls ok!  pw nhid=" + pw + ", rv=0 \r\n") +
                  released("switch_l2vpn_vlan_mapping_del ok! rv=0 \r\n") +
                  released("ctc_aps_destroy_aps_bridge_group ok! aps_bridge_id=" + bridge + ", rv=0 \r\n") +
                  released("free aps_bridge_id ok!  aps_bridge_id=" + bridge + ", rv=0 \r\n") +
                  released("free ac nhid ok!  nhid=" + nhid + ", rv=0 \r\n") +
                  released("free pw nhid ok!  nhid=" + pw + ", rv=0 \r\n") + released("free ac node ok!  rv=0 \r\n") +
                  released("free pw node ok! rv=0 \r\n") + "Error: hw_driver_vpws_entry_add line,N\r\n"));
}

// The release gives back only what the add took: a pseudowire nexthop id that the pool refused is not freed.
TEST_F(Vpws, AnAddThatFailsEarlyReleasesOnlyWhatItTook)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    // The add stops before it has written a nexthop, a mapping or a label entry, so the release
    // has one id and the two list nodes to give back.
    chip::fail("ctc_opf_alloc_offset", CTC_E_HW_FAIL, 2); // the pseudowire's nexthop id, after the circuit's
    g_switch_debug_flags = kErrorsAndParams;
    const std::string console = console_of([&] { EXPECT_EQ(add(ac, 1, false), SWITCH_MPLS_E_NO_NHID); });
    // The lines must be adjacent, so a "free pw nhid" line between them would fail the match.
    EXPECT_THAT(console, HasSubstr(report_of("Error: ", kAdd, "alloc pw nhid error! rv=-1 \r\n") +
                                   released("free ac nhid ok!  nhid=" + std::to_string(ac_nhid) + ", rv=0 \r\n") +
                                   released("free ac node ok!  rv=0 \r\n") + released("free pw node ok! rv=0 \r\n") +
                                   "Error: hw_driver_vpws_entry_add"));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, ac_nhid));
}

TEST_F(Vpws, ANexthopOrBridgeThatTheChipKeepsKeepsItsId)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    chip::fail("ctc_mpls_add_ilm", CTC_E_HW_FAIL, 2);
    // An id whose nexthop or bridge is still on the chip must stay taken in its pool. Freed, it
    // could be handed to the next service while the old entry still uses it.
    chip::fail("ctc_nh_remove_xlate", CTC_E_HW_FAIL);
    chip::fail("ctc_aps_destroy_aps_bridge_group", CTC_E_HW_FAIL);
    g_switch_debug_flags = kErrorsAndParams;
    const std::string console = console_of([&] { EXPECT_EQ(add(ac, 1, true), SWITCH_MPLS_E_ILM); });
    const std::string nhid = std::to_string(ac_nhid);
    const std::string bridge = std::to_string(aps_id);
    EXPECT_THAT(console, HasSubstr(unreleased("ctc_nh_remove_xlate error! nhid=" + nhid + " rv=-29000 \r\n")));
    EXPECT_THAT(console, HasSubstr(unreleased("ctc_aps_destroy_aps_bridge_group error! aps_bridge_id=" + bridge +
                                              ", rv=-29000 \r\n")));
    EXPECT_THAT(console, Not(HasSubstr("free ac nhid")));
    EXPECT_THAT(console, Not(HasSubstr("free aps_bridge_id")));
    // The push nexthop was removed as usual, so its id is freed: the two refusals do not hold back
    // unrelated steps.
    EXPECT_THAT(console, HasSubstr(released("free pw nhid ok!  nhid=" + std::to_string(pw_nhid))));
    EXPECT_TRUE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, ac_nhid));
    EXPECT_TRUE(is_taken(SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, aps_id));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, pw_nhid));
    EXPECT_TRUE(chip::nexthops.contains(ac_nhid));
    EXPECT_FALSE(chip::nexthops.contains(pw_nhid));
    EXPECT_TRUE(chip::aps_bridges.contains(static_cast<uint16_t>(aps_id)));
}

// Each step of the release that fails is an error of the release, and the steps after it still run but for the one
// that depends on it. Each case adds its own service, since what a failed step keeps stays.
TEST_F(Vpws, AFailedReleaseStepIsAnErrorOfTheReleaseAndTheRestRuns)
{
    const struct {
        const char* call;
        int nth;
        // A function and not a string, because the ids in the text are known once the add has run.
        // Those that capture the fixture read its result cells at that moment.
        std::function<std::string(uint32_t pwid)> text;
        const char* skipped = nullptr; ///< the step that does not run after it
    } cases[] = {
        {"ctc_mpls_del_ilm", 1,
         [](uint32_t pwid) {
             return "switch_ctc_ilm_entry_del error!  in_vpn_label=" + std::to_string(500 + pwid) + ", rv=-29000 \r\n";
         }},
        {"ctc_nh_remove_mpls", 1,
         [this](uint32_t) { return "ctc_nh_remove_mpls error!  nhid=" + std::to_string(pw_nhid) + ", rv=-29000 \r\n"; },
         "free pw nhid"},
        {"ctc_vlan_remove_vlan_mapping", 1,
         [](uint32_t) { return std::string("switch_l2vpn_vlan_mapping_del error! rv=-29000 \r\n"); }},
        {"ctc_opf_free_offset", 1,
         [this](uint32_t) {
             const std::string bridge = std::to_string(aps_id);
             return "free aps_bridge_id error!  aps_bridge_id=" + bridge + ", rv=-1 \r\n";
         }},
        {"ctc_opf_free_offset", 2,
         [this](uint32_t) { return "free ac nhid error!  nhid=" + std::to_string(ac_nhid) + ", rv=-1 \r\n"; }},
        {"ctc_opf_free_offset", 3,
         [this](uint32_t) { return "free pw nhid error!  nhid=" + std::to_string(pw_nhid) + ", rv=-1 \r\n"; }},
    };
    uint32_t pwid = 0;
    for (const auto& c : cases) {
        // Each case gets its own pseudowire ids, labels and circuit VLAN: the first uses pwid 1
        // with VLAN 101, the second pwid 2 with VLAN 102.
        ++pwid;
        const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, static_cast<uint16_t>(100 + pwid), kNone);
        chip::fail("ctc_mpls_add_ilm", CTC_E_HW_FAIL, 2);
        chip::fail(c.call, CTC_E_HW_FAIL, c.nth);
        g_switch_debug_flags = kErrorsAndParams;
        const std::string console = console_of([&] { EXPECT_EQ(add(ac, pwid, true), SWITCH_MPLS_E_ILM); });
        g_switch_debug_flags = 0;
        // False means that both armed failures were used. If one were still waiting, the release
        // would not have reached the step under test.
        EXPECT_FALSE(chip::cancel_failures()) << c.call << " " << c.nth;
        EXPECT_THAT(console, HasSubstr(unreleased(c.text(pwid)))) << c.call << " " << c.nth;
        // Freeing the pseudowire's node is the last step, so its line shows that the release ran
        // to the end.
        EXPECT_THAT(console, HasSubstr(released("free pw node ok! rv=0 \r\n"))) << c.call << " " << c.nth;
        if (c.skipped != nullptr) {
            EXPECT_THAT(console, Not(HasSubstr(c.skipped))) << c.call;
        }
    }
}

TEST_F(Vpws, ProtectionNeedsBothTunnelsOnGports)
{
    // Tunnel 3 leaves by trunk 3 (port type 1), not by a gport as the fixture's tunnels do, and an
    // APS bridge cannot be built on it.
    const uint16_t trunk_tunnel = static_cast<uint16_t>(add_tunnel(3, 3, 1));
    const chip::Snapshot before = chip::snapshot();
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    switch_l2vpn_pw_info working = pseudowire(1, 501, 601);
    switch_l2vpn_pw_info protecting = pseudowire(101, 701, 801, 3);
    EXPECT_EQ(hw_driver_vpws_entry_add(0, &ac, &working, &protecting, &ac_nhid, &pw_nhid, &aps_id),
              SWITCH_MPLS_E_APS_GROUP);
    // The APS cell is optional for an unprotected service, but here a null one is refused as a
    // parameter.
    EXPECT_EQ(hw_driver_vpws_entry_add(0, &ac, &working, &protecting, &ac_nhid, &pw_nhid, nullptr), SWITCH_E_PARAM)
        << "a protected service needs its APS cell";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(tunnel_ref(trunk_tunnel), 0);
}

TEST_F(Vpws, ACircuitThatResolvesToTheTimingPortIsRefusedAndLeavesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    // Port type 0 names a port and a subport. Port 1 has no subport 12, so the circuit resolves to
    // the timing port and the add has to refuse it.
    ac.l2Info = {.port_type = 0, .port = 1, .subport = 12, .cvid = kNone, .svid = 100, .is_leaf = 0};
    EXPECT_EQ(add(ac, 1, false), SWITCH_MPLS_E_AC_XLATE);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // The driver's own lists are checked besides the chip, since a node left there would make a
    // later add report the circuit or pseudowire as existing.
    EXPECT_TRUE(g_switch_ctc_ac_list.empty());
    EXPECT_TRUE(g_switch_ctc_pw_list.empty());
    EXPECT_EQ(tunnel_ref(working_tunnel), 0);
}

TEST_F(Vpws, ADeleteOfOneServicesCircuitWithAnothersPseudowireChangesNothing)
{
    const switch_l2vpn_ac_info first = circuit_on(kLocalGport, 100, kNone);
    const switch_l2vpn_ac_info second = circuit_on(kLocalGport, 200, kNone);
    ASSERT_EQ(add(first, 1, false), 0);
    ASSERT_EQ(add(second, 2, false), 0);
    const chip::Snapshot before = chip::snapshot();
    g_switch_debug_flags = kErrorsAndParams;
    // Both the circuit and the pseudowire exist, but in different services. The delete must notice
    // this before it removes anything, or it would leave two halves of services behind.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(del(first, 2), SWITCH_MPLS_E_NO_PW); }),
                HasSubstr(report_of("Error: ", kDel, "delete pw info not existed! rv=0 \r\n")));
    g_switch_debug_flags = 0;
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The VPLS deletes have to refuse the objects of a VPWS service, even though the pseudowire id
    // and the circuit do exist.
    const switch_l2vpn_pw_info vpws_pw = pseudowire(1, 501, 601);
    EXPECT_EQ(hw_driver_vpls_pw_entry_del(0, &vpws_pw), SWITCH_MPLS_E_NO_PW) << "not a VPLS pseudowire";
    EXPECT_EQ(hw_driver_vpls_ac_entry_del(0, &first), SWITCH_MPLS_E_NO_AC) << "not a VPLS circuit";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // Both services can still be deleted in full, so the refused calls left the driver's lists
    // intact too.
    EXPECT_EQ(del(first, 1), 0);
    EXPECT_EQ(del(second, 2), 0);
}

TEST_F(Vpws, ADeleteWhoseMappingIsGoneIsNotFoundYetRemovesTheRest)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    ASSERT_EQ(add(ac, 1, false), 0);
    // Copied by value, because the entry behind the returned pointer goes away with the removal on
    // the next line.
    const ctc_vlan_mapping_t mapping = *mapping_of(kLocalGport, 2, 0, 100);
    // Removes the mapping on the chip directly, so the driver still believes it is there.
    ASSERT_EQ(ctc_vlan_remove_vlan_mapping(kLocalGport, &mapping), 0);
    // The missing mapping decides the result, yet the delete goes on: the nodes, the push nexthop
    // and the label entry are gone afterwards, and the service does not linger half removed.
    EXPECT_EQ(del(ac, 1), SWITCH_E_NOT_FOUND);
    EXPECT_TRUE(g_switch_ctc_ac_list.empty());
    EXPECT_TRUE(g_switch_ctc_pw_list.empty());
    EXPECT_FALSE(chip::nexthops.contains(pw_nhid));
    EXPECT_FALSE(chip::ilm_entries.contains(501));
}

} // namespace
