/*
 * Adds, updates and releases IP next hops that are shared between users with equal parameters. The
 * driver keeps a record of port, MAC, VLAN, inner VLAN and user count for each id, and the chip
 * holds the matching entry; the tests check both sides. An add first searches the records and
 * creates an entry only when none matches, and the last release removes it. An inner VLAN of 0
 * gives a plain ipuc entry, another value one that edits both tags. The VLAN must already have an
 * interface.
 */
#include "features/l3/ip_nexthop_list.h"
#include "routing.h"

#include <oltswitch/debug.h>
#include <oltswitch/l3.h>

namespace {

using IpNexthop = Routing;

constexpr int32_t kTrunk = 1;
constexpr int32_t kGportType = 2;

// nhid works both ways: 0 on entry accepts whatever id results, while another value insists on
// that id. The status is returned unchecked so that callers can expect failures too.
int add(uint32_t* nhid, uint32_t ivid = 0, const std::array<uint8_t, 6>& mac = kPeerMac)
{
    return hw_driver_add_ip_nexthop(0, kGportType, kGport, mac.data(), kVlan, ivid, nhid);
}

TEST_F(IpNexthop, UsersOfTheSameParametersShareOneNexthopUntilTheLastLetsGo)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(add(&first), 0);
    ASSERT_EQ(add(&second), 0);
    EXPECT_EQ(first, 5U);
    EXPECT_EQ(second, first);

    // This is a copy, so it stays readable after the next hop is gone.
    const auto param = chip::nexthops.at(first).as<ctc_ip_nh_param_t>();
    EXPECT_EQ(chip::nexthops.at(first).kind, chip::NexthopKind::ipuc);
    EXPECT_EQ(param.gport, kGport);
    EXPECT_EQ(param.vid, kVlan);
    EXPECT_EQ(param.nhid, first);
    EXPECT_TRUE(std::equal(kPeerMac.begin(), kPeerMac.end(), param.mac));

    // The first release only lowers the user count; the second removes the entry from the chip and
    // frees the id. A third finds no record and gives -7.
    EXPECT_EQ(hw_driver_del_ip_nexthop(0, first), 0);
    EXPECT_TRUE(chip::nexthops.contains(first));
    EXPECT_EQ(hw_driver_del_ip_nexthop(0, first), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(hw_driver_del_ip_nexthop(0, first), -7);
}

TEST_F(IpNexthop, AnInnerVlanMakesANexthopThatWritesBothTagsFromTheRouterMac)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nhid = 0;
    // Trunk 5 turns into gport 0x1F05, which must appear both as the destination and as the
    // outgoing interface's port.
    ASSERT_EQ(hw_driver_add_ip_nexthop(0, kTrunk, 5, kPeerMac.data(), kVlan, 7, &nhid), 0);

    ASSERT_EQ(chip::nexthops.at(nhid).kind, chip::NexthopKind::misc);
    const auto misc = chip::nexthops.at(nhid).as<ctc_misc_nh_param_t>();
    EXPECT_EQ(misc.type, CTC_MISC_NH_TYPE_FLEX_EDIT_HDR);
    const ctc_misc_nh_flex_edit_param_t& param = misc.misc_param.flex_edit;
    EXPECT_EQ(param.gport, 0x1F05U);
    EXPECT_EQ(param.oif_gport, 0x1F05U);
    EXPECT_EQ(param.oif_vid, kVlan);
    EXPECT_EQ(param.edit_flag, 0x4812DU);
    EXPECT_EQ(param.new_svid, kVlan);
    EXPECT_EQ(param.new_cvid, 7);
    EXPECT_TRUE(std::equal(kPeerMac.begin(), kPeerMac.end(), param.mac_da));
    // The caller passes only the peer's MAC. The source MAC is read from the VLAN's interface,
    // which is why that read can fail an add with an inner VLAN.
    EXPECT_TRUE(std::equal(kRouterMac.begin(), kRouterMac.end(), param.mac_sa));
    EXPECT_EQ(std::tuple(param.stag_op, param.svid_sl, param.ctag_op, param.cvid_sl), std::tuple(1U, 2U, 1U, 2U));

