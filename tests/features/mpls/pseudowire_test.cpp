/*
 * Adds and deletes VPLS pseudowires and checks the push nexthop, label entry, flood membership and
 * logic port binding that make one up. The fixture first creates VPLS instance 5 and tunnel 1,
 * since an add looks up both and takes a reference on the tunnel. Most tests compare chip
 * snapshots around the calls, so whatever a failed add or a delete leaves behind shows as a
 * difference. Failures are injected by chip call name, and some tests also follow the order of the
 * undo steps and the text of their reports.
 */
#include "core/model/port_translation.h"
#include "features/mpls/pseudowire.h"
#include "l2vpn.h"

#include <oltswitch/debug.h>
#include <oltswitch/fdb.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

// Card::SetUp runs before the instance and the tunnel are added. Snapshots taken inside a test
// therefore already contain both, and a test has to return to that state, not to an empty chip.
class Pseudowire : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        ASSERT_EQ(hw_driver_vpls_add(0, 5, &fid), 0);
        tunnel_id = static_cast<uint16_t>(add_tunnel(1));
    }

    // The pseudowire runs over tunnel 1 with outgoing label 600. vplsid 5 matches the instance
    // made in SetUp, and the control word is on so that its way into both the push and the label
    // entry can be checked.
    switch_l2vpn_pw_info vpls_pw(uint32_t pwid, uint32_t in_label)
    {
        switch_l2vpn_pw_info pw = pseudowire(pwid, in_label, 600);
        pw.vplsid = 5;
        pw.cw = 1;
        return pw;
    }

    uint32_t fid = 0;
    uint16_t tunnel_id = 0;
};

