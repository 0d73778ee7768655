#include "base/id_pools.h"
#include "chip/loopback.h"
#include "chip/mac.h"
#include "chip/nexthop.h"
#include "core/classify/remote_mirror.h"
#include "features/mirror/remote_destination.h"
#include "support/ported_card.h"

#include <ctc/nexthop.h>

#include <array>
#include <cstring>
#include <tuple>

namespace {

using MacBytes = std::array<uint8_t, 6>;

constexpr MacBytes kSmac = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
constexpr MacBytes kDmac = {0x02, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
constexpr uint32_t kSip = 0x0A000001; // 10.0.0.1
constexpr uint32_t kDip = 0x0A000002;

class RemoteMirror : public PortedCard {
protected:
    static const switch_remote_mirror_destination_info_t& destination()
    {
        return g_switch_remote_mirror_destination_info;
    }

    static int set(uint32_t port, uint32_t port_type, uint32_t vid, const uint8_t* smac = kSmac.data(),
                   const uint8_t* dmac = kDmac.data())
    {
        return hw_driver_set_remote_mirror_global_config(0, port, port_type, vid, 5, kSip, kDip, 46, 4000, 4789, smac,
                                                         dmac);
    }

    static ctc_ip_tunnel_nh_param_t tunnel(uint32_t nhid)
    {
        EXPECT_TRUE(chip::is_nexthop(nhid, chip::NexthopKind::ip_tunnel));
        return chip::nexthops.at(nhid).as<ctc_ip_tunnel_nh_param_t>();
    }

    static int tunnel_count()
    {
        int count = 0;
        for (const auto& [id, nexthop] : chip::nexthops) {
            count += nexthop.kind == chip::NexthopKind::ip_tunnel ? 1 : 0;
        }
        return count;
    }
};

TEST_F(RemoteMirror, StartUpLoopsTheLoopPortToNexthopOneWithoutLearning)
{
    const uint32_t loop = destination().loop_mirror_dst_gport;
    ASSERT_NE(loop, 0U);
    EXPECT_EQ(chip::cross_connects.at(loop), 1U);
    EXPECT_TRUE(chip::iloop_nexthops.contains(destination().loop_mirror_nexthop));
    EXPECT_FALSE(chip::macs.at(loop).learning);
    EXPECT_EQ(destination().add_udp_header_nexthop, 0U);
}

TEST_F(RemoteMirror, ASetBuildsTheTunnelAndASecondReplacesIt)
{
    ASSERT_EQ(set(kUplink, 0, 0), 0);
    const uint32_t first = destination().add_udp_header_nexthop;
    const ctc_ip_tunnel_nh_param_t untagged = tunnel(first);
    EXPECT_EQ(untagged.gport, gports_of(kUplink).front());
    EXPECT_EQ(untagged.oif_valid, 1) << "the gport and VLAN are the way out";
    EXPECT_EQ(untagged.flag, 0x1000U);
    EXPECT_EQ(untagged.tunnel_type, 1);
    EXPECT_EQ(untagged.ttl, 64);
    EXPECT_EQ(untagged.dscp_or_tos, 46);
    EXPECT_EQ(untagged.l4_src_port, 4000);
    EXPECT_EQ(untagged.l4_dst_port, 4789);
    EXPECT_EQ(untagged.ip_sa[0], kSip);
    EXPECT_EQ(untagged.ip_da[0], kDip);
    EXPECT_EQ(MacBytes(std::to_array(untagged.mac)), kDmac);
    EXPECT_EQ(MacBytes(std::to_array(untagged.mac_sa)), kSmac);
    EXPECT_EQ(chip::cross_connects.at(destination().loop_mirror_dst_gport), first);

    ASSERT_EQ(set(3, 1, 0x10064), 0); // trunk 3, VLAN 100 in the low 16 bits
    const uint32_t second = destination().add_udp_header_nexthop;
    EXPECT_EQ(second, first); // the first one's id was given back before the second was made
    EXPECT_EQ(tunnel(second).gport, 0x1F03U);
    EXPECT_EQ(tunnel(second).vid, 100);
    EXPECT_EQ(tunnel(second).flag, 0U);
    EXPECT_EQ(tunnel_count(), 1);
    EXPECT_EQ(destination().vid, 100U);

    ASSERT_EQ(set(31, 1, 0), 0) << "the last trunk";
    EXPECT_EQ(tunnel(destination().add_udp_header_nexthop).gport, 0x1F1FU);
    EXPECT_EQ(tunnel_count(), 1);
}

TEST_F(RemoteMirror, RefusedDestinationsLeaveThePreviousOne)
{
    ASSERT_EQ(set(kUplink, 0, 7), 0);
    const switch_remote_mirror_destination_info_t kept = destination();
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(set(kUplink, 2, 7), SWITCH_E_PARAM);
    EXPECT_EQ(set(32, 1, 7), SWITCH_E_PARAM);
    EXPECT_EQ(set(kUplink, 0, 7, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(set(kUplink, 0, 7, kSmac.data(), nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(set(0, 0, 7), 0);  // no chip port: nothing to do
    EXPECT_EQ(set(19, 0, 7), 0); // an uplink without a work mode
    EXPECT_EQ(set(0, 0, 7, nullptr, nullptr), 0) << "the port is looked at before the MACs";
    EXPECT_THAT(console_of([] { EXPECT_EQ(set(kUplink, 2, 7, nullptr), SWITCH_E_PARAM); }),
                HasSubstr("Error: switch_ctc_set_remote_mirror_global_config line,N\r\nport_type(2)>1(1)\r\n"));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(std::memcmp(&kept, &destination(), sizeof kept), 0);
}

TEST_F(RemoteMirror, ARefusedTunnelGivesItsIdBackAndLoopsTheLoopPortToNexthopOne)
{
    ASSERT_EQ(set(kUplink, 0, 0), 0);
    const uint32_t old_nexthop = destination().add_udp_header_nexthop;
    chip::fail("ctc_nh_add_ip_tunnel", CTC_E_NO_RESOURCE);
    EXPECT_EQ(set(kUplink, 0, 9), CTC_E_NO_RESOURCE);
    EXPECT_EQ(destination().add_udp_header_nexthop, 0U);
    EXPECT_EQ(tunnel_count(), 0);
    EXPECT_EQ(chip::cross_connects.at(destination().loop_mirror_dst_gport), 1U);
    uint32_t next = 0;
    ASSERT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &next), 0);
    EXPECT_EQ(next, old_nexthop); // both ids are back in the pool
}

TEST_F(RemoteMirror, TheTunnelBuilderRefusesAMissingAddressOrOutput)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t nexthop = 0;
    EXPECT_EQ(switch_ctc_add_udp_ip_tunnel_nexthop(0, 0x12, 0, nullptr, kDmac.data(), 1, 2, 3, 4, 5, &nexthop), -4);
    EXPECT_EQ(switch_ctc_add_udp_ip_tunnel_nexthop(0, 0x12, 0, kSmac.data(), nullptr, 1, 2, 3, 4, 5, &nexthop), -4);
    EXPECT_EQ(switch_ctc_add_udp_ip_tunnel_nexthop(0, 0x12, 0, kSmac.data(), kDmac.data(), 1, 2, 3, 4, 5, nullptr), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(nexthop, 0U);
}

TEST_F(RemoteMirror, TheGetterCopiesTheDestinationOrNothing)
{
    ASSERT_EQ(set(3, 1, 100), 0);
    uint32_t port = 0, type = 9, pri = 0, sip = 0, dip = 0, dscp = 0, l4_src = 0, l4_dst = 0;
    uint16_t vid = 0;
    MacBytes smac{}, dmac{};
    EXPECT_EQ(hw_driver_get_remote_mirror_global_config(0, &port, &type, &vid, &pri, &sip, &dip, &dscp, &l4_src,
                                                        &l4_dst, smac.data(), nullptr),
              SWITCH_E_PARAM);
    EXPECT_EQ(type, 9U);
    ASSERT_EQ(hw_driver_get_remote_mirror_global_config(0, &port, &type, &vid, &pri, &sip, &dip, &dscp, &l4_src,
                                                        &l4_dst, smac.data(), dmac.data()),
              0);
    EXPECT_EQ(std::tuple(port, type, vid, pri, sip, dip, dscp, l4_src, l4_dst),
              std::tuple(3U, 1U, uint16_t{100}, 5U, kSip, kDip, 46U, 4000U, 4789U));
    EXPECT_EQ(smac, kSmac);
    EXPECT_EQ(dmac, kDmac);
}

} // namespace
