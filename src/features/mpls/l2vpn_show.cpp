#include "features/mpls/l2vpn_show.h"

#include "base/check.h"
#include "features/l3/address.h"

#include <oltswitch/mpls.h>

#include <cstdio>
#include <cstring>

namespace {

enum AcFilter : uint32_t { kAcByNhid = 1, kAcByPort = 2, kAcBySvid = 3, kAcByCvid = 4, kAcByService = 5 };
enum PwFilter : uint32_t {
    kPwByNhid = 1,
    kPwByTunnelId = 2,
    kPwByIpv4 = 3,
    kPwByIpv6 = 4,
    kPwByLabel = 5,
    kPwByService = 6,
};

bool ac_passes(const switch_l2vpn_ac_node& node, uint32_t filter, uint32_t nhid, uint32_t port, uint16_t svid,
               uint16_t cvid, uint32_t service_type)
{
    const l2Info& key = node.ac_info.l2Info;
    switch (filter) {
    case kAcByNhid:
        return node.nhid == nhid;
    case kAcByPort:
        return key.port == port;
    case kAcBySvid:
        return key.svid == svid;
    case kAcByCvid:
        return key.cvid == cvid;
    case kAcByService:
        return node.service_type == service_type;
    default:
        return true;
    }
}

struct PwFilterValues {
    uint32_t nhid;
    uint16_t tunnel_id;
    const uint8_t* ip;
    uint32_t label;
    uint32_t service_type;
};

bool pw_passes(const switch_l2vpn_pw_node& node, uint32_t filter, const PwFilterValues& values)
{
    const switch_mpls_intf& intf = node.ma_pw_info.intf;
    switch (filter) {
    case kPwByNhid:
        return node.nhid == values.nhid;
    case kPwByTunnelId:
        return node.w_tunnel_id == values.tunnel_id;
    case kPwByIpv4:
        return intf.tunnel_ip_type == SWITCH_IP_TYPE_V4 && std::memcmp(intf.tunnel_ip, values.ip, kIpv4Bytes) == 0;
    case kPwByIpv6:
        return intf.tunnel_ip_type == SWITCH_IP_TYPE_V6 && std::memcmp(intf.tunnel_ip, values.ip, kIpv6Bytes) == 0;
    case kPwByLabel:
        return node.ma_pw_info.in_vpn_label.label == values.label;
    case kPwByService:
        return node.service_type == values.service_type;
    default:
        return true;
    }
}

const char* service_text(uint32_t service_type)
{
    return service_type != kServiceVpws ? "VPLS" : "VPWS";
}

std::array<char, INET6_ADDRSTRLEN> tunnel_text(const switch_mpls_intf& intf)
{
    return address_text(intf.tunnel_ip_type == SWITCH_IP_TYPE_V6 ? SWITCH_IP_TYPE_V6 : SWITCH_IP_TYPE_V4,
                        intf.tunnel_ip);
}

void show_pw_row(Terminal* vty, const switch_l2vpn_pw_info& pw, bool master, uint16_t tunnel_id, uint32_t brief)
{
    print_direct_to(vty, "%-6s  %-4s  %-12s  %-9s  %-7s  %-10s  %-7s  %-30s  %-8s\r\n", "master", "pwid",
                    "in-vpn-label", "tunnel-id", "vpls-id", "encap-mode", "ip-type", "ip-address", "masklen");
    print_direct_to(vty, "%-6s  %-4d  %-12d  %-9d  %-7d  %-10s  %-7s  %-30s  %-8d\r\n", master ? "YES" : "NO", pw.pwid,
                    pw.in_vpn_label.label, tunnel_id, pw.vplsid, pw.pw_mode != 0 ? "TAGGED" : "RAW",
                    pw.intf.tunnel_ip_type == SWITCH_IP_TYPE_V4 ? "IPV4" : "IPV6", tunnel_text(pw.intf).data(),
                    pw.intf.tunnel_mask_len);
    if (brief != 0) {
        return;
    }
    const switch_mpls_label& out = pw.out_vpn_label;
    const switch_l2vpn_vlan_edit& edit = pw.vlan_edit;
    print_direct_to(vty, "%-13s  %-8s  %-3s  %-3s  %-7s  %-15s  %-6s  %-15s  %-6s  %-6s \r\n", "out-vpn-label",
                    "exp-type", "exp", "ttl", "map-ttl", "svlan-edit-type", "svid", "cvlan-edit-type", "cvid", "cw");
    print_direct_to(vty, "%-13d  %-8d  %-3d  %-3d  %-7s  %-15d  %-6d  %-15d  %-6d  %-6s\r\n", out.label, out.exp_type,
                    out.exp, out.ttl, out.ttl_mode == 1 ? "yes" : "no", edit.svlan_edit_type, edit.out_svid,
                    edit.cvlan_edit_type, edit.out_cvid, pw.cw == 1 ? "enable" : "disable");
}

} // namespace