TEST_F(Pseudowire, APseudowireJoinsItsInstanceOverItsTunnel)
{
    const chip::Snapshot before = chip::snapshot();
    switch_l2vpn_pw_info pw = vpls_pw(11, 500);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), 0);
    // The caller leaves the outgoing port to the add, which fills it in from the tunnel; this is
    // why pw cannot be const.
    EXPECT_EQ(pw.intf.port_type, 2U) << "the tunnel's, written back";
    EXPECT_EQ(pw.intf.out_port, kOutGport);
    EXPECT_EQ(tunnel_ref(tunnel_id), 1);

    const ctc_mpls_nexthop_t push = mpls_nexthop(nhid);
    EXPECT_EQ(push.working.push.tunnel_id, tunnel_id);
    EXPECT_EQ(push.working.push.payload, SWITCH_MPLS_OP_L2VPN);
    EXPECT_EQ(push.working.push.label.label, 600U);
    EXPECT_EQ(push.working.push.control_word, 1);
    EXPECT_EQ(push.logic_port, logic_port);

    const ctc_mpls_ilm_t& ilm = chip::ilm_entries.at(500);
    EXPECT_EQ(ilm.label_type, CTC_MPLS_LABEL_TYPE_VPLS);
    EXPECT_EQ(ilm.fid, fid);
    EXPECT_EQ(ilm.logic_port, logic_port);
    EXPECT_EQ(ilm.vpls_learning, 1);
    EXPECT_EQ(ilm.pw_raw, 1);
    EXPECT_EQ(ilm.control_word, 1);
    // Both directions are tied together here: the instance floods to the push nexthop, and the
    // logic port of the incoming label leads back to that same nexthop.
    EXPECT_THAT(chip::flood_entries.at(static_cast<uint16_t>(fid)).nexthops, ElementsAre(nhid));
    EXPECT_EQ(chip::logic_port_nexthops.at(static_cast<uint16_t>(logic_port)), nhid);

    // A new incoming label, 501, does not help: the pseudowire id 11 is already in use and decides
    // the refusal.
    switch_l2vpn_pw_info again = vpls_pw(11, 501);
    uint32_t other_nhid = 0;
    uint32_t other_port = 0;
    EXPECT_EQ(hw_driver_vpls_pw_entry_add(0, &again, &other_nhid, &other_port), SWITCH_MPLS_E_PW_EXISTS);

    // The tunnel is referenced by the pseudowire, so its own delete has to be refused until the
    // count returns to 0.
    const switch_mpls_ftn_info tunnel = tunnel_ftn(1);
    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &tunnel), SWITCH_MPLS_E_FTN_IN_USE);
    switch_l2vpn_pw_info other_label = vpls_pw(11, 777);
    EXPECT_EQ(hw_driver_vpls_pw_entry_del(0, &other_label), 0) << "found by its id, its own label removed";
    EXPECT_EQ(tunnel_ref(tunnel_id), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Pseudowire, WithoutATunnelOrALabelNothingStays)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    switch_l2vpn_pw_info pw = vpls_pw(11, 500);
    // No tunnel was added with this address, so the add stops before it takes a nexthop id.
    pw.intf.tunnel_ip[3] = 9;
    EXPECT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), SWITCH_MPLS_E_PW_TUNNEL);
    EXPECT_EQ(nhid, 0U) << "no id taken";
    // A missing incoming label is noticed later, at the label entry, so here the add has earlier
    // steps to undo.
    pw = vpls_pw(11, kNoLabel);
    EXPECT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), SWITCH_MPLS_E_ILM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Pseudowire, EachFieldIsCheckedAtItsLastValueAndBeyond)
{
    const chip::Snapshot before = chip::snapshot();
    using Change = void (*)(switch_l2vpn_pw_info&);
    // Each change breaks one field of an otherwise good pseudowire. 11263 is the last vplsid in
    // range and gets as far as the lookup, which finds no such instance; 11264 is refused as a
    // parameter.
    const struct {
        const char* what;
        Change change;
        int status;
    } cases[] = {
        {"vplsid 11263, an instance that does not exist", [](auto& pw) { pw.vplsid = 11263; }, SWITCH_MPLS_E_NO_VPLS},
        {"vplsid 11264", [](auto& pw) { pw.vplsid = 11264; }, SWITCH_E_PARAM},
        {"in label 0x100000", [](auto& pw) { pw.in_vpn_label.label = 0x100000; }, SWITCH_E_PARAM},
        {"mask 129", [](auto& pw) { pw.intf.tunnel_mask_len = 129; }, SWITCH_E_PARAM},
        {"out label 0x100000", [](auto& pw) { pw.out_vpn_label.label = 0x100000; }, SWITCH_E_PARAM},
        {"out exp 8", [](auto& pw) { pw.out_vpn_label.exp = 8; }, SWITCH_E_PARAM},
        {"out exp_type 3", [](auto& pw) { pw.out_vpn_label.exp_type = 3; }, SWITCH_E_PARAM},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that one change does not carry over into the next.
        switch_l2vpn_pw_info pw = vpls_pw(11, 500);
        c.change(pw);
        uint32_t nhid = 0;
        uint32_t logic_port = 0;
        EXPECT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), c.status) << c.what;
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    switch_l2vpn_pw_info pw = vpls_pw(11, 0xFFFFF);
    // The highest accepted values together: label 0xFFFFF is one below the refused 0x100000,
    // exp_type 2 one below 3, and exp 7 one below 8.
    pw.out_vpn_label = {0xFFFFF, 0, 64, 2, 7, {}};
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_pw_entry_add(1, &pw, &nhid, &logic_port), 0) << "unit 1 and the last labels";
    EXPECT_TRUE(chip::ilm_entries.contains(0xFFFFF));
    EXPECT_EQ(mpls_nexthop(nhid).working.push.label.label, 0xFFFFFU);
    EXPECT_EQ(hw_driver_vpls_pw_entry_del(0, &pw), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Pseudowire, EveryFailedStepOfAnAddIsUndone)
{
    // The first function is the add whose steps fail, the second takes down an add that succeeded.
    // The pseudowire is rebuilt inside both because an add writes into its interface.
    each_failure_leaves_chip(
        [&] {
            switch_l2vpn_pw_info pw = vpls_pw(11, 500);
            uint32_t nhid = 0;
            uint32_t logic_port = 0;
            return hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port);
        },
        [&] {
            const switch_l2vpn_pw_info pw = vpls_pw(11, 500);
            EXPECT_EQ(hw_driver_vpls_pw_entry_del(0, &pw), 0);
        });
    EXPECT_EQ(tunnel_ref(tunnel_id), 0);
}