    // The release names only the id, so the driver has to know by itself that this is a misc
    // entry.
    EXPECT_EQ(hw_driver_del_ip_nexthop(0, nhid), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(IpNexthop, AWantedIdMustBeTheOneThatTheParametersHave)
{
    // No record has these parameters yet, so the wanted id 40 is used for the new next hop.
    uint32_t nhid = 40;
    ASSERT_EQ(add(&nhid), 0);
    const chip::Snapshot before = chip::snapshot();

    uint32_t other = 41;
    // The literal is too large for int and therefore unsigned; the cast turns it into the negative
    // status that the driver returns.
    EXPECT_EQ(add(&other), static_cast<int>(0xF1000001));
    EXPECT_EQ(other, 41U);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    uint32_t same = 40;
    // The same parameters and the same id make this a second user, so the release below leaves the
    // entry in place.
    EXPECT_EQ(add(&same), 0);
    EXPECT_EQ(hw_driver_del_ip_nexthop(0, 40), 0);
    EXPECT_TRUE(chip::nexthops.contains(40)) << "the second user still holds it";
}

TEST_F(IpNexthop, RefusedArgumentsTakeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nhid = 0;
    g_switch_debug_flags = kShowingAll & ~debug_mask(Report::param);
    // Type 0 passes the range check of 0 to 2 and is refused only when the port is resolved, hence
    // -18 and not -4. The comparison is exact, so parameter traces are masked out above.
    EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_add_ip_nexthop(0, 0, 3, kPeerMac.data(), kVlan, 0, &nhid), -18); }),
              "Error: switch_ctc_add_ip_nexthop line,N\r\nerror: invalid port type!\r")
        << "the entry reports no bad port";
    // Each row spoils one argument and leaves the others valid, so the printed line can only come
    // from that argument's check.
    const struct {
        int32_t port_type;
        const uint8_t* mac;
        uint32_t vid;
        uint32_t* nhid;
        const char* line;
    } cases[] = {
        {3, kPeerMac.data(), kVlan, &nhid, "port_type(3)>2(2)\r\n"},
        {-1, kPeerMac.data(), kVlan, &nhid, "port_type(-1)<0(0)\r\n"},
        {kGportType, nullptr, kVlan, &nhid, "mac(0)==NULL(0)\r\n"},
        {kGportType, kPeerMac.data(), 4096, &nhid, "vid(4096)>4095(4095)\r\n"},
        {kGportType, kPeerMac.data(), kVlan, nullptr, "nhid(0)==NULL(0)\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(console_of([&] {
                        EXPECT_EQ(hw_driver_add_ip_nexthop(0, c.port_type, kGport, c.mac, c.vid, 0, c.nhid), -4);
                    }),
                    HasSubstr(c.line));
    }
    // An update makes the same distinction: -18 for port type 0, -4 for a missing MAC.
    EXPECT_EQ(hw_driver_update_ip_nexthop(0, 0, kGport, kPeerMac.data(), kVlan, 0, 3), -18);
    EXPECT_EQ(hw_driver_update_ip_nexthop(0, kGportType, kGport, nullptr, kVlan, 0, 3), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(IpNexthop, NeedsAnInterfaceOnItsVlanAndFreesItsIdWhenTheChipRefuses)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nhid = 0;
    // VLAN 200 has no interface. Both kinds need one, so the add fails with and without an inner
    // VLAN.
    EXPECT_EQ(hw_driver_add_ip_nexthop(0, kGportType, kGport, kPeerMac.data(), 200, 0, &nhid), -1);
    EXPECT_EQ(hw_driver_add_ip_nexthop(0, kGportType, kGport, kPeerMac.data(), 200, 9, &nhid), -1);
    // A refused plain entry returns the chip's code, whereas the failed router MAC read on the
    // inner VLAN path below gives -1.
    chip::fail("ctc_nh_add_ipuc");
    EXPECT_EQ(add(&nhid), CTC_E_HW_FAIL);
    chip::fail("ctc_l3if_get_interface_router_mac");
    EXPECT_EQ(add(&nhid, 9), -1);
    // Covers the id pools too, so each of the four failures has given back what it took.
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(IpNexthop, AnUpdateRewritesTheNexthopAndItsKeyKeepingItsUsers)
{
    uint32_t nhid = 0;
    ASSERT_EQ(add(&nhid), 0);
    ASSERT_EQ(add(&nhid), 0);
    EXPECT_EQ(hw_driver_update_ip_nexthop(0, kGportType, kGport, kOtherPeerMac.data(), kVlan, 0, nhid), 0);
    const auto param = chip::nexthops.at(nhid).as<ctc_ip_nh_param_t>();
    EXPECT_TRUE(std::equal(kOtherPeerMac.begin(), kOtherPeerMac.end(), param.mac));

    uint32_t found = 0;
    // The search now finds the record under the new MAC, which shows that the update changed the
    // key and not just the chip's entry.
    EXPECT_EQ(add(&found, 0, kOtherPeerMac), 0);
    EXPECT_EQ(found, nhid);
    uint32_t fresh = 0;
    EXPECT_EQ(add(&fresh), 0);
    EXPECT_NE(fresh, nhid) << "the old parameters are free again";

    // VLAN 300 has no interface, so the update is refused and the chip keeps the old VLAN.
    EXPECT_EQ(hw_driver_update_ip_nexthop(0, kGportType, kGport, kPeerMac.data(), 300, 0, nhid), -1);
    EXPECT_EQ(chip::nexthops.at(nhid).as<ctc_ip_nh_param_t>().vid, kVlan);
}

TEST_F(IpNexthop, AReleaseAfterAnUpdateToAnotherKindRemovesWhatTheChipHolds)
{
    uint32_t nhid = 0;
    ASSERT_EQ(add(&nhid), 0);
    const chip::Snapshot before = chip::snapshot();
    // Giving an inner VLAN changes the entry's kind from ipuc to misc under the same id; the
    // update back to 0 below must restore everything, down to the snapshot.
    ASSERT_EQ(hw_driver_update_ip_nexthop(0, kGportType, kGport, kPeerMac.data(), kVlan, 7, nhid), 0);
    EXPECT_EQ(chip::nexthops.at(nhid).kind, chip::NexthopKind::misc);
    ASSERT_EQ(hw_driver_update_ip_nexthop(0, kGportType, kGport, kPeerMac.data(), kVlan, 0, nhid), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    ASSERT_EQ(hw_driver_update_ip_nexthop(0, kGportType, kGport, kPeerMac.data(), kVlan, 7, nhid), 0);
    // The next hop was created as ipuc but is misc by now. The release has to follow the current
    // kind, or the entry would stay on the chip.
    EXPECT_EQ(hw_driver_del_ip_nexthop(0, nhid), 0);
    EXPECT_FALSE(chip::nexthops.contains(nhid));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, nhid));
}

