#include "base/debug.h"
#include "mpls.h"
#include "support/allocation.h"
#include "support/faults.h"

#include <oltswitch/mpls.h>

#include <functional>
#include <string>

namespace {

using Ftn = Card;

constexpr uint32_t kFirstFreeNexthop = 5; // the loopback port takes 3 and 4 at start-up

TEST_F(Ftn, ATunnelFtnPushesItsLabelTowardThePortAndRoutesTheTunnelPrefix)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_mpls_ftn_info info = tunnel_ftn(1);
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    ASSERT_EQ(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id), 0);
    EXPECT_EQ(nhid, kFirstFreeNexthop);
    EXPECT_EQ(tunnel_id, 1U);

    const ctc_mpls_tunnel_t& tunnel = chip::mpls_tunnels.at(1);
    EXPECT_EQ(tunnel.label.label, 1000U);
    EXPECT_EQ(tunnel.label.flags, CTC_MPLS_LABEL_VALID);
    EXPECT_EQ(tunnel.label.ttl, 64);
    EXPECT_EQ(tunnel.label_not_reserved, 1);
    EXPECT_EQ(tunnel.out_gport, kOutGport);
    EXPECT_EQ(tunnel.out_vid, 100);
    EXPECT_EQ(tunnel.mac[5], 0x55);

    const ctc_mpls_nexthop_t push = mpls_nexthop(nhid);
    EXPECT_EQ(push.kind, CTC_MPLS_NEXTHOP_PUSH);
    EXPECT_EQ(push.working.push.tunnel_id, 1);
    EXPECT_EQ(push.working.push.payload, SWITCH_MPLS_OP_ROUTE);
    EXPECT_EQ(push.working.push.has_label, 0) << "the VPN label is none";

    const ctc_ipuc_param_t& route = chip::routes.at(chip::RouteKey{0, CTC_IP_VER_4, {0x0A000001, 0, 0, 0}, 32});
    EXPECT_EQ(route.nh_id, nhid);

    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &info), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ftn, AVpnFtnRidesOnItsTunnelWhichCannotGoFirst)
{
    const switch_mpls_ftn_info tunnel = tunnel_ftn(1);
    uint32_t tunnel_nhid = 0;
    uint32_t tunnel_id = 0;
    ASSERT_EQ(hw_driver_mpls_ftn_add(0, &tunnel, &tunnel_nhid, &tunnel_id), 0);
    const chip::Snapshot before = chip::snapshot();

    const switch_mpls_ftn_info vpn = vpn_ftn(1, 7, 3);
    uint32_t nhid = 0;
    ASSERT_EQ(hw_driver_mpls_ftn_add(0, &vpn, &nhid, nullptr), 0) << "a VPN FTN needs no tunnel id cell";
    const ctc_mpls_nexthop_t push = mpls_nexthop(nhid);
    EXPECT_EQ(push.working.push.tunnel_id, tunnel_id);
    EXPECT_EQ(push.working.push.label.label, 2000U);
    EXPECT_EQ(push.working.push.has_label, 1);
    EXPECT_EQ(chip::routes.at(chip::RouteKey{7, CTC_IP_VER_4, {0xC0A80300, 0, 0, 0}, 24}).nh_id, nhid);
    EXPECT_EQ((*g_switch_ctc_ftn_tunnel_list.begin()).tunnel_ref, 1);

    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &tunnel), SWITCH_MPLS_E_FTN_IN_USE);
    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &vpn), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ((*g_switch_ctc_ftn_tunnel_list.begin()).tunnel_ref, 0);
    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &tunnel), 0);
}

