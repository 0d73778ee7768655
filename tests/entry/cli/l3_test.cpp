#include "chip/ipuc.h"
#include "features/l3/routing.h"

#include <ctc/nexthop.h>

namespace {

using L3Commands = Routing;

TEST_F(L3Commands, AnInterfaceTakesTheIdItNamesOrAFreeOne)
{
    EXPECT_EQ(command("vlanif add 200 000a5a000200 7"), "");
    EXPECT_TRUE(is_taken(SWITCH_CTC_DB_IDX_L3IFID, 7));
    EXPECT_EQ(command("vlanif add 201 000a5a000201"), "");
    EXPECT_EQ(command("vlanif delete 200 000a5a000200"), "");
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_L3IFID, 7));
}

TEST_F(L3Commands, AGreKeyOfMinusOneIsNoKey)
{
    const std::string nexthop =
        "nexthop gre add port_type 2 port 16 svlan 100 cvlan 0 mac 001122334455 sip 10.0.0.1 dip 10.0.0.2 gre-key ";
    EXPECT_EQ(command(nexthop + "-1 gre-checksum-en 0 20"), "");
    EXPECT_EQ(command(nexthop + "0 gre-checksum-en 0 21"), "");
    const auto unkeyed = chip::nexthops.at(20).as<ctc_ip_tunnel_nh_param_t>();
    const auto keyed = chip::nexthops.at(21).as<ctc_ip_tunnel_nh_param_t>();
    EXPECT_EQ(unkeyed.flag & CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY, 0U);
    EXPECT_EQ(keyed.flag & CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY, uint32_t{CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY});
    EXPECT_EQ(keyed.gre_key, 0U);
}

TEST_F(L3Commands, AnEcmpGroupTakesTheMembersInTheOrderTyped)
{
    for (const char* nhid : {"11", "12", "13"}) {
        EXPECT_EQ(command(std::string("nexthop ip add port_type 2 port 16 svlan 100 cvlan ") + nhid +
                          " mac 001122334455 " + nhid),
                  "");
    }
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
