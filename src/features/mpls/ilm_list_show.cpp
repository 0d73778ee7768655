// Listings of the ILM list.
#include "base/types.h"
#include "features/mpls/ilm_list.h"

#include <oltswitch/mpls.h>

namespace {

enum IlmFilter : uint32_t { kByNhid = 1, kByTunnelId = 2, kByTunnelLabel = 3, kByVpnLabel = 4 };

bool passes(const switch_mpls_ilm_node& node, uint32_t filter, uint32_t nhid, uint16_t tunnel_id, uint32_t tunnel_label,
            uint32_t vpn_label)
{
    switch (filter) {
    case kByNhid:
        return node.nhid == nhid;
    case kByTunnelId:
        return node.tunnel_id == tunnel_id;
    case kByTunnelLabel:
        return node.info.tunnel_label.label == tunnel_label;
    case kByVpnLabel:
        return node.info.vpn_label.label == vpn_label;
    default:
        return true;
    }
}

const char* action_text(uint32_t action)
{
    switch (action) {
    case SWITCH_MPLS_ACTION_POP:
        return "POP";
    case SWITCH_MPLS_ACTION_PUSH:
        return "PUSH";
    default:
        return "SWAP";
    }
}

const char* mode_text(int32_t mode)
{
    constexpr int32_t kUniform = 0;
    constexpr int32_t kShortPipe = 1;
    switch (mode) {
    case kUniform:
        return "UNIFORM";
    case kShortPipe:
        return "SHORT-PIPE";
    default:
        return "PIPE";
    }
}

const char* yes_no(bool yes)
{
    return yes ? "yes" : "no";
}

void show_out_labels(Terminal* vty, const switch_mpls_ilm_info& info)
{
    print_to(vty, "%-20s  %-10s  %-10s  %-10s  %-10s  %-10s  %-20s  %-10s  %-10s  %-10s  %-10s  %-10s\r\n",
             "out-tunnel-info", "label", "exp-type", "exp", "ttl ", "map-ttl", "out vpn info", "label", "exp-type",
             "exp", "ttl ", "map-ttl");
    const switch_mpls_label& tunnel = info.out_tunnel_label;
    const switch_mpls_label& vpn = info.out_vpn_label;
    print_to(vty, "%-20s  %-10d  %-10d  %-10d  %-10d  %-10s  %-20s  %-10d  %-10d  %-10d  %-10d  %-10s\r\n", "",
             tunnel.label, tunnel.exp_type, tunnel.exp, tunnel.ttl, yes_no(tunnel.ttl_mode == 1), "", vpn.label,
             vpn.exp_type, vpn.exp, vpn.ttl, yes_no(vpn.ttl_mode == 1));
}

} // namespace

int switch_ctc_show_ilm_node(uint32_t /*unit*/, Terminal* vty, const switch_mpls_ilm_node* node, int32_t brief)
{
    const switch_mpls_ilm_info& info = node->info;
    const switch_mpls_intf& intf = info.intf;
    print_to(vty, "\r\n");
    print_to(vty, "%-6s  %-9s  %-12s  %-9s  %-6s  %-6s  %-8s  %-10s  %-7s  %-7s  %-7s  %-17s\r\n", "nhid", "tunnel-id",
             "tunnel-label", "vpn-label", "vrf-id", "action", "mode", "label-type", "is-lkup", "out-port", "out-vlan",
             "out-dmac");
    print_to(vty,
             "%-6d  %-9d  %-12d  %-9d  %-6d  %-6s  %-8s  %-10d  %-7s  0x%-7x  %-7d  %02x:%02x:%02x:%02x:%02x:%02x\r\n",
             node->nhid, node->tunnel_id, info.tunnel_label.label, info.vpn_label.label, intf.vrf_id,
             action_text(info.action), mode_text(info.mode), info.label_type, yes_no(info.is_lkup != 0), intf.out_port,
             intf.out_vid, MAC_BYTES(intf.out_dmac));
    if (brief == 0 && info.action != SWITCH_MPLS_ACTION_POP) {
        show_out_labels(vty, info);
    }
    return 0;
}

int switch_ctc_show_ilm_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint16_t tunnel_id, uint32_t tunnel_label,
                             uint32_t vpn_label, uint32_t filter, int32_t brief)
{
    print_to(vty, "\r\n");
    {
        const Guard lock(g_switch_ctc_ilm_list_mutex);
        for (const switch_mpls_ilm_node& node : g_switch_ctc_ilm_list) {
            if (passes(node, filter, nhid, tunnel_id, tunnel_label, vpn_label)) {
                switch_ctc_show_ilm_node(unit, vty, &node, brief);
            }
        }
    }
    print_to(vty, "\r\n");
    return 0;
}