TEST_F(Ftn, RefusesWhatExistsOrHasNoTunnelAndTakesNothing)
{
    const switch_mpls_ftn_info tunnel = tunnel_ftn(1);
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    ASSERT_EQ(hw_driver_mpls_ftn_add(0, &tunnel, &nhid, &tunnel_id), 0);
    const chip::Snapshot before = chip::snapshot();

    switch_mpls_ftn_info relabelled = tunnel_ftn(1, 77);
    relabelled.intf.out_vid = 9;
    uint32_t other_nhid = 0;
    uint32_t other_tunnel = 0;
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(hw_driver_mpls_ftn_add(0, &relabelled, &other_nhid, &other_tunnel),
                              SWITCH_MPLS_E_FTN_EXISTS);
                }),
                HasSubstr("configed ftn info already existed!  tunnel_id=1, nhid=5 \r\n"
                          "Error: hw_driver_mpls_ftn_add line,N\r\nrv=-33554426 Unknown error\r\n"));
    const switch_mpls_ftn_info orphan = vpn_ftn(2, 0, 1);
    EXPECT_EQ(hw_driver_mpls_ftn_add(0, &orphan, &other_nhid, &other_tunnel), SWITCH_MPLS_E_NO_TUNNEL_FTN);
    const switch_mpls_ftn_info other = tunnel_ftn(3);
    other_nhid = nhid;
    EXPECT_EQ(hw_driver_mpls_ftn_add(0, &other, &other_nhid, &other_tunnel), SWITCH_MPLS_E_NO_NHID);
    other_nhid = 0;
    other_tunnel = tunnel_id;
    EXPECT_EQ(hw_driver_mpls_ftn_add(0, &other, &other_nhid, &other_tunnel), SWITCH_MPLS_E_NO_TUNNEL_ID);
    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &orphan), SWITCH_MPLS_E_NO_FTN);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ftn, RefusesBadRecordsBeforeAnythingIsTaken)
{
    const chip::Snapshot before = chip::snapshot();
    const struct {
        const char* what;
        std::function<void(switch_mpls_ftn_info&)> spoil;
        int status;
        const char* line;
    } cases[] = {
        {"tunnel_ip_type 0", [](auto& info) { info.intf.tunnel_ip_type = 0; }, -4,
         "info->intf.tunnel_ip_type(0)<1(1)\r\n"},
        {"tunnel_ip_type 3", [](auto& info) { info.intf.tunnel_ip_type = 3; }, -4,
         "info->intf.tunnel_ip_type(3)>2(2)\r\n"},
        {"vpn_ip_type 0", [](auto& info) { info.intf.vpn_ip_type = 0; }, -4, "info->intf.vpn_ip_type(0)<1(1)\r\n"},
        {"vpn_ip_type 3", [](auto& info) { info.intf.vpn_ip_type = 3; }, -4, "info->intf.vpn_ip_type(3)>2(2)\r\n"},
        {"port_type 0", [](auto& info) { info.intf.port_type = 0; }, -18, "error: invalid port type!\r"},
        {"port_type 3", [](auto& info) { info.intf.port_type = 3; }, -18, "error: invalid port type!\r"},
        {"out_vid 4096", [](auto& info) { info.intf.out_vid = 4096; }, -4, "info->intf.out_vid(4096)>4095(4095)\r\n"},
        {"label 0x100000", [](auto& info) { info.tunnel_label.label = 0x100000; }, -4,
         "info->tunnel_label.label(1048576)>0xfffff(1048575)\r\n"},
        {"tunnel exp 8", [](auto& info) { info.tunnel_label.exp = 8; }, -4, "info->tunnel_label.exp(8)>7(7)\r\n"},
        {"exp_type 3", [](auto& info) { info.tunnel_label.exp_type = 3; }, -4,
         "info->tunnel_label.exp_type(3)>2(2)\r\n"},
        {"vpn label 0x100000", [](auto& info) { info.vpn_label.label = 0x100000; }, -4,
         "info->vpn_label.label(1048576)>0xfffff(1048575)\r\n"},
        {"exp 8", [](auto& info) { info.vpn_label.exp = 8; }, -4, "info->vpn_label.exp(8)>7(7)\r\n"},
        {"vpn exp_type 3", [](auto& info) { info.vpn_label.exp_type = 3; }, -4, "info->vpn_label.exp_type(3)>2(2)\r\n"},
        {"mask 129", [](auto& info) { info.intf.tunnel_mask_len = 129; }, -4,
         "info->intf.tunnel_mask_len(129)>128(128)\r\n"},
        {"vrf 64", [](auto& info) { info.intf.vrf_id = 64; }, -4, "info->intf.vrf_id(64)>63(63)\r\n"},
        {"vpn mask 129", [](auto& info) { info.intf.vpn_mask_len = 129; }, -4,
         "info->intf.vpn_mask_len(129)>128(128)\r\n"},
    };
    for (const auto& c : cases) {
        switch_mpls_ftn_info info = tunnel_ftn(1);
        c.spoil(info);
        uint32_t nhid = 0;
        uint32_t tunnel_id = 0;
        EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id), c.status); }),
                    HasWholeReport(std::string("Error: switch_ctc_mpls_ftn_add line,N\r\n") + c.line))
            << c.what;
    }
    switch_mpls_ftn_info unknown = tunnel_ftn(1);
    unknown.intf.vpn_mask_len = 129;
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_mpls_ftn_del(0, &unknown), -4); }),
                HasSubstr("Error: switch_ctc_mpls_ftn_del line,N\r\ninfo->intf.vpn_mask_len(129)>128(128)\r\n"));
    const switch_mpls_ftn_info info = tunnel_ftn(1);
    uint32_t cell = 0;
    EXPECT_EQ(hw_driver_mpls_ftn_add(0, nullptr, &cell, &cell), -4);
    EXPECT_EQ(hw_driver_mpls_ftn_add(0, &info, nullptr, &cell), -4);
    EXPECT_EQ(hw_driver_mpls_ftn_add(0, &info, &cell, nullptr), -4) << "a tunnel FTN needs its tunnel id cell";
    EXPECT_EQ(hw_driver_mpls_ftn_add(2, &info, &cell, &cell), -4);
    EXPECT_EQ(hw_driver_mpls_ftn_del(0, nullptr), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ftn, TheLastValueOfEachBoundIsTaken)
{
    const chip::Snapshot before = chip::snapshot();
    const struct {
        const char* what;
        std::function<void(switch_mpls_ftn_info&)> change;
    } cases[] = {
        {"IPv6 types", [](auto& info) { info.intf.tunnel_ip_type = info.intf.vpn_ip_type = 2; }},
        {"out_vid 4095", [](auto& info) { info.intf.out_vid = 4095; }},
        {"tunnel label 0xfffff, exp 7, exp_type 2",
         [](auto& info) {
             info.tunnel_label.label = 0xFFFFF;
             info.tunnel_label.exp = 7;
             info.tunnel_label.exp_type = 2;
         }},
        {"vpn exp 7, exp_type 2",
         [](auto& info) {
             info.vpn_label.exp = 7;
             info.vpn_label.exp_type = 2;
         }},
        {"masks 128, vrf 63",
         [](auto& info) {
             info.intf.tunnel_ip_type = 2;
             info.intf.tunnel_mask_len = 128;
             info.intf.vpn_mask_len = 128;
             info.intf.vrf_id = 63;
         }},
    };
    for (const auto& c : cases) {
        switch_mpls_ftn_info info = tunnel_ftn(1);
        c.change(info);
        uint32_t nhid = 0;
        uint32_t tunnel_id = 0;
        EXPECT_EQ(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id), 0) << c.what;
        EXPECT_EQ(hw_driver_mpls_ftn_del(1, &info), 0) << c.what << ", unit 1";
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.what;
    }
}

