/*
 * Checks GRE nexthops, which wrap packets for a peer, and the tunnel terminations that unwrap
 * them. Nexthops with equal parameters share one id and count their users, so each add needs its
 * own delete. The add and update helpers pass the same defaults, and a test names only the
 * parameters it varies. Terminations are kept apart from the nexthops and are found by addresses
 * and key. Most tests end by comparing the chip with an earlier snapshot.
 */
#include "chip/ipuc.h"
#include "features/l3/gre_nexthop_list.h"
#include "routing.h"

#include <oltswitch/l3.h>

namespace {

using Gre = Routing;

constexpr int32_t kGportType = 2;
constexpr std::array<uint8_t, 4> kLocal = {10, 0, 0, 1};
constexpr std::array<uint8_t, 4> kRemote = {10, 0, 0, 2};

// The parameters that tests vary, with defaults for a nexthop without key, inner VLAN or checksum.
// Designated initialisers must name the fields in this order.
struct Parameters {
    uint32_t ivid = 0;
    int32_t key = -1;
    uint32_t checksum = 0;
    std::array<uint8_t, 6> mac = kPeerMac;
};

int add(uint32_t* nhid, const Parameters& p = {})
{
    return hw_driver_add_gre_nexthop(0, kGportType, kGport, p.mac.data(), kVlan, p.ivid, kLocal.data(), kRemote.data(),
                                     p.key, p.checksum, nhid);
}

int update(uint32_t nhid, const Parameters& p)
{
    return hw_driver_update_gre_nexthop(0, kGportType, kGport, p.mac.data(), kVlan, p.ivid, kLocal.data(),
                                        kRemote.data(), p.key, p.checksum, nhid);
}

ctc_ip_tunnel_nh_param_t tunnel_of(uint32_t nhid)
{
    return chip::nexthops.at(nhid).as<ctc_ip_tunnel_nh_param_t>();
}

TEST_F(Gre, ANexthopEncapsulatesInGreOverIpv4AndIsSharedLikeAnIpNexthop)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nhid = 0;
    ASSERT_EQ(add(&nhid, {.key = 0x1234}), 0);
    ASSERT_EQ(chip::nexthops.at(nhid).kind, chip::NexthopKind::ip_tunnel);
    const ctc_ip_tunnel_nh_param_t param = tunnel_of(nhid);
    EXPECT_EQ(param.tunnel_type, CTC_TUNNEL_TYPE_GRE_IN4);
    EXPECT_EQ(param.ttl, 64);
    EXPECT_EQ(param.dscp_select, 2) << "the outer DSCP";
    EXPECT_EQ(param.gport, kGport);
    EXPECT_EQ(param.vid, kVlan);
    // The address bytes 10, 0, 0, 1 arrive as one number with the first byte highest, 0x0A000001.
    EXPECT_EQ(param.ip_sa[0], 0x0A000001U);
    EXPECT_EQ(param.ip_da[0], 0x0A000002U);
    EXPECT_EQ(param.gre_protocol, 0x0800);
    EXPECT_EQ(param.flag, CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY);
    EXPECT_EQ(param.gre_key, 0x1234U);