TEST_F(Pseudowire, AFailedAddGivesBackWhatItTookInTheOrderItTookIt)
{
    switch_l2vpn_pw_info pw = vpls_pw(11, 500);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    // With the binding refused, everything before it has been taken and must be given back.
    chip::fail("ctc_l2_set_nhid_by_logic_port"); // the binding, the add's last step
    for (const char* undo : {"ctc_nh_remove_mpls", "ctc_mpls_del_ilm", "ctc_l2_remove_port_from_default_entry"}) {
        chip::fail(undo);
    }
    // The first and second frees are the nexthop id and the logic port. They fail as well, to show
    // that one failed undo step does not stop those after it.
    chip::fail("ctc_opf_free_offset", CTC_E_HW_FAIL, 1);
    chip::fail("ctc_opf_free_offset", CTC_E_HW_FAIL, 2);
    // The journal records chip calls from here on, so the undo can be read as the calls that
    // follow the refused binding.
    chip::start_journal();
    g_switch_debug_flags = 1U << SWITCH_DEBUG_ERROR;
    // The add still returns the error of the step that failed first, whatever the undo steps
    // return.
    const std::string console = console_of(
        [&] { EXPECT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), SWITCH_MPLS_E_LOGIC_PORT_BIND); });

    EXPECT_THAT(calls_after("ctc_l2_set_nhid_by_logic_port"),
                ElementsAre("ctc_opf_free_offset", "ctc_opf_free_offset", "ctc_nh_remove_mpls", "ctc_mpls_del_ilm",
                            "ctc_l2_remove_port_from_default_entry"));
    const auto failed = [](const std::string& text) {
        return report_of("Error: ", "switch_ctc_vpls_pw_entry_add", text);
    };
    // The id stays readable after the failure because the add wrote it to the caller's cell before
    // it failed.
    const std::string id = std::to_string(nhid);
    // Pool failures are reported as rv=-1, although they are injected with the same code that the
    // chip calls report as -29000.
    EXPECT_TRUE(occur_in_order(
        console,
        {failed("switch_ctc_set_nhid_by_logic_port error!  rv=-29000 \r\n"),
         failed("free nhid error!  nhid=" + id + ", rv=-1 \r\n"),
         failed("free logic_port error!  logic_port=" + std::to_string(logic_port) + ", rv=-1 \r\n"),
         failed("ctc_nh_remove_mpls error!  nhid=" + id + ", rv=-29000 \r\n"),
         failed("switch_ctc_ilm_entry_del error!  in_vpn_label=500, rv=-29000 \r\n"),
         failed("switch_ctc_fid_del_nexthop error! fid=" + std::to_string(fid) + " nhid=" + id + " rv=-29000 \r\n")}));
}

TEST_F(Pseudowire, ARefusedLogicalPortIsReportedAndGivesTheNexthopIdBack)
{
    switch_l2vpn_pw_info pw = vpls_pw(11, 500);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    chip::fail("ctc_opf_alloc_offset", CTC_E_HW_FAIL, 2); // the nexthop id is the first
    g_switch_debug_flags = 1U << SWITCH_DEBUG_ERROR;
    const std::string console = console_of(
        [&] { EXPECT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), SWITCH_MPLS_E_NO_LOGIC_PORT); });
    EXPECT_THAT(console, HasSubstr(report_of("Error: ", "switch_ctc_vpls_pw_entry_add",
                                             "get logic_port logic_port!  nhid=" + std::to_string(nhid) + ", rv=")));
    // The pool must hold the id as free again, otherwise each refused add would use one up.
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, nhid));
}

TEST_F(Pseudowire, ADeleteTellsEachRefusedRemovalByItsOwnBit)
{
    const struct {
        const char* call;
        // The top byte 0xFF marks a failed delete and the low bits name the refused removal. The
        // call returns this as a negative int, hence the cast to unsigned in the comparison.
        uint32_t result;
    } cases[] = {
        {"ctc_mpls_del_ilm", 0xFF000000U | SWITCH_MPLS_DELETE_ILM},
        {"ctc_nh_remove_mpls", 0xFF000000U | SWITCH_MPLS_DELETE_NEXTHOP},
    };
    for (uint32_t label = 500; const auto& c : cases) {
        switch_l2vpn_pw_info pw = vpls_pw(label, label); // a refused removal leaves its pseudowire's label taken
        ++label;
        uint32_t nhid = 0;
        uint32_t logic_port = 0;
        ASSERT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), 0);
        // Armed after the add, so that it is the delete that meets the failure.
        chip::fail(c.call);
        EXPECT_EQ(static_cast<uint32_t>(hw_driver_vpls_pw_entry_del(0, &pw)), c.result) << c.call;
    }
}

TEST_F(Pseudowire, AMacLearnedOnItReadsAsTheTunnelsLogicalPort)
{
    switch_l2vpn_pw_info pw = vpls_pw(11, 500);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port), 0);
    switch_vpls_fdb_entry entry{};
    // Preset to a wrong value, because the read has to overwrite the subport with 0.
    entry.subport = 9;
    switch_ctc_vpls_port_info_get(logic_port, &entry);
    // A logic port has no front port of its own; the answer is the outgoing port of the
    // pseudowire's tunnel, translated to its logical number.
    EXPECT_EQ(static_cast<int>(entry.port), switch_port_physical_to_logical(kOutGport));
    EXPECT_EQ(entry.subport, 0);

    switch_vpls_fdb_entry untouched{};
    untouched.port = 77;
    // No pseudowire holds this logic port, so the entry must come back unchanged.
    switch_ctc_vpls_port_info_get(12289, &untouched);
    EXPECT_EQ(untouched.port, 77U);
}

} // namespace