// Each parameter trace is a report of its own; most end without a line end, so the next position line follows at once.
TEST_F(Ftn, EachParameterTraceIsAReportOfItsOwn)
{
    g_switch_debug_flags = debug_mask(Report::param);
    switch_mpls_ftn_info info = tunnel_ftn(1);
    info.intf.port_type = 1; // trunk 2
    info.intf.out_port = 2;
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    const std::string add = console_of([&] { ASSERT_EQ(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id), 0); });
    const std::string at = "Params: switch_ctc_mpls_ftn_add line,N\r\n";
    EXPECT_THAT(add, HasSubstr(at + "unit=0, info=" + pointer_text(&info) + ", nhid=0, tunnel_id=0" + at +
                               "mpls tunnel param: op_type=1, out_port=2, out_vlan=100 mac=00-11-22-33-44-55" + at +
                               "mpls tunnel label: label=1000, exp=0, ttl=64, exp_type=0, ttl_mode=0 " + at +
                               "mpls vpn label: label=16777215, exp=0, ttl=64, exp_type=0, ttl_mode=0 " + at +
                               "tunnel ip info:mask_len=32 IPV4 ip=10.0.0.1\r\n" + at +
                               "vpn ip info: vrf_id=0, mask_len=0 IPV4 ip=0.0.0.0\r\n"));
    EXPECT_THAT(add, HasSubstr(at + "nhid=5\r\n" + at + "tunnel_id=1\r\n" + at + "info->intf.out_port=7938"));
    EXPECT_THAT(add, Not(HasSubstr("info->intf.out_port=7938\r"))) << "the trunk's gport ends no line";

    const std::string del = console_of([&] { ASSERT_EQ(hw_driver_mpls_ftn_del(0, &info), 0); });
    const std::string del_at = "Params: switch_ctc_mpls_ftn_del line,N\r\n";
    EXPECT_THAT(del, HasSubstr(del_at + "unit=0, info=" + pointer_text(&info) + del_at +
                               "tunnel ip info:mask_len=32 ip=10.0.0.1\r\n" + del_at +
                               "vpn ip info: vrf_id=0, mask_len=0 ip=0.0.0.0\r\n"));
}

