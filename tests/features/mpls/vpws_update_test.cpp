/*
 * Checks that updating a service moves a circuit from one pseudowire to another and leaves nothing
 * of the old one in the chip's tables or the id pools. The tests start from a service made with
 * hw_driver_vpws_entry_add, update a circuit, and read label entries, nexthops, mappings and
 * tunnel references back. The fixture's helpers share the nexthop and bridge ids, so a test that
 * needs an old id must copy it before the next call. The failure tests make chosen chip calls
 * fail, then compare snapshots or the exact console text.
 */
#include "features/mpls/vpws.h"
#include "l2vpn.h"

#include <oltswitch/debug.h>
#include <oltswitch/mpls.h>

namespace {

constexpr const char* kUpdate = "switch_ctc_vpws_entry_update";

// Two tunnels exist so that an update can move its reference: pseudowire(2, 502, 602, 2) ends up
// on other_tunnel, while a call without the fourth argument uses tunnel.
class VpwsUpdate : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        tunnel = static_cast<uint16_t>(add_tunnel(1));
        other_tunnel = static_cast<uint16_t>(add_tunnel(2, 0x0011));
    }

    // Both ids are zeroed first, so a value left by an earlier call cannot pass for a new result.
    // The circuit's nexthop id is dropped here; a test that wants it reads it from the label
    // entry. The pseudowire is copied because the driver takes a non-const pointer.
    int add(uint32_t gport, uint16_t svid, const switch_l2vpn_pw_info& given)
    {
        const switch_l2vpn_ac_info ac = circuit_on(gport, svid, kNone);
        switch_l2vpn_pw_info pw = given;
        uint32_t ac_nhid = 0;
        aps_id = 0;
        pw_nhid = 0;
        return hw_driver_vpws_entry_add(0, &ac, &pw, nullptr, &ac_nhid, &pw_nhid, &aps_id);
    }

    // Only pw_nhid is cleared. aps_id goes in as the last call left it, which after a protected
    // add is the id of the old bridge.
    int update(uint32_t gport, uint16_t svid, const switch_l2vpn_pw_info& given)
    {
        const switch_l2vpn_ac_info ac = circuit_on(gport, svid, kNone);
        switch_l2vpn_pw_info pw = given;
        pw_nhid = 0;
        return hw_driver_vpws_entry_update(0, &ac, &pw, nullptr, &pw_nhid, &aps_id);
    }

    uint16_t tunnel = 0;
    uint16_t other_tunnel = 0;
    uint32_t pw_nhid = 0;
    uint32_t aps_id = 0;
};

TEST_F(VpwsUpdate, TheCircuitMovesToTheNewPseudowireAndTheOldOneGoes)
{
    ASSERT_EQ(add(kLocalGport, 100, pseudowire(1, 501, 601)), 0);
    // Copied now because update() overwrites pw_nhid.
    const uint32_t old_nhid = pw_nhid;
    ASSERT_EQ(update(kLocalGport, 100, pseudowire(2, 502, 602, 2)), 0);
    EXPECT_NE(pw_nhid, old_nhid);
    // The key is the S-VLAN 100 alone, with 0 for the C-VLAN; the mapping's target shows which
    // pseudowire the circuit's traffic takes.
    EXPECT_EQ(mapping_of(kLocalGport, 2, 0, 100)->target.nh_id, pw_nhid);
    // The nexthop must leave the chip and its id must return to the pool; checking just one of the
    // two would miss a leak in the other.
    EXPECT_FALSE(chip::nexthops.contains(old_nhid));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, old_nhid));
    EXPECT_FALSE(chip::ilm_entries.contains(501));
    EXPECT_TRUE(chip::ilm_entries.contains(502));
    // The reference count has to follow the pseudowire: the old tunnel drops to 0 and the new one
    // rises to 1.
    EXPECT_EQ(tunnel_ref(tunnel), 0);
    EXPECT_EQ(tunnel_ref(other_tunnel), 1);
    EXPECT_EQ(mpls_nexthop(pw_nhid).working.push.tunnel_id, other_tunnel);
}

