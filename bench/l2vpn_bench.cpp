/*
 * Measures two L2VPN operations against the number of services already there: adding and removing
 * a VPLS pseudowire, and switching a protected VPWS service to its other pseudowire and back. Both
 * goals first add the tunnel FTNs, then let growth() fill the table through the driver.
 * add_tunnel() and pseudowire() build the far end from the same host number, so a pseudowire names
 * the address of a tunnel that exists.
 */
#include "goal.h"

#include <oltswitch/mpls.h>
#include <oltswitch/types.h>

#include <cstring>

namespace {

// The words of the L2VPN records that the host's header gives only as numbers.
constexpr uint8_t kIpv4 = 1;
constexpr uint8_t kHostRoute = 32;
constexpr uint16_t kNoVlan = 65535;

constexpr uint32_t kVplsId = 1;
constexpr int kPseudowireFill = 12000;
constexpr int kSpare = 20000; ///< beyond every pseudowire of the fill
constexpr int kServiceFill = 2048;
/// A protecting pseudowire's id is its working one's plus this.
constexpr uint32_t kProtectingPwids = 10000;
constexpr uint8_t kWorkingTunnel = 1;
constexpr uint8_t kProtectingTunnel = 2;

/// The tunnel FTN to 10.0.0.<host>, leaving by gport 0x10 + host.
void add_tunnel(uint8_t host)
{
    switch_mpls_ftn_info info{};
    info.op_type = SWITCH_MPLS_OP_L2VPN;
    info.intf.port_type = SWITCH_PORT_TYPE_GPORT;
    info.intf.out_port = 0x10U + host;
    info.intf.out_vid = 100;
    info.intf.tunnel_ip_type = kIpv4;
    info.intf.tunnel_mask_len = kHostRoute;
    info.intf.vpn_ip_type = kIpv4;
    const uint8_t far_end[4] = {10, 0, 0, host};
    std::memcpy(info.intf.tunnel_ip, far_end, sizeof far_end);
    info.tunnel_label.label = 1000U + host;
    info.vpn_label.label = SWITCH_MPLS_NO_LABEL;
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    must(hw_driver_mpls_ftn_add(0, &info, &nhid, &tunnel_id));
}

/// Pseudowire `n` over the tunnel to 10.0.0.<host>, with labels of its own.
switch_l2vpn_pw_info pseudowire(int n, uint8_t host)
{
    switch_l2vpn_pw_info pw{};
    // Ids start at 1: pseudowire 0 gets pwid 1, and the spare, number 20000, gets 20001.
    pw.pwid = static_cast<uint32_t>(n) + 1;
    pw.intf.tunnel_ip_type = kIpv4;
    pw.intf.tunnel_mask_len = kHostRoute;
    const uint8_t far_end[4] = {10, 0, 0, host};
    std::memcpy(pw.intf.tunnel_ip, far_end, sizeof far_end);
    // Two labels per n keep the two tunnels apart: n = 0 takes 100001 for host 1 and 100002 for
    // host 2, n = 1 takes 100003 and 100004.
    pw.in_vpn_label.label = 100000U + static_cast<uint32_t>(n) * 2 + host;
    pw.out_vpn_label.label = 200000U + static_cast<uint32_t>(n);
    pw.vlan_edit.out_svid = kNoVlan;
    pw.vlan_edit.out_cvid = kNoVlan;
    return pw;
}

const Goal kPseudowires("VPLS pseudowires / add and remove one among 12000", 2.0, [] {
    boot();
    add_tunnel(kWorkingTunnel);
    uint32_t fid = 0;
    must(hw_driver_vpls_add(0, kVplsId, &fid));
    const auto add = [](int n) {
        switch_l2vpn_pw_info pw = pseudowire(n, kWorkingTunnel);
        pw.vplsid = kVplsId;
        uint32_t nhid = 0;
        uint32_t logic_port = 0;
        must(hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port));
    };
    // Its incoming label is 140001, above the fill's last, 123999.
    switch_l2vpn_pw_info spare = pseudowire(kSpare, kWorkingTunnel);
    spare.vplsid = kVplsId;
    return growth(kPseudowireFill, add, [&] {
        uint32_t nhid = 0;
        uint32_t logic_port = 0;
        must(hw_driver_vpls_pw_entry_add(0, &spare, &nhid, &logic_port));
        must(hw_driver_vpls_pw_entry_del(0, &spare));
    });
});

const Goal kProtectedSwitch("protected VPWS services / switch one among 2048", 2.0, [] {
    boot();
    add_tunnel(kWorkingTunnel);
    add_tunnel(kProtectingTunnel);
    const auto add = [](int n) {
        switch_l2vpn_ac_info ac{};
        ac.l2Info.port_type = SWITCH_PORT_TYPE_GPORT;
        ac.l2Info.port = 0x05;
        // S-VLANs repeat after 4000 services and the C-VLAN then tells them apart; with 2048
        // services n is the S-VLAN and the C-VLAN stays 0.
        ac.l2Info.svid = static_cast<uint16_t>(n % 4000);
        ac.l2Info.cvid = static_cast<uint16_t>(n / 4000);
        ac.vlan_edit.out_svid = kNoVlan;
        ac.vlan_edit.out_cvid = kNoVlan;
        switch_l2vpn_pw_info working = pseudowire(n, kWorkingTunnel);
        switch_l2vpn_pw_info protecting = pseudowire(n, kProtectingTunnel);
        // Working ids run from 1 to 2048 and protecting ones from 10001 to 12048, so the two never
        // meet.
        protecting.pwid += kProtectingPwids;
        uint32_t ac_nhid = 0;
        uint32_t pw_nhid = 0;
        uint32_t aps_id = 0;
        must(hw_driver_vpws_entry_add(0, &ac, &working, &protecting, &ac_nhid, &pw_nhid, &aps_id));
    };
    // The first service's working pseudowire is 1.
    return growth(kServiceFill, add, [] {
        // One measured round is two switches, the second undoing the first, so that each round
        // starts from the same state.
        must(hw_driver_pw_group_switch(0, 1 + kProtectingPwids, 1));
        must(hw_driver_pw_group_switch(0, 1, 0));
    });
});

} // namespace
