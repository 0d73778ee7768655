/*
 * Writes MPLS tunnels, push nexthops, label entries and IPv6 tunnel routes through the driver
 * calls, then compares what reached the chip's tables field by field. The interfaces and labels
 * come from shared helpers, and the results are read back by tunnel, nexthop or label id. A push
 * names its tunnel by id, so the tunnel is written first and cannot be removed while pushes still
 * use it.
 */
#include "features/mpls/chip_entries.h"
#include "features/mpls/nexthops.h"
#include "mpls.h"

#include <oltswitch/mpls.h>

namespace {

using MplsNexthops = Card;

TEST_F(MplsNexthops, ATunnelLabelIsWrittenOnlyWhenGivenAndReservedLabelsAreMarked)
{
    const switch_mpls_intf intf = interface_to(2, kOutGport);
    // TTL mapping follows ttl_mode 1 alone: modes 0 and 2 leave the flag clear. Labels 0 and 3 are
    // written as valid but marked reserved, and kNoLabel drops every flag even though its case
    // asks for mode 1.
    const struct {
        uint32_t label;
        uint8_t ttl_mode;
        uint8_t flags;
        uint8_t not_reserved;
    } cases[] = {
        {1000, 0, CTC_MPLS_LABEL_VALID, 1}, {1000, 1, CTC_MPLS_LABEL_VALID | CTC_MPLS_LABEL_MAP_TTL, 1},
        {1000, 2, CTC_MPLS_LABEL_VALID, 1}, {0, 0, CTC_MPLS_LABEL_VALID, 0},
        {3, 0, CTC_MPLS_LABEL_VALID, 0},    {kNoLabel, 1, 0, 0},
    };
    // A fresh tunnel id for each case keeps a result from being read out of an earlier case's
    // entry.
    uint16_t tunnel_id = 1;
    for (const auto& c : cases) {
        switch_mpls_label label = label_of(c.label, 5);
        label.ttl_mode = c.ttl_mode;
        label.exp_type = 1; // the TTL, the EXP and its type all differ
        ASSERT_EQ(switch_ctc_mpls_nexthop_tunnel_add(0, tunnel_id, &intf, &label), 0);
        const ctc_mpls_tunnel_t& tunnel = chip::mpls_tunnels.at(tunnel_id++);
        EXPECT_EQ(tunnel.label.flags, c.flags) << c.label;
        EXPECT_EQ(tunnel.label_not_reserved, c.not_reserved) << c.label;
        // Without a label the cell must hold 0, not the kNoLabel marker.
        EXPECT_EQ(tunnel.label.label, c.label == kNoLabel ? 0U : c.label);
        if (c.label != kNoLabel) {
            EXPECT_EQ(tunnel.label.ttl, 64) << c.label;
            EXPECT_EQ(tunnel.label.exp_type, 1) << c.label;
            EXPECT_EQ(tunnel.label.exp, 5) << c.label;
        }
    }
}

TEST_F(MplsNexthops, OnlyAnL2vpnPushTakesTheVlanEditAndTheLogicPort)
{
    const switch_mpls_intf intf = interface_to(2, kOutGport);
    const switch_mpls_label tunnel_label = label_of(1000);
    ASSERT_EQ(switch_ctc_mpls_nexthop_tunnel_add(0, 1, &intf, &tunnel_label), 0);
    // out_cvid 65535 stands for no VLAN, so the valid mask checked below carries the SVID flag
    // alone.
    const switch_l2vpn_vlan_edit edit{.svlan_edit_type = 2, .cvlan_edit_type = 1, .out_svid = 30, .out_cvid = 65535};
    switch_mpls_label vc = label_of(500, 6);
    vc.ttl = 100;
    vc.exp_type = 2;

    ASSERT_EQ(switch_ctc_mpls_nexthop_push_add(0, 1, 10, SWITCH_MPLS_OP_L2VPN, &vc, &edit, 7, 1), 0);
    const ctc_mpls_nexthop_t l2vpn = mpls_nexthop(10);
    EXPECT_EQ(l2vpn.has_logic_port, 1);
    EXPECT_EQ(l2vpn.logic_port, 7);
    EXPECT_EQ(l2vpn.working.push.vlan_edit.svlan_edit_type, 2U);
    EXPECT_EQ(l2vpn.working.push.vlan_edit.out_svid, 30);
    EXPECT_EQ(l2vpn.working.push.vlan_edit.valid, CTC_EGRESS_VLAN_EDIT_SVID_VALID);
    EXPECT_EQ(l2vpn.working.push.control_word, 1);
    EXPECT_EQ(l2vpn.working.push.label.label, 500U);
    EXPECT_EQ(l2vpn.working.push.label.ttl, 100);
    EXPECT_EQ(l2vpn.working.push.label.exp_type, 2);
    EXPECT_EQ(l2vpn.working.push.label.exp, 6);

    // The same edit and logic port 7 are passed again; with the route operation neither may reach
    // the nexthop.
    ASSERT_EQ(switch_ctc_mpls_nexthop_push_add(0, 1, 11, SWITCH_MPLS_OP_ROUTE, &vc, &edit, 7, 0), 0);
    const ctc_mpls_nexthop_t route = mpls_nexthop(11);
    EXPECT_EQ(route.has_logic_port, 0);
    EXPECT_EQ(route.working.push.vlan_edit.svlan_edit_type, 0U);
    EXPECT_EQ(route.working.push.control_word, 0);

    // An L2VPN push also accepts a null edit, and logic port 0 leaves has_logic_port clear.
    ASSERT_EQ(switch_ctc_mpls_nexthop_push_add(0, 1, 12, SWITCH_MPLS_OP_L2VPN, &vc, nullptr, 0, 0), 0);
    EXPECT_EQ(mpls_nexthop(12).has_logic_port, 0);

    EXPECT_EQ(ctc_nh_remove_mpls_tunnel_label(1), CTC_E_IN_USE) << "pushes still ride on it";
}

TEST_F(MplsNexthops, TheLabelReadTellsTheBoundNexthopOrLeavesTheCellAlone)
{
    switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_POP, 100, kNoLabel);
    uint32_t nhid = 0;
    ASSERT_EQ(hw_driver_mpls_ilm_add(0, &info, &nhid, nullptr), 0);
    uint32_t bound = 0;
    EXPECT_EQ(switch_ctc_ilm_entry_get(0, 100, &bound), 0);
    EXPECT_EQ(bound, nhid);
    // Preset to 77 so that a write on the failed read would show.
    uint32_t untouched = 77;
    EXPECT_EQ(switch_ctc_ilm_entry_get(0, 101, &untouched), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_EQ(untouched, 77U);

    EXPECT_EQ(switch_ctc_ilm_entry_del(0, kNoLabel, kNoLabel), 0) << "nothing to remove";
    // Label 100 exists and 200 does not, so the call both removes an entry and returns an error.
    EXPECT_LT(switch_ctc_ilm_entry_del(0, 100, 200), 0) << "200 has no entry";
    EXPECT_FALSE(chip::ilm_entries.contains(100)) << "the second removal does not stop the first";
}

TEST_F(MplsNexthops, AnIpv6OrUntypedPrefixRoutesAsIpv6)
{
    switch_mpls_intf intf = interface_to(2, kOutGport);
    intf.tunnel_ip_type = 0;
    // The address bytes pack into words with the highest byte first: byte 0 = 0x20 gives
    // 0x20000000, and byte 15 = 1 lands in the last word as 1.
    intf.tunnel_ip[0] = 0x20;
    intf.tunnel_ip[15] = 1;
    intf.tunnel_mask_len = 128;
    ASSERT_EQ(switch_ctc_ipuc_entry_add(0, 3, &intf, 0), 0);
    const ctc_ipuc_param_t& route = chip::routes.begin()->second;
    EXPECT_EQ(route.ip_ver, CTC_IP_VER_6);
    EXPECT_THAT(route.ip, ElementsAre(0x20000000U, 0U, 0U, 1U));
    EXPECT_EQ(switch_ctc_ipuc_entry_del(0, 3, &intf, 0), 0);
}

} // namespace
