// Listings of the FTN lists.
#include "base/types.h"
#include "features/mpls/ftn_list.h"

#include <oltswitch/mpls.h>

#include <arpa/inet.h>
#include <array>
#include <cstring>

namespace {

enum FtnFilter : uint32_t { kByNhid = 1, kByTunnelId = 2, kByIpv4 = 3, kByIpv6 = 4 };

constexpr size_t kAddressTextSize = 50;

/// The prefix that a node is known by: its VPN prefix when it has one, else its tunnel prefix.
struct Prefix {
    uint8_t ip_type;
    const uint8_t* ip;
    uint8_t mask_len;
};

Prefix prefix_of(const switch_mpls_ftn_node& node)
{
    const switch_mpls_intf& intf = node.info.intf;
    if (has_vpn_prefix(intf)) {
        return {intf.vpn_ip_type, intf.vpn_ip, intf.vpn_mask_len};
    }
    return {intf.tunnel_ip_type, intf.tunnel_ip, intf.tunnel_mask_len};
}

bool passes(const switch_mpls_ftn_node& node, uint32_t filter, uint32_t nhid, uint16_t tunnel_id, const uint8_t* ip)
{
    const Prefix prefix = prefix_of(node);
    switch (filter) {
    case kByNhid:
        return node.nhid == nhid;
    case kByTunnelId:
        return node.tunnel_id == tunnel_id;
    case kByIpv4:
        return prefix.ip_type == SWITCH_IP_TYPE_V4 && std::memcmp(prefix.ip, ip, kIpv4Bytes) == 0;
    case kByIpv6:
        return prefix.ip_type == SWITCH_IP_TYPE_V6 && std::memcmp(prefix.ip, ip, kIpv6Bytes) == 0;
    default:
        return true;
    }
}

const char* map_ttl(const switch_mpls_label& label)
{
    return label.ttl_mode == 1 ? "yes" : "no";
}

void show_labels(Terminal* vty, const switch_mpls_ftn_info& info)
{
    print_to(vty, "%-12s  %-10s  %-10s  %-10s  %-10s  %-10s  %-12s  %-10s  %-10s  %-10s  %-10s  %-10s\r\n",
             "tunnel info", "label", "exp-type", "exp", "ttl ", "map-ttl", "vpn info", "label", "exp-type", "exp",
             "ttl ", "map-ttl");
    const switch_mpls_label& tunnel = info.tunnel_label;
    const switch_mpls_label& vpn = info.vpn_label;
    print_to(vty, "%-12s  %-10d  %-10d   %-10d  %-10d  %-10s  %-12s  %-10d  %-10d  %-10d  %-10d  %-10s\r\n", "",
             tunnel.label, tunnel.exp_type, tunnel.exp, tunnel.ttl, map_ttl(tunnel), "", vpn.label, vpn.exp_type,
             vpn.exp, vpn.ttl, map_ttl(vpn));
}

} // namespace

int switch_ctc_show_ftn_node(uint32_t /*unit*/, Terminal* vty, const switch_mpls_ftn_node* node, uint32_t brief)
{
    const switch_mpls_intf& intf = node->info.intf;
    const Prefix prefix = prefix_of(*node);
    std::array<char, kAddressTextSize> text{};
    inet_ntop(prefix.ip_type == SWITCH_IP_TYPE_V6 ? AF_INET6 : AF_INET, prefix.ip, text.data(), text.size());
    print_to(vty, "\r\n");
    print_to(vty, "%-10s  %-10s  %-10s  %-10s  %-10s  %-30s  %-10s  %-10s  %-10s  %-20s\r\n", "nhid", "tunnel-id",
             "tunnel_ref", "vrf-id", "iptype", "ipaddress ", "masklen", "out-port", "out-vlan", "out-dmac");
    print_to(vty, "%-10d  %-10d  %-10d  %-10d  %-10s  %-30s  %-10d  0x%-10x  %-10d  %02x:%02x:%02x:%02x:%02x:%02x\r\n",
             node->nhid, node->tunnel_id, node->tunnel_ref, intf.vrf_id,
             prefix.ip_type == SWITCH_IP_TYPE_V4 ? "IPV4" : "IPV6", text.data(), prefix.mask_len, intf.out_port,
             intf.out_vid, MAC_BYTES(intf.out_dmac));
    if (brief == 0) {
        show_labels(vty, node->info);
    }
    return 0;
}

int switch_ctc_show_ftn_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint16_t tunnel_id, const uint8_t* ip,
                             uint32_t filter, uint32_t brief)
{
    print_to(vty, "\r\n");
    {
        const Guard lock(g_switch_ctc_ftn_list_mutex);
        for (const auto* list : {&g_switch_ctc_ftn_tunnel_list, &g_switch_ctc_ftn_vpn_list}) {
            for (const switch_mpls_ftn_node& node : *list) {
                if (passes(node, filter, nhid, tunnel_id, ip)) {
                    switch_ctc_show_ftn_node(unit, vty, &node, brief);
                }
            }
        }
    }
    print_to(vty, "\r\n");
    return 0;
}
