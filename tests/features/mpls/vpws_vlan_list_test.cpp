/*
 * Checks the variants of the service calls that take a list of S-VLANs and write one mapping per
 * entry instead of one for the circuit's own S-VLAN. The first two tests go through the whole
 * service add, with its removal or its rollback; the last calls the mapping functions directly.
 * Snapshots taken beforehand show that a removal or a failed add restores the chip's state.
 */
#include "features/mpls/vpws_vlan_list.h"
#include "l2vpn.h"

#include <oltswitch/debug.h>
#include <oltswitch/mpls.h>

#include <array>

namespace {

using VpwsVlanList = Card;

// The kNone in the middle makes the list mix both key forms: with C-VLAN 7, entries 100 and 102
// match on both tags and the middle one on the C-VLAN only.
constexpr std::array<uint16_t, 3> kSvids = {100, kNone, 102};

TEST_F(VpwsVlanList, TheCircuitIsMappedForEachSvlanOfTheList)
{
    add_tunnel(1);
    const chip::Snapshot before = chip::snapshot();
    // S-VLAN 1 is deliberately not in the list, so a mapping made from the key instead of the list
    // would show up.
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 1, 7);
    switch_l2vpn_pw_info pw = pseudowire(1, 501, 601);
    uint32_t ac_nhid = 0;
    uint32_t pw_nhid = 0;
    ASSERT_EQ(
        switch_ctc_vpws_entry_add_test(0, &ac, &pw, nullptr, &ac_nhid, &pw_nhid, nullptr, kSvids.data(), kSvids.size()),
        0);
    EXPECT_EQ(mapping_of(kLocalGport, 3, 7, 100)->target.nh_id, pw_nhid);
    EXPECT_EQ(mapping_of(kLocalGport, 1, 7, 0)->target.nh_id, pw_nhid) << "65535: the C-VLAN alone";
    EXPECT_EQ(mapping_of(kLocalGport, 3, 7, 102)->target.nh_id, pw_nhid);
    EXPECT_EQ(mapping_of(kLocalGport, 3, 7, 1), nullptr) << "the key's own S-VLAN is not mapped";
    g_switch_debug_flags = 1U << SWITCH_DEBUG_PARAM;
    // The unit given here is 1, although the add used 0: it appears in the trace, and the mappings
    // are still removed.
    const std::string console =
        console_of([&] { EXPECT_EQ(switch_ctc_vpws_entry_del_test(1, &ac, &pw, kSvids.data(), kSvids.size()), 0); });
    EXPECT_THAT(console, HasSubstr("Params: switch_ctc_vpws_entry_del_test line,N\r\nunit=1, vlan_num=3\n"
                                   "Params: switch_ctc_vpws_entry_del_test line,N\r\nvlan_list[i]=100\n"));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(VpwsVlanList, AFailedEntryTakesBackTheMappingsBeforeIt)
{
    add_tunnel(1);
    const chip::Snapshot before = chip::snapshot();
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 1, 7);
    switch_l2vpn_pw_info pw = pseudowire(1, 501, 601);
    uint32_t ac_nhid = 0;
    uint32_t pw_nhid = 0;
    // The third mapping fails, so those for 100 and kNone are already written and have to be taken
    // back.
    chip::fail("ctc_vlan_add_vlan_mapping", CTC_E_HW_FAIL, 3);
    EXPECT_EQ(
        switch_ctc_vpws_entry_add_test(0, &ac, &pw, nullptr, &ac_nhid, &pw_nhid, nullptr, kSvids.data(), kSvids.size()),
        SWITCH_MPLS_E_AC_MAPPING);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The label entry is written after the mappings, so this failure comes when all three exist.
    // The trace of vlan_list[i]=102 below confirms that the list was finished first.
    chip::fail("ctc_mpls_add_ilm");
    g_switch_debug_flags = 0x11; // errors and parameters
    const std::string console = console_of([&] {
        EXPECT_EQ(switch_ctc_vpws_entry_add_test(0, &ac, &pw, nullptr, &ac_nhid, &pw_nhid, nullptr, kSvids.data(),
                                                 kSvids.size()),
                  SWITCH_MPLS_E_ILM);
    });
    EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "a later failure removes every mapping";
    EXPECT_THAT(console, HasSubstr("Params: switch_ctc_vpws_entry_add_test line,N\r\nvlan_list[i]=102\n"));
    EXPECT_THAT(console, HasSubstr("Error: switch_ctc_vpws_entry_add_test line,N\r\n"
                                   "work: switch_ctc_l2vpn_ilm_entry_add error!  nhid=" +
                                   std::to_string(ac_nhid) + ", rv=-29000 \r\n"));
    // Joined into one string to fix the order: the nexthop's removal is reported directly before
    // the mappings' removal.
    EXPECT_THAT(console,
                HasSubstr(report_of("Params: ", kVpwsRelease,
                                    "ctc_nh_remove_mpls ok!  pw nhid=" + std::to_string(pw_nhid) + ", rv=0 \r\n") +
                          report_of("Params: ", kVpwsRelease, "switch_l2vpn_vlan_mapping_del ok! rv=0 \r\n")))
        << "the list's mappings go where a single mapping would, by the same release";
}

TEST_F(VpwsVlanList, ARemovalTriesEveryEntryAndAnEmptyListDoesNothing)
{
    const l2Info key = circuit_on(kLocalGport, 1, kNone).l2Info;
    const chip::Snapshot before = chip::snapshot();
    // The list pointer is valid but the count is 0: the call succeeds and writes nothing.
    EXPECT_EQ(switch_l2vpn_vlan_mapping_add_test(0, 9, &key, 0, 0, 0, kSvids.data(), 0), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    const std::array<uint16_t, 1> middle = {kNone};
    ASSERT_EQ(switch_l2vpn_vlan_mapping_add_test(0, 9, &key, 0, 0, 0, middle.data(), middle.size()), 0);
    // Only the kNone mapping exists. Entry 100 is missing, but the loop goes on, removes kNone and
    // also tries 102; the missing entry is still returned as the result.
    EXPECT_EQ(switch_l2vpn_vlan_mapping_del_test(0, &key, kSvids.data(), kSvids.size()), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "the entry after the first missing one went too";
    EXPECT_EQ(switch_l2vpn_vlan_mapping_add_test(0, 9, &key, 0, 0, 0, kSvids.data(), kSvids.size()), 0);
    const l2Info remote = circuit_on(kRemoteGport, 1, kNone).l2Info;
    // For the remote port the removal returns 0 and not a missing entry, since this card holds no
    // mapping for that port.
    EXPECT_EQ(switch_l2vpn_vlan_mapping_del_test(0, &remote, kSvids.data(), kSvids.size()), 0);
}

} // namespace
