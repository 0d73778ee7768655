/*
 * Drives the vlanif, nexthop and ipuc commands and checks what they leave in the id pool and in
 * the chip's nexthop and route tables. These commands print nothing on success, so an empty string
 * is the success check. Results are read back from chip::nexthops and chip::routes, not from a
 * listing.
 */
#include "chip/ipuc.h"
#include "features/l3/routing.h"

#include <ctc/nexthop.h>
#include <oltswitch/l3.h>

namespace {

using L3Commands = Routing;

TEST_F(L3Commands, AnInterfaceTakesTheIdItNamesOrAFreeOne)
{
    EXPECT_EQ(command("vlanif add 200 000a5a000200 7"), "");
    EXPECT_TRUE(is_taken(SWITCH_CTC_DB_IDX_L3IFID, 7));
    // No id is named here, so the driver picks one. Id 7 is still held by VLAN 200 and comes free
    // with that interface's delete.
    EXPECT_EQ(command("vlanif add 201 000a5a000201"), "");
    EXPECT_EQ(command("vlanif delete 200 000a5a000200"), "");
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_L3IFID, 7));
}

TEST_F(L3Commands, AGreKeyWordIsANumberAndOnlyTheLargestIsNoKey)
{
    const std::string nexthop =
        "nexthop gre add port_type 2 port 16 svlan 100 cvlan 0 mac 001122334455 sip 10.0.0.1 dip 10.0.0.2 gre-key ";
    struct Case {
        const char* key;
        uint32_t nhid;
        bool keyed;
        uint32_t gre_key;
    };
    // A sign ends a number before its first digit, so "-1" is the key 0; only the word of the key -1 asks for none.
    for (const Case& row : {Case{"-1", 20, true, 0}, Case{"0x7", 21, true, 7}, Case{"4294967295", 22, false, 0}}) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(command(nexthop + row.key + " gre-checksum-en 0 " + std::to_string(row.nhid)), "");
        // at() throws on an id that is missing, so this check comes first and ends the test
        // instead.
        ASSERT_TRUE(chip::nexthops.contains(row.nhid));
        const auto param = chip::nexthops.at(row.nhid).as<ctc_ip_tunnel_nh_param_t>();
        // Flag and key are compared apart because a key of 0 stands for two cases: "-1" gives a
        // keyed tunnel with key 0, "4294967295" a tunnel without a key.
        EXPECT_EQ((param.flag & CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY) != 0, row.keyed);
        EXPECT_EQ(param.gre_key, row.gre_key);
    }
}

TEST_F(L3Commands, AnEcmpGroupTakesTheMembersInTheOrderTyped)
{
    for (const char* nhid : {"11", "12", "13"}) {
        EXPECT_EQ(command(std::string("nexthop ip add port_type 2 port 16 svlan 100 cvlan ") + nhid +
                          " mac 001122334455 " + nhid),
                  "");
    }
    // 30 is the group, and 13 11 12 are its members, which the loop above has created. Their order
    // is neither sorted nor that of creation, so a reordering would show.
    EXPECT_EQ(command("nexthop ecmp add type rr 30 13 11 12"), "");
    EXPECT_EQ(chip::nexthops.at(30).kind, chip::NexthopKind::ecmp);
    EXPECT_THAT(chip::nexthops.at(30).members, ElementsAre(13, 11, 12));
    EXPECT_EQ(command("nexthop ecmp update delete 30 11"), "");
    EXPECT_THAT(chip::nexthops.at(30).members, ElementsAre(13, 12));
    EXPECT_EQ(command("nexthop ecmp delete 30"), "");
    EXPECT_FALSE(chip::nexthops.contains(30));
}

TEST_F(L3Commands, AnIpv6RouteCarriesTheSixteenBytesOfItsPrefix)
{
    const std::array<uint8_t, 16> prefix = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    ASSERT_EQ(hw_driver_add_ip_entry(0, 7, 2, prefix.data(), 64, 2), 0);
    ASSERT_EQ(chip::routes.size(), 1U);
    // A copy, since the driver call below removes the entry. It holds the prefix in the layout of
    // the chip parameter, against which the command's route is compared.
    const ctc_ipuc_param_t expected = chip::routes.begin()->second;
    ASSERT_EQ(hw_driver_del_ip_entry(0, 7, 2, prefix.data(), 64, 2), 0);

    EXPECT_EQ(command("ipuc add vrfid 7 ipv6 2001:db8::1 masklen 64 nhid 2"), "");
    ASSERT_EQ(chip::routes.size(), 1U);
    const ctc_ipuc_param_t& route = chip::routes.begin()->second;
    EXPECT_EQ(route.ip_ver, 1);
    EXPECT_EQ(route.masklen, 64);
    EXPECT_EQ(std::memcmp(route.ip, expected.ip, sizeof route.ip), 0);
    EXPECT_EQ(command("ipuc delete vrfid 7 ipv6 2001:db8::1 masklen 64 nhid 2"), "");
    EXPECT_TRUE(chip::routes.empty());
}

} // namespace