TEST_F(IpNexthop, EqualKeysAnswerWithTheOldestRecord)
{
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(add(&first), 0);
    ASSERT_EQ(add(&second, 0, kOtherPeerMac), 0);
    // An update does not merge records: afterwards two ids have the same key, each with its own
    // count.
    ASSERT_EQ(hw_driver_update_ip_nexthop(0, kGportType, kGport, kPeerMac.data(), kVlan, 0, second), 0);

    uint32_t found = 0;
    EXPECT_EQ(add(&found), 0);
    EXPECT_EQ(found, first);
    // The list is read directly from here on, so its mutex is held until the test ends.
    const Guard lock(g_nh_ipuc_mutex);
    // Two users: the original add and the search just made. The second record keeps its single
    // one.
    EXPECT_EQ(g_switch_ctc_nh_ipuc_list.first_with_id(first)->ref_cnt, 2);
    EXPECT_EQ(g_switch_ctc_nh_ipuc_list.first_with_id(second)->ref_cnt, 1);
}

TEST_F(IpNexthop, TheListingShowsEveryRecordInCreationOrder)
{
    EXPECT_EQ(console_of(switch_ctc_show_nh_profile), " \r\n--------------------------------------\r\n");
    uint32_t nhid = 0;
    ASSERT_EQ(hw_driver_add_ip_nexthop(0, kTrunk, 2, kPeerMac.data(), kVlan, 8, &nhid), 0);
    // Must be reset, because the 5 left from the first add would otherwise be taken as the wanted
    // id for different parameters.
    nhid = 0;
    ASSERT_EQ(add(&nhid), 0);
    const std::string dashes = "--------------------------------------\r\n";
    EXPECT_EQ(console_of([] { switch_ctc_show_nh_profile_by_vlan(kVlan); }),
              " \r\n" + dashes +
                  "  VLAN = 100\r\n  IVLAN = 8\r\n  MAC: 00:11:22:33:44:55\r\n  GPORT= 0x00001f02\r\n"
                  "  NH_ID= 5\r\n  COUNT= 1\r\n" +
                  dashes +
                  "  VLAN = 100\r\n  IVLAN = 0\r\n  MAC: 00:11:22:33:44:55\r\n  GPORT= 0x00000010\r\n"
                  "  NH_ID= 6\r\n  COUNT= 1\r\n" +
                  dashes);
    // With no record for the VLAN, the heading and one dashed line are still printed.
    EXPECT_EQ(console_of([] { switch_ctc_show_nh_profile_by_vlan(kVlan + 1); }), " \r\n" + dashes);
}

} // namespace

namespace {

TEST_F(IpNexthop, TheParameterTraceFollowsTheSteps)
{
    g_switch_debug_flags = debug_mask(Report::param);
    uint32_t nhid = 0;
    // The trace shows the path of a new next hop: the search returns 0 for no match, id 5 is
    // picked, then the VLAN's interface 3 is found. Some steps end in \n\r instead of \r\n, and
    // the exact comparison holds them to that.
    EXPECT_EQ(console_of([&] { EXPECT_EQ(add(&nhid), 0); }),
              "Params: switch_ctc_add_ip_nexthop line,N\r\n"
              "unit=0, port_type=2, port_tgid=16, vid=100, nhid=0\r\n"
              "mac=00-11-22-33-44-55\r\n"
              "switch_get_nh_ipuc rv 0\n\r"
              "not exist! create new one\n\r"
              "nhid 5\n\r"
              "****************l3if_id:3*******************************\r\n");
    // nhid now holds 5, so this call also asks for id 5; the search finds that very record and
    // nothing new is created.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(add(&nhid), 0); }),
                HasSubstr("switch_get_nh_ipuc rv 5\n\rexist! nhid=5\n\r"));
}

} // namespace
