/*
 * Adds and deletes ILM entries through hw_driver_mpls_ilm_add and hw_driver_mpls_ilm_del, then
 * reads the chip tables to see what the calls left there. Records start from ilm_of, and a test
 * changes the fields it is about. Many tests take a chip::snapshot first and later expect
 * changed_since to be empty, so a nexthop, tunnel or entry left behind shows up as a difference.
 * Where the reports matter, console_of captures them and the text is compared down to its line
 * ends.
 */
#include "base/debug.h"
#include "features/mpls/loop_port.h"
#include "mpls.h"
#include "support/allocation.h"
#include "support/faults.h"

#include <oltswitch/mpls.h>

#include <functional>
#include <string>

namespace {

using Ilm = Card;

// The pop nexthop and the label entry are two chip objects tied together by nhid: the add writes
// the nexthop's id into the cell, and entry 100 must point to that id. A mode of 2 has to arrive
// as ttl_mode 2 in both.
TEST_F(Ilm, APopForwardsToItsPopNexthopUntilDeleted)
{
    const chip::Snapshot before = chip::snapshot();
    switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_POP, 100, kNoLabel);
    info.mode = 2;
    info.label_type = 0;
    uint32_t nhid = 0;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, nullptr), 0) << "a pop needs no tunnel id cell";

    const ctc_mpls_nexthop_t pop = mpls_nexthop(nhid);
    EXPECT_EQ(pop.kind, CTC_MPLS_NEXTHOP_POP);
    EXPECT_EQ(pop.working.pop.operation, 3U);
    EXPECT_EQ(pop.working.pop.out_gport, kOutGport);
    EXPECT_EQ(pop.working.pop.out_vid, 100);
    EXPECT_EQ(pop.working.pop.ttl_mode, 2);
    const ctc_mpls_ilm_t& entry = chip::ilm_entries.at(100);
    EXPECT_EQ(entry.nh_id, nhid);
    EXPECT_EQ(entry.ttl_mode, 2);
    EXPECT_EQ(entry.lookup, 0);

    // The refused duplicate must not take anything of its own: a single delete follows, and it has
    // to bring the chip back to the snapshot.
    EXPECT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, nullptr), SWITCH_MPLS_E_ILM_EXISTS);
    EXPECT_EQ(hw_driver_mpls_ilm_del(0, &info), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(hw_driver_mpls_ilm_del(0, &info), SWITCH_MPLS_E_NO_ILM);
}

// Incoming label 100 leaves with 300 on the outside and 400 beneath it. The 300 lives in the
// tunnel table and the 400 in the push nexthop, which refers to the tunnel by tunnel_id.
TEST_F(Ilm, ASwapPushesTheOutTunnelLabelAndTheOutVpnLabelUnderIt)
{
    const chip::Snapshot before = chip::snapshot();
    switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
    info.out_tunnel_label = label_of(300);
    info.out_vpn_label = label_of(400);
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, &tunnel_id), 0);
    EXPECT_EQ(chip::mpls_tunnels.at(static_cast<uint16_t>(tunnel_id)).label.label, 300U);
    const ctc_mpls_nexthop_t push = mpls_nexthop(nhid);
    EXPECT_EQ(push.working.push.tunnel_id, tunnel_id);
    EXPECT_EQ(push.working.push.label.label, 400U);
    EXPECT_EQ(push.working.push.payload, SWITCH_MPLS_OP_NONE);
    EXPECT_EQ(chip::ilm_entries.at(100).nh_id, nhid);
    EXPECT_EQ(hw_driver_mpls_ilm_del(0, &info), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // With kNoLabel the push nexthop is still made, but has_label is 0. Label 100 can be added
    // again because the delete above freed it.
    info.out_vpn_label = label_of(kNoLabel);
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, &tunnel_id), 0);
    EXPECT_EQ(mpls_nexthop(nhid).working.push.has_label, 0);
}