    uint32_t again = 0;
    // Differs from the first add only in the checksum, so it shares the nexthop and makes a second
    // user. The first delete below takes one user away, the second removes the nexthop, and a
    // third finds nothing and gives -7.
    ASSERT_EQ(add(&again, {.key = 0x1234, .checksum = 1}), 0);
    EXPECT_EQ(again, nhid) << "the checksum flag is no parameter";
    EXPECT_EQ(hw_driver_del_gre_nexthop(0, nhid), 0);
    EXPECT_EQ(hw_driver_del_gre_nexthop(0, nhid), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(hw_driver_del_gre_nexthop(0, nhid), -7);
}

TEST_F(Gre, AnyNegativeKeyIsNoKeyAndTheInnerVlanTellsNexthopsApart)
{
    uint32_t unkeyed = 0;
    uint32_t also_unkeyed = 0;
    uint32_t zero_key = 0;
    uint32_t inner = 0;
    // -5 and -1 both mean no key and end up in the same nexthop, whereas 0 is a real key and makes
    // another one.
    ASSERT_EQ(add(&unkeyed, {.key = -5}), 0);
    ASSERT_EQ(add(&also_unkeyed, {.key = -1}), 0);
    ASSERT_EQ(add(&zero_key, {.key = 0}), 0);
    ASSERT_EQ(add(&inner, {.ivid = 9, .key = -1}), 0);

    EXPECT_EQ(also_unkeyed, unkeyed);
    EXPECT_EQ(tunnel_of(unkeyed).flag, 0U);
    EXPECT_NE(zero_key, unkeyed);
    EXPECT_EQ(tunnel_of(zero_key).flag, CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY);
    EXPECT_NE(inner, unkeyed);
    // Two ids with equal chip records: the inner VLAN takes part only in the driver's comparison
    // of nexthops.
    EXPECT_EQ(chip::nexthops.at(inner).record, chip::nexthops.at(unkeyed).record) << "the inner VLAN is not written";
}

TEST_F(Gre, AnUpdateChangesOneNexthopInPlaceButNeverMakesTwoAlike)
{
    uint32_t nhid = 0;
    uint32_t other = 0;
    ASSERT_EQ(add(&nhid), 0);
    ASSERT_EQ(add(&other, {.key = 7}), 0);
    const chip::Snapshot before = chip::snapshot();

    chip::start_journal();
    EXPECT_EQ(update(nhid, {}), 0);
    EXPECT_THAT(chip::journal(), IsEmpty()) << "its own parameters need no update";
    // Key 7 would make this nexthop equal to the other one, so the update is refused with -8. An
    // id that is not known gives -7.
    EXPECT_EQ(update(nhid, {.key = 7}), -8);
    EXPECT_EQ(update(99, {.key = 8}), -7);
    // After the failed update the driver must still remember the old key. If it had stored 8
    // already, the retry would look like no change, and the chip would never get the new key
    // checked below.
    chip::fail("ctc_nh_update_ip_tunnel");
    EXPECT_EQ(update(nhid, {.key = 8}), CTC_E_HW_FAIL);
    EXPECT_EQ(update(nhid, {.ivid = 0, .key = 8, .checksum = 0, .mac = kPeerMac}), 0);
    EXPECT_EQ(tunnel_of(nhid).gre_key, 8U);

    uint32_t found = 0;
    // An add with the new parameters finds the updated nexthop and counts as a second user. The
    // delete gives that user back, and the last update restores the default parameters, so the
    // snapshot matches again.
    EXPECT_EQ(add(&found, {.key = 8}), 0);
    EXPECT_EQ(found, nhid);
    EXPECT_EQ(hw_driver_del_gre_nexthop(0, nhid), 0);
    EXPECT_EQ(update(nhid, {}), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Gre, RefusedArgumentsTakeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nhid = 0;
    // Gport type 0 is refused with a code of its own, -18, while type 3 counts as a bad parameter
    // and gives -4.
    EXPECT_EQ(
        hw_driver_add_gre_nexthop(0, 0, 1, kPeerMac.data(), kVlan, 0, kLocal.data(), kRemote.data(), -1, 0, &nhid),
        -18);
    EXPECT_EQ(
        hw_driver_add_gre_nexthop(0, 3, 1, kPeerMac.data(), kVlan, 0, kLocal.data(), kRemote.data(), -1, 0, &nhid), -4);
    EXPECT_EQ(
        hw_driver_add_gre_nexthop(0, kGportType, 1, kPeerMac.data(), kVlan, 0, nullptr, kRemote.data(), -1, 0, &nhid),
        -4);
    EXPECT_EQ(
        hw_driver_add_gre_nexthop(0, kGportType, 1, kPeerMac.data(), kVlan, 0, kLocal.data(), nullptr, -1, 0, &nhid),
        -4);
    EXPECT_EQ(hw_driver_add_gre_nexthop(0, kGportType, 1, kPeerMac.data(), kVlan, 0, kLocal.data(), kRemote.data(), -1,
                                        0, nullptr),
              -4);
    EXPECT_EQ(hw_driver_add_gre_nexthop(0, kGportType, 1, kPeerMac.data(), 300, 0, kLocal.data(), kRemote.data(), -1, 0,
                                        &nhid),
              -1)
        << "no interface on the VLAN";
    // Here the arguments are good and only the chip refuses. The snapshot must still match, so
    // nothing may stay behind for the nexthop that was not made.
    chip::fail("ctc_nh_add_ip_tunnel");
    EXPECT_EQ(add(&nhid), CTC_E_HW_FAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Gre, ATerminationIsFoundByItsAddressesAndKeyWhateverItsVrf)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_add_gre_tunnel(0, 5, kLocal.data(), kRemote.data(), 0x55, 1), 0);
    ASSERT_EQ(chip::tunnel_terminations.size(), 1U);
    // A reference into the chip's table, valid only until the termination is deleted further down.
    const ctc_ipuc_tunnel_param_t& added = chip::tunnel_terminations.begin()->second;
    EXPECT_EQ(added.vrf_id, 5);
    EXPECT_EQ(added.flag, 0x205U);
    EXPECT_EQ(added.gre_key, 0x55U);
    EXPECT_EQ(added.ip_sa[0], 0x0A000001U);
    EXPECT_EQ(added.ip_da[0], 0x0A000002U);

    // The key is part of what identifies a termination: without it, the one added with 0x55 is not
    // found. The VRF is no argument of the delete, so the 5 given above plays no part in the
    // search.
    EXPECT_EQ(hw_driver_del_gre_tunnel(0, kLocal.data(), kRemote.data(), -1), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_EQ(hw_driver_del_gre_tunnel(0, kLocal.data(), kRemote.data(), 0x55), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // VRF ids run from 0 to 63, so 64 is the first one refused.
    EXPECT_EQ(hw_driver_add_gre_tunnel(0, 64, kLocal.data(), kRemote.data(), -1, 0), -4);
    ASSERT_EQ(hw_driver_add_gre_tunnel(0, 63, kLocal.data(), kRemote.data(), -1, 0), 0) << "the last VRF";
    EXPECT_EQ(chip::tunnel_terminations.begin()->second.vrf_id, 63);
    ASSERT_EQ(hw_driver_del_gre_tunnel(0, kLocal.data(), kRemote.data(), -1), 0);
    EXPECT_EQ(hw_driver_add_gre_tunnel(0, 0, nullptr, kRemote.data(), -1, 0), -4);
    EXPECT_EQ(hw_driver_del_gre_tunnel(0, kLocal.data(), nullptr, -1), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Gre, TheListingShowsTheRecordsOfAVlanOrAll)
{
    uint32_t nhid = 0;
    ASSERT_EQ(add(&nhid, {.key = 3}), 0);
    const std::string dashes = "--------------------------------------\r\n";
    // The count is the number of users, one after a single add. Key 3 is printed as eight hex
    // digits, as are the addresses.
    const std::string record = "  VLAN = 100\r\n  IVLAN = 0\r\n  MAC: 00:11:22:33:44:55\r\n  GPORT = 0x00000010\r\n"
                               "  SIP = 0x0a000001\r\n  DIP = 0x0a000002\r\n  GRE_KEY = 0x00000003\r\n"
                               "  NH_ID = 5\r\n  COUNT = 1\r\n";
    EXPECT_EQ(console_of([] { switch_ctc_show_gre_nh_profile(-1); }), " \r\n" + dashes + record + dashes);
    EXPECT_EQ(console_of([] { switch_ctc_show_gre_nh_profile(kVlan); }), " \r\n" + dashes + record + dashes);
    // A VLAN without records gives one line of dashes, since the second line belongs to a record
    // and not to the frame.
    EXPECT_EQ(console_of([] { switch_ctc_show_gre_nh_profile(kVlan + 1); }), " \r\n" + dashes);
}

} // namespace
