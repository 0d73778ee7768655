/*
 * Compares the FTN and ILM listings with exact terminal text, and checks the lookup and reference
 * counting behind the FTN lists. The FTN tests share a fixture that installs one tunnel FTN and
 * one VPN FTN riding on it. Expected ids depend on the order of the adds, so another add in the
 * fixture would shift the rows.
 */
#include "mpls.h"

#include <oltswitch/mpls.h>

namespace {

using MplsLists = Card;

const std::string kFtnHeader =
    "nhid        tunnel-id   tunnel_ref  vrf-id      iptype      ipaddress                       "
    "masklen     out-port    out-vlan    out-dmac            \r\n";
// Start-up takes nexthop ids 3 and 4 for the loop port, so the first FTN gets 5 and the next 6.
// The tunnel_ref of 1 counts the VPN FTN that uses this tunnel.
const std::string kTunnelRow =
    "5           1           1           0           IPV4        10.0.0.1                       "
    " 32          0x10          100         00:11:22:33:44:55\r\n";
const std::string kVpnRow =
    "6           1           0           7           IPV4        192.168.3.0                    "
    " 24          0x10          100         00:11:22:33:44:55\r\n";

class WithFtns : public MplsLists {
protected:
    void SetUp() override
    {
        MplsLists::SetUp();
        uint32_t nhid = 0;
        uint32_t tunnel_id = 0;
        ASSERT_EQ(hw_driver_mpls_ftn_add(0, &tunnel_, &nhid, &tunnel_id), 0);
        nhid = 0;
        ASSERT_EQ(hw_driver_mpls_ftn_add(0, &vpn_, &nhid, nullptr), 0);
    }

    const switch_mpls_ftn_info tunnel_ = tunnel_ftn(1);
    const switch_mpls_ftn_info vpn_ = vpn_ftn(1, 7, 3);
};

TEST_F(WithFtns, TheListingShowsTunnelFtnsFirstAndBriefLeavesOutTheLabels)
{
    // Filter 0 shows everything, 1 selects by nhid, 2 by tunnel id, 3 by IPv4 prefix and 4 by IPv6
    // prefix. The argument that belongs to the filter has to be filled in.
    const auto show = [](uint32_t filter, uint32_t brief, uint32_t nhid = 0, uint16_t tunnel_id = 0,
                         const uint8_t* ip = nullptr) {
        return terminal_of(
            [&](cl_terminal* vty) { switch_ctc_show_ftn_list(0, vty, nhid, tunnel_id, ip, filter, brief); });
    };
    EXPECT_EQ(show(0, 1), "\r\n\r\n" + kFtnHeader + kTunnelRow + "\r\n" + kFtnHeader + kVpnRow + "\r\n");
    EXPECT_EQ(show(1, 1, 6), "\r\n\r\n" + kFtnHeader + kVpnRow + "\r\n");
    EXPECT_EQ(show(2, 1, 0, 1), show(0, 1)) << "both ride on tunnel 1";
    const uint8_t vpn_prefix[4] = {192, 168, 3, 0};
    EXPECT_EQ(show(3, 1, 0, 0, vpn_prefix), "\r\n\r\n" + kFtnHeader + kVpnRow + "\r\n");
    EXPECT_EQ(show(4, 1, 0, 0, vpn_prefix), "\r\n\r\n") << "no IPv6 prefix";

    const std::string full = show(0, 0);
    EXPECT_THAT(full, HasSubstr(kTunnelRow + "tunnel info   label "));
    EXPECT_THAT(full, HasSubstr("\r\n              1000        0            0           64          no          "));
}

TEST_F(WithFtns, AVpnLookupWithoutItsVpnFtnGivesOnlyTheTunnelId)
{
    switch_mpls_ftn_info other = vpn_ftn(1, 7, 4);
    switch_mpls_ftn_node* node = nullptr;
    uint16_t tunnel_id = 0;
    EXPECT_EQ(switch_find_ftn_list(0, &other, &node, 1, &tunnel_id), 0);
    EXPECT_EQ(tunnel_id, 1);
    EXPECT_EQ(node, nullptr);

    other.intf.tunnel_ip[3] = 2; // the same /24 beyond the tunnel's /32 is another tunnel
    other.intf.tunnel_mask_len = 24;
    EXPECT_EQ(switch_find_ftn_list(0, &other, &node, 0, nullptr), 0);
}

TEST_F(WithFtns, AReferenceToATunnelThatNoFtnOwnsChangesNothing)
{
    // Tunnel 9 does not exist, so the one reference held by the fixture's VPN FTN must remain.
    switch_tunnel_ref_mod(0, 9, 1);
    EXPECT_EQ((*g_switch_ctc_ftn_tunnel_list.begin()).tunnel_ref, 1);
}

TEST_F(MplsLists, TheIlmListingShowsOutLabelsOnlyForPushesAndSwaps)
{
    const switch_mpls_ilm_info pop = ilm_of(SWITCH_MPLS_ACTION_POP, 100, kNoLabel);
    switch_mpls_ilm_info swap = ilm_of(SWITCH_MPLS_ACTION_SWAP, 101, kNoLabel);
    swap.out_tunnel_label = label_of(300);
    swap.mode = 2;
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &pop, &nhid, nullptr), 0);
    nhid = 0;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &swap, &nhid, &tunnel_id), 0);

    const std::string header = "nhid    tunnel-id  tunnel-label  vpn-label  vrf-id  action  mode      label-type  "
                               "is-lkup  out-port  out-vlan  out-dmac         \r\n";
    // The pop made no tunnel, hence tunnel id 0, and its absent VPN label is printed as the raw
    // number 16777215. Mode 0 reads UNIFORM, while the swap's mode 2 reads PIPE.
    const std::string pop_row = "5       0          100           16777215   0       POP     UNIFORM   0           no "
                                "      0x10       100      00:11:22:33:44:55\r\n";
    const auto show = [](uint32_t filter, int32_t brief, uint32_t tunnel_label = 0) {
        return terminal_of(
            [&](cl_terminal* vty) { switch_ctc_show_ilm_list(0, vty, 0, 0, tunnel_label, 0, filter, brief); });
    };
    EXPECT_EQ(show(3, 0, 100), "\r\n\r\n" + header + pop_row + "\r\n") << "a pop has no out labels";
    EXPECT_THAT(show(3, 0, 101), HasSubstr("SWAP    PIPE"));
    EXPECT_THAT(show(3, 0, 101), HasSubstr("out-tunnel-info"));
    EXPECT_THAT(show(3, 1, 101), Not(HasSubstr("out-tunnel-info")));
}

} // namespace