// This entry uses the shared loop nexthop instead of one of its own, which is why both id cells
// may be null. VRF 5 travels as logic port g_vrf_logic_port[5], while the entry's own vrf_id stays
// 0.
TEST_F(Ilm, AVpnLabelThatIsLookedUpAgainGoesRoundTheLoopWithItsVrfsLogicPort)
{
    const chip::Snapshot before = chip::snapshot();
    switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_POP, kNoLabel, 200);
    info.is_lkup = 1;
    info.label_type = 4;
    info.intf.vrf_id = 5;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &info, nullptr, nullptr), 0) << "it takes no id";
    const ctc_mpls_ilm_t& entry = chip::ilm_entries.at(200);
    EXPECT_EQ(entry.nh_id, g_mpls_loop_nhid);
    EXPECT_EQ(entry.logic_port, g_vrf_logic_port[5]);
    EXPECT_EQ(entry.vrf_id, 0) << "the logic port carries the VRF";
    EXPECT_EQ(entry.label_type, 4);
    EXPECT_EQ(hw_driver_mpls_ilm_del(0, &info), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The VRF indexes a table of logic ports that start-up fills for VRFs 0 to 63, so 64 is the
    // first value without one.
    info.intf.vrf_id = 64;
    EXPECT_EQ(hw_driver_mpls_ilm_add(0, &info, nullptr, nullptr), SWITCH_MPLS_E_ILM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

// The status is SWITCH_MPLS_E_ILM and not the -4 of the bounds checks, because kNoLabel is an
// accepted value in either field. What was made before the refusal has to be undone.
TEST_F(Ilm, AnEntryWithNeitherLabelIsRefusedByTheChipStepAndLeavesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_POP, kNoLabel, kNoLabel);
    uint32_t nhid = 0;
    EXPECT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, nullptr), SWITCH_MPLS_E_ILM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

// A record with both labels is installed under its tunnel label, here 100. Its VPN label 200 may
// therefore equal that of another record, and deleting it must leave entry 200 alone.
TEST_F(Ilm, ADeleteRemovesOnlyTheLabelItsAddInstalled)
{
    const switch_mpls_ilm_info by_vpn = ilm_of(SWITCH_MPLS_ACTION_POP, kNoLabel, 200);
    const switch_mpls_ilm_info both = ilm_of(SWITCH_MPLS_ACTION_POP, 100, 200);
    uint32_t nhid = 0;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &by_vpn, &nhid, nullptr), 0);
    nhid = 0;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &both, &nhid, nullptr), 0);
    EXPECT_TRUE(chip::ilm_entries.contains(100));

    EXPECT_EQ(hw_driver_mpls_ilm_del(0, &both), 0);
    EXPECT_FALSE(chip::ilm_entries.contains(100));
    EXPECT_TRUE(chip::ilm_entries.contains(200)) << "the entry of the other record stays";
}