TEST_F(Ftn, ATrunkGoesToTheChipAsItsGportAndTheCallersRecordStaysAsItWas)
{
    switch_mpls_ftn_info info = tunnel_ftn(1);
    info.intf.port_type = 1;
    info.intf.out_port = 5;
    const switch_mpls_ftn_info given = info;
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    ASSERT_EQ(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id), 0);
    EXPECT_EQ(std::memcmp(&info, &given, sizeof info), 0);
    EXPECT_EQ(chip::mpls_tunnels.at(1).out_gport, 0x1F05U);
    EXPECT_EQ((*g_switch_ctc_ftn_tunnel_list.begin()).info.intf.out_port, 0x1F05U);
}

TEST_F(Ftn, EveryFailedStepOfAnAddIsUndoneInTheDeletesOrder)
{
    const switch_mpls_ftn_info tunnel = tunnel_ftn(1);
    const switch_mpls_ftn_info vpn = vpn_ftn(1, 2, 9);
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    for (const switch_mpls_ftn_info* info : {&tunnel, &vpn}) {
        expect_each_failure_undone(info == &tunnel ? "tunnel" : "VPN", [&] {
            nhid = 0;
            tunnel_id = 0;
            return hw_driver_mpls_ftn_add(0, info, &nhid, &tunnel_id);
        });
    }
}

TEST_F(Ftn, ANodeThatCannotBeMadeUndoesTheChipStepsAndEndsItsLineWithACarriageReturn)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_mpls_ftn_info info = tunnel_ftn(1);
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    fail_next_allocation();
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id), CTC_E_NO_MEMORY); }),
                HasSubstr("Error: switch_ctc_mpls_ftn_add line,N\r\nallocate FTN NODE memory failed\r"
                          "Error: hw_driver_mpls_ftn_add line,N\r\n"));
    EXPECT_TRUE(allocation_failed());
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ftn, ADeleteGoesOnPastAFailedStepAndNamesIt)
{
    const switch_mpls_ftn_info info = tunnel_ftn(1);
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    ASSERT_EQ(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id), 0);
    chip::fail("ctc_ipuc_remove");
    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &info), static_cast<int>(0xFF000010U));
    EXPECT_FALSE(chip::nexthops.contains(nhid));
    EXPECT_FALSE(chip::mpls_tunnels.contains(1));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_SYN_NHID, nhid));
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID, tunnel_id));
    EXPECT_TRUE(g_switch_ctc_ftn_tunnel_list.empty());
    EXPECT_EQ(hw_driver_mpls_ftn_del(0, &info), SWITCH_MPLS_E_NO_FTN);
}

} // namespace