TEST_F(VpwsUpdate, AKeptLabelKeepsItsEntryAndIsRewrittenWhenItsEncapsulationChanges)
{
    ASSERT_EQ(add(kLocalGport, 100, pseudowire(1, 501, 601)), 0);
    // The label entry points at the circuit's nexthop, which an update of the pseudowire does not
    // replace, so this id must still be there afterwards.
    const uint32_t ac_nhid = chip::ilm_entries.at(501).nh_id;
    // The pseudowire and its outgoing label change while incoming label 501 stays. Releasing the
    // old pseudowire must therefore not delete 501, which the new one now uses.
    switch_l2vpn_pw_info same_label = pseudowire(2, 501, 602);
    ASSERT_EQ(update(kLocalGport, 100, same_label), 0);
    EXPECT_EQ(chip::ilm_entries.at(501).nh_id, ac_nhid) << "not deleted with the old pseudowire";
    EXPECT_EQ(chip::ilm_entries.at(501).control_word, 0);

    same_label.pwid = 3;
    same_label.cw = 1;
    same_label.pw_mode = 1;
    ASSERT_EQ(update(kLocalGport, 100, same_label), 0);
    EXPECT_EQ(chip::ilm_entries.at(501).control_word, 1) << "both directions agree on the control word";
    EXPECT_EQ(chip::ilm_entries.at(501).pw_raw, 0);
    EXPECT_EQ(mpls_nexthop(pw_nhid).working.push.control_word, 1);

    const chip::Snapshot before = chip::snapshot();
    same_label.pwid = 4;
    // Going from control word 1 back to 0 makes the update rewrite the kept entry before the
    // mapping step fails, so the undo has an old value to restore and not just new objects to
    // remove.
    same_label.cw = 0;
    chip::fail("ctc_vlan_update_vlan_mapping");
    EXPECT_EQ(update(kLocalGport, 100, same_label), SWITCH_MPLS_E_AC_MAPPING);
    EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "the entry is written back as it was";
}