TEST_F(Ilm, ANodeThatCannotBeMadeUndoesTheChipStepsAndEndsItsLineWithACarriageReturn)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    // Armed after the snapshot and the record are ready, so that the failure is aimed at the add.
    fail_next_allocation();
    // The inner report ends in a bare carriage return, so the caller's "Error: " follows it
    // directly with no line feed between.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, &tunnel_id), CTC_E_NO_MEMORY); }),
                HasSubstr("Error: switch_ctc_mpls_ilm_add line,N\r\nallocate ILM NODE memory failed\r"
                          "Error: hw_driver_mpls_ilm_add line,N\r\n"));
    EXPECT_TRUE(allocation_failed());
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ilm, RefusesBadRecordsBeforeAnythingIsTaken)
{
    const chip::Snapshot before = chip::snapshot();
    // Each case breaks one field by the smallest step past its bound. Port types 1 and 2 are
    // valid, so 0 and 3 are tried. A bounds report gives the value, then the limit as text and as
    // a number: label 0x100000 prints as (1048576)>0xfffff(1048575).
    const struct {
        const char* what;
        std::function<void(switch_mpls_ilm_info&)> spoil;
        int status;
        const char* line;
    } cases[] = {
        {"port_type 0", [](auto& info) { info.intf.port_type = 0; }, -18, "error: invalid port type!\r"},
        {"port_type 3", [](auto& info) { info.intf.port_type = 3; }, -18, "error: invalid port type!\r"},
        {"out_vid 4096", [](auto& info) { info.intf.out_vid = 4096; }, -4, "info->intf.out_vid(4096)>4095(4095)\r\n"},
        {"tunnel label 0x100000", [](auto& info) { info.tunnel_label.label = 0x100000; }, -4,
         "info->tunnel_label.label(1048576)>0xfffff(1048575)\r\n"},
        {"vpn exp_type 3", [](auto& info) { info.vpn_label.exp_type = 3; }, -4, "info->vpn_label.exp_type(3)>2(2)\r\n"},
        {"out tunnel exp 8", [](auto& info) { info.out_tunnel_label.exp = 8; }, -4,
         "info->out_tunnel_label.exp(8)>7(7)\r\n"},
        {"out vpn label 0x100000", [](auto& info) { info.out_vpn_label.label = 0x100000; }, -4,
         "info->out_vpn_label.label(1048576)>0xfffff(1048575)\r\n"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps an earlier fault from hiding the next. Both cells are
        // supplied because a swap without them also returns -4.
        switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
        c.spoil(info);
        uint32_t nhid = 0;
        uint32_t tunnel_id = 0;
        // HasSubstr would also accept a line feed after the port type text, which must end in a
        // carriage return alone.
        EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, &tunnel_id), c.status); }),
                    HasWholeReport(std::string("Error: switch_ctc_mpls_ilm_add line,N\r\n") + c.line))
            << c.what;
    }
    switch_mpls_ilm_info bad_key = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
    bad_key.vpn_label.exp = 8;
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_mpls_ilm_del(0, &bad_key), -4); }),
                HasSubstr("Error: switch_ctc_mpls_ilm_del line,N\r\ninfo->vpn_label.exp(8)>7(7)\r\n"));
    const switch_mpls_ilm_info swap = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
    uint32_t cell = 0;
    EXPECT_EQ(hw_driver_mpls_ilm_add(0, &swap, &cell, nullptr), -4) << "a swap needs its tunnel id cell";
    EXPECT_EQ(hw_driver_mpls_ilm_add(0, &swap, nullptr, &cell), -4);
    EXPECT_EQ(hw_driver_mpls_ilm_add(0, nullptr, &cell, &cell), -4);
    EXPECT_EQ(hw_driver_mpls_ilm_del(0, nullptr), -4);

    // Getting SWITCH_MPLS_E_NO_ILM instead of -4 shows that the delete passed its checks and went
    // on to look for the record.
    switch_mpls_ilm_info bad_out = swap;
    bad_out.out_vpn_label.exp = 8;
    EXPECT_EQ(hw_driver_mpls_ilm_del(0, &bad_out), SWITCH_MPLS_E_NO_ILM) << "the delete does not read the out labels";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ilm, TheLastValueOfEachBoundIsTaken)
{
    const chip::Snapshot before = chip::snapshot();
    const struct {
        const char* what;
        std::function<void(switch_mpls_ilm_info&)> change;
    } cases[] = {
        {"a trunk, out_vid 4095",
         [](auto& info) {
             // With port_type 1, out_port is a trunk id; the other cases keep the gport form,
             // port_type 2, from ilm_of.
             info.intf.port_type = 1;
             info.intf.out_port = 31;
             info.intf.out_vid = 4095;
         }},
        {"tunnel label 0xfffff, exp 7, exp_type 2", [](auto& info) { info.tunnel_label = {0xFFFFF, 0, 64, 2, 7, {}}; }},
        {"vpn exp 7, exp_type 2",
         [](auto& info) {
             info.vpn_label.exp = 7;
             info.vpn_label.exp_type = 2;
         }},
        {"out labels 0xfffff, exp 7, exp_type 2",
         [](auto& info) {
             // The values are label, ttl_mode, ttl, exp_type and exp, in the order of label_of, so
             // 2 is the exp_type and 7 the exp.
             info.out_tunnel_label = {0xFFFFF, 0, 64, 2, 7, {}};
             info.out_vpn_label = {0xFFFFE, 0, 64, 2, 7, {}};
         }},
    };
    for (const auto& c : cases) {
        switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
        // Set before the case runs, so that a case can replace it.
        info.out_tunnel_label = label_of(300);
        c.change(info);
        uint32_t nhid = 0;
        uint32_t tunnel_id = 0;
        EXPECT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, &tunnel_id), 0) << c.what;
        // The add went to unit 0, yet a delete for unit 1 has to find the record and clear the
        // chip.
        EXPECT_EQ(hw_driver_mpls_ilm_del(1, &info), 0) << c.what << ", unit 1";
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.what;
    }
}