int switch_ctc_show_ac_node(uint32_t /*unit*/, Terminal* vty, const switch_l2vpn_ac_node* node, uint32_t /*brief*/)
{
    const switch_l2vpn_ac_info& info = node->ac_info;
    const switch_l2vpn_vlan_edit& edit = info.vlan_edit;
    print_to(vty, "\r\n");
    print_to(vty, "%-8s  %-8s  %-8s  %-8s  %-8s  %-8s  %-8s  %-8s  %-10s  %-15s  %-8s  %-15s  %-8s\r\n", "type", "nhid",
             "vpls-id", "port", "subport", "svid", "cvid", "fid", "logic-port", "svlan-edit-type", "svid",
             "cvlan-edit-type", "cvid");
    print_to(vty, "%-8s  %-8d  %-8d  %-8d  %-8d  %-8d  %-8d  %-8d  %-10d  %-15d  %-8d  %-15d  %-8d\r\n",
             service_text(node->service_type), node->nhid, info.vpls_id, info.l2Info.port, info.l2Info.subport,
             info.l2Info.svid, info.l2Info.cvid, node->fid, node->logic_port, edit.svlan_edit_type, edit.out_svid,
             edit.cvlan_edit_type, edit.out_cvid);
    return 0;
}

int switch_ctc_show_ac_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint32_t port, uint16_t svid, uint16_t cvid,
                            uint32_t service_type, uint32_t filter, uint32_t brief)
{
    print_to(vty, "\r\n");
    {
        const Guard lock(g_switch_ctc_ac_list_mutex);
        for (const switch_l2vpn_ac_node& node : g_switch_ctc_ac_list) {
            if (ac_passes(node, filter, nhid, port, svid, cvid, service_type)) {
                switch_ctc_show_ac_node(unit, vty, &node, brief);
            }
        }
    }
    print_to(vty, "\r\n");
    return 0;
}

int switch_ctc_show_pw_node(uint32_t /*unit*/, Terminal* vty, const switch_l2vpn_pw_node* node, uint32_t brief)
{
    print_direct_to(vty, "\r\n");
    print_direct_to(vty, "%-4s  %-6s  %-11s  %-5s  %-10s\r\n", "type", "aps_en", "aps-groupid", "nhid", "logic-port");
    print_direct_to(vty, "%-4s  %-6d  %-11d  %-5d  %-10d\r\n", service_text(node->service_type), node->aps_en,
                    node->aps_bridge_id, node->nhid, node->logic_port);
    show_pw_row(vty, node->ma_pw_info, true, node->w_tunnel_id, brief);
    if (node->aps_en != 0) {
        show_pw_row(vty, node->protect_pw_info, false, node->p_tunnel_id, brief);
    }
    return 0;
}

int switch_ctc_show_pw_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint16_t tunnel_id, const uint8_t* ip,
                            uint32_t label, uint32_t service_type, uint32_t filter, uint32_t brief)
{
    const PwFilterValues values{nhid, tunnel_id, ip, label, service_type};
    print_to(vty, "\r\n");
    {
        const Guard lock(g_switch_ctc_pw_list_mutex);
        for (const switch_l2vpn_pw_node& node : g_switch_ctc_pw_list) {
            if (pw_passes(node, filter, values)) {
                switch_ctc_show_pw_node(unit, vty, &node, brief);
            }
        }
    }
    print_to(vty, "\r\n");
    return 0;
}

void switch_ctc_ac_param_print(const switch_l2vpn_ac_info* info)
{
    if (!reporting(Report::param)) {
        return;
    }
    const l2Info& key = info->l2Info;
    const switch_l2vpn_vlan_edit& edit = info->vlan_edit;
    REPORT(param, "\r\np_ac_info=%p", static_cast<const void*>(info));
    REPORT(param, "vlan mapping info: port_type=%d, port=%d, subport=%d, svid=%d, cvid=%d is_leaf=%d", key.port_type,
           key.port, key.subport, key.svid, key.cvid, key.is_leaf);
    REPORT(param, "ac vlan tag info: svlan_edit_type=%d, cvlan_edit_type=%d, out_svid=%d, out_cvid=%d",
           edit.svlan_edit_type, edit.cvlan_edit_type, edit.out_svid, edit.out_cvid);
}

void switch_ctc_pw_param_print(const switch_l2vpn_pw_info* info)
{
    if (!reporting(Report::param)) {
        return;
    }
    const switch_mpls_intf& intf = info->intf;
    REPORT(param, "\r\np_pw_info=%p", static_cast<const void*>(info));
    REPORT(param, "pwid=%d, pw_mode=%s, cw=%d, in vpn label=%d, tunnel_ip_type=%d, tunnel_mask_len=%d", info->pwid,
           info->pw_mode != 0 ? "tagged" : "raw", info->cw, info->in_vpn_label.label, intf.tunnel_ip_type,
           intf.tunnel_mask_len);
    if (check_range("p_pw_info->intf.tunnel_ip_type", intf.tunnel_ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6) < 0) {
        return;
    }
    REPORT(param, " ip=%s", tunnel_text(intf).data());
    std::puts("\r");
    const switch_mpls_label& out = info->out_vpn_label;
    const switch_l2vpn_vlan_edit& edit = info->vlan_edit;
    REPORT(param, "out vpn info: label=%d, exp=%d, ttl=%d, exp_type=%d, ttl_mode=%d", out.label, out.exp, out.ttl,
           out.exp_type, out.ttl_mode);
    REPORT(param, "pw vlan tag info: svlan_edit_type=%d, cvlan_edit_type=%d, out_svid=%d, out_cvid=%d",
           edit.svlan_edit_type, edit.cvlan_edit_type, edit.out_svid, edit.out_cvid);
}