TEST_F(VpwsUpdate, ALabelThatLeadsElsewhereIsRefusedAndTheServiceStays)
{
    ASSERT_EQ(add(kLocalGport, 100, pseudowire(1, 501, 601)), 0);
    ASSERT_EQ(add(kLocalGport, 200, pseudowire(2, 502, 602)), 0);
    const chip::Snapshot before = chip::snapshot();
    // Label 502 already leads to the circuit on S-VLAN 200, so the circuit on 100 may not take it
    // over.
    EXPECT_EQ(update(kLocalGport, 100, pseudowire(3, 502, 603)), SWITCH_MPLS_E_PW_LABEL_BOUND);
    // No service was added on S-VLAN 300, and an update does not create one.
    EXPECT_EQ(update(kLocalGport, 300, pseudowire(3, 503, 603)), SWITCH_MPLS_E_NO_AC);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(VpwsUpdate, EveryFailedStepOfAnUpdateIsUndone)
{
    ASSERT_EQ(add(kLocalGport, 100, pseudowire(1, 501, 601)), 0);
    // Round nth makes the nth chip call of the update fail. The loop has no fixed bound:
    // cancel_failures() returns true once the update makes fewer than nth calls, so the failure
    // was never used and every step has been tried.
    for (int nth = 1;; ++nth) {
        // Taken anew in each round, because a round that returns 0 leaves the circuit on the new
        // pseudowire and the next one starts from that state.
        const chip::Snapshot before = chip::snapshot();
        chip::fail_any(nth);
        const int status = update(kLocalGport, 100, pseudowire(2, 502, 602, 2));
        if (chip::cancel_failures()) {
            ASSERT_EQ(status, 0) << "with no failure";
            break;
        }
        if (status == 0) {
            continue; // a failure of the old pseudowire's release is only reported
        }
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "call " << nth;
    }
}

// As a failed add, a failed update is undone by the release, in its order and in its name; the circuit side is not
// its to release.
TEST_F(VpwsUpdate, AFailedUpdateIsReleasedInOrderInTheReleasesName)
{
    ASSERT_EQ(add(kLocalGport, 100, pseudowire(1, 501, 601)), 0);
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    switch_l2vpn_pw_info working = pseudowire(2, 502, 602, 2);
    switch_l2vpn_pw_info protecting = pseudowire(3, 503, 603);
    pw_nhid = 0;
    aps_id = 0;
    // The mapping is written after both labels, the nexthop and the bridge group exist, so failing
    // it gives the release something to undo at each stage.
    chip::fail("ctc_vlan_update_vlan_mapping");
    g_switch_debug_flags = 0x11; // errors and parameters
    const std::string console = console_of([&] {
        EXPECT_EQ(hw_driver_vpws_entry_update(0, &ac, &working, &protecting, &pw_nhid, &aps_id),
                  SWITCH_MPLS_E_AC_MAPPING);
    });
    const auto released = [](const std::string& text) { return report_of("Params: ", kVpwsRelease, text); };
    // Read after the failed call: the expected text matches only if the update had already stored
    // the new ids in its outputs.
    const std::string pw = std::to_string(pw_nhid);
    const std::string bridge = std::to_string(aps_id);
    // One unbroken string, so the order is checked and no other line may come between. It closes
    // with the driver's own error, which must follow the last release directly.
    EXPECT_THAT(console,
                HasSubstr(report_of("Error: ", kUpdate, "switch_l2vpn_vlan_mapping_update error!  rv=-29000 \r\n") +
                          released("switch_ctc_ilm_entry_del ok!  in_vpn_label=502, rv=0 \r\n") +
                          released("switch_ctc_ilm_entry_del ok!  in_vpn_label=503, rv=0 \r\n") +
                          released("ctc_nh_remove_mpls ok!  pw nhid=" + pw + ", rv=0 \r\n") +
                          released("ctc_aps_destroy_aps_bridge_group ok! aps_bridge_id=" + bridge + ", rv=0 \r\n") +
                          released("free aps_bridge_id ok!  aps_bridge_id=" + bridge + ", rv=0 \r\n") +
                          released("free pw nhid ok!  nhid=" + pw + ", rv=0 \r\n") +
                          released("free pw node ok! rv=0 \r\n") + "Error: hw_driver_vpws_entry_update"));
}

// The old pseudowire goes once the circuit leads to the new one: that is the update's own step, not the release of
// a failure, so its failures are errors of the update, which still succeeds, and what the chip keeps keeps its id.
TEST_F(VpwsUpdate, AFailureToReleaseTheOldPseudowireIsTheUpdatesAndOnlyReported)
{
    // ctc_opf_free_offset appears twice: its first call returns the nexthop's id and its second
    // the bridge's, which nth tells apart. Each case injects CTC_E_HW_FAIL, but a failed return to
    // the pool is reported as SWITCH_E_INTERNAL, while a failed chip removal keeps its own code.
    const struct {
        const char* call;
        int nth;
        const char* text;  ///< the report, up to the id that it names
        bool nexthop_kept; ///< the old nexthop's id, else the old bridge's
        int rv;
    } cases[] = {
        {"ctc_nh_remove_mpls", 1, "ctc_nh_remove_mpls error!  nhid=", true, CTC_E_HW_FAIL},
        {"ctc_opf_free_offset", 1, "free old pw nhid error!  nhid=", true, SWITCH_E_INTERNAL},
        {"ctc_aps_destroy_aps_bridge_group", 1, "ctc_aps_destroy_aps_bridge_group error! aps_bridge_id=", false,
         CTC_E_HW_FAIL},
        {"ctc_opf_free_offset", 2, "free aps_bridge_id error!  aps_bridge_id=", false, SWITCH_E_INTERNAL},
    };
    for (const auto& c : cases) {
        const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
        switch_l2vpn_pw_info working = pseudowire(1, 501, 601);
        // A protecting pseudowire gives the service a bridge group. The update below passes none,
        // so the old bridge has to be released as well as the old nexthop.
        switch_l2vpn_pw_info protecting = pseudowire(101, 701, 801, 2);
        uint32_t ac_nhid = 0;
        pw_nhid = 0;
        aps_id = 0;
        ASSERT_EQ(hw_driver_vpws_entry_add(0, &ac, &working, &protecting, &ac_nhid, &pw_nhid, &aps_id), 0);
        const uint32_t old_nhid = pw_nhid;
        const uint32_t old_aps_id = aps_id;
        chip::fail(c.call, CTC_E_HW_FAIL, c.nth);
        g_switch_debug_flags = 0x11; // errors and parameters
        const std::string console =
            console_of([&] { EXPECT_EQ(update(kLocalGport, 100, pseudowire(2, 502, 602)), 0); });
        g_switch_debug_flags = 0;
        // False means the injected failure was really hit; otherwise the case could pass without
        // reaching its step.
        EXPECT_FALSE(chip::cancel_failures()) << c.text;
        const uint32_t id = c.nexthop_kept ? old_nhid : old_aps_id;
        EXPECT_THAT(console,
                    HasSubstr(report_of("Error: ", kUpdate,
                                        c.text + std::to_string(id) + ", rv=" + std::to_string(c.rv) + " \r\n")));
        EXPECT_THAT(console, Not(HasSubstr(kVpwsRelease)));
        EXPECT_TRUE(is_taken(c.nexthop_kept ? SWITCH_CTC_DB_IDX_SYN_NHID : SWITCH_CTC_DB_IDX_APS_BRIDGE_ID, id))
            << c.text;
        EXPECT_EQ(mapping_of(kLocalGport, 2, 0, 100)->target.nh_id, pw_nhid);
        // The labels are 0 because the removal works from the circuit and the pseudowire's id. It
        // also clears the circuit, so the next case can add its service there again.
        const switch_l2vpn_pw_info pw = pseudowire(2, 0, 0);
        EXPECT_EQ(hw_driver_vpws_entry_del(0, &ac, &pw), 0);
    }
}

TEST_F(VpwsUpdate, OnTheCardWithoutTheMappingTheOldPseudowireComesFromTheService)
{
    ASSERT_EQ(add(kRemoteGport, 100, pseudowire(1, 501, 601)), 0);
    EXPECT_EQ(mapping_of(kRemoteGport, 2, 0, 100), nullptr);
    // With no mapping for the remote port, the old nexthop cannot be read from the chip's mapping,
    // yet the update must still find it and release it with label 501.
    const uint32_t old_nhid = pw_nhid;
    ASSERT_EQ(update(kRemoteGport, 100, pseudowire(2, 502, 602)), 0);
    EXPECT_FALSE(chip::nexthops.contains(old_nhid));
    EXPECT_FALSE(chip::ilm_entries.contains(501));
    const switch_l2vpn_ac_info ac = circuit_on(kRemoteGport, 100, kNone);
    const switch_l2vpn_pw_info pw = pseudowire(2, 0, 0);
    EXPECT_EQ(hw_driver_vpws_entry_del(0, &ac, &pw), 0);
}

} // namespace