// The three records take different paths: a tunnel with a push nexthop, a pop nexthop, and the
// shared loop nexthop. Their labels 100, 101 and 102 differ because the add that finally passes
// stays installed, and a repeated label would then be refused as existing.
TEST_F(Ilm, EveryFailedStepOfAnAddIsUndone)
{
    switch_mpls_ilm_info swap = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
    swap.out_tunnel_label = label_of(300);
    swap.out_vpn_label = label_of(400);
    switch_mpls_ilm_info pop = ilm_of(SWITCH_MPLS_ACTION_POP, 101, kNoLabel);
    switch_mpls_ilm_info lookup = ilm_of(SWITCH_MPLS_ACTION_POP, kNoLabel, 102);
    lookup.is_lkup = 1;
    for (const switch_mpls_ilm_info* info : {&swap, &pop, &lookup}) {
        expect_each_failure_undone("ILM", [&] {
            uint32_t nhid = 0;
            uint32_t tunnel_id = 0;
            return hw_driver_mpls_ilm_add(0, info, &nhid, &tunnel_id);
        });
    }
}

// Each parameter trace is a report of its own and ends without a line end; the ILM labels end without a space too.
TEST_F(Ilm, EachParameterTraceIsAReportOfItsOwn)
{
    g_switch_debug_flags = debug_mask(Report::param);
    switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_POP, 100, kNoLabel);
    info.mode = 2;
    info.intf.vrf_id = 3;
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    const std::string add = console_of([&] { ASSERT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, &tunnel_id), 0); });
    // Traces have no line end of their own, so this heading follows the previous text directly.
    // The closing "Params: " in the match below proves that the last label has no trailing space.
    const std::string at = "Params: switch_ctc_mpls_ilm_add line,N\r\n";
    const std::string none = "label=16777215, exp=0, ttl=64, exp_type=0, ttl_mode=0";
    EXPECT_THAT(add, HasSubstr(at + "unit=0, info=" + pointer_text(&info) + ", nhid=0, tunnel_id=0" + at +
                               "is_lkup=0, label_type=0, action=0 mode=2" + at +
                               "intf info: out_port=16, out_vlan=100, vrf_id=3 mac=00-11-22-33-44-55" + at +
                               "mpls tunnel label: label=100, exp=0, ttl=64, exp_type=0, ttl_mode=0" + at +
                               "mpls vpn label: " + none + at + "out mpls tunnel label: " + none + at +
                               "out mpls vpn label: " + none + "Params: "));

    // The delete traces its two key labels but no mode, interface or out labels in this stretch of
    // text.
    const std::string del = console_of([&] { ASSERT_EQ(hw_driver_mpls_ilm_del(0, &info), 0); });
    const std::string del_at = "Params: switch_ctc_mpls_ilm_del line,N\r\n";
    EXPECT_THAT(del, HasSubstr(del_at + "unit=0, info=" + pointer_text(&info) + del_at +
                               "is_lkup=0, label_type=0, action=0" + del_at +
                               "mpls tunnel label: label=100, exp=0, ttl=64, exp_type=0, ttl_mode=0" + del_at +
                               "mpls vpn label: " + none));
}

} // namespace
