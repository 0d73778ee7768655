#include "features/mpls/ftn_list.h"

#include "base/list_index.h"
#include "base/status.h"

#include <ctc/error.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <array>
#include <cstring>

namespace {

using Address = std::array<uint8_t, kIpv6Bytes>;

/// The bytes of an address that count: all 16 of IPv6, the first 4 of any other type.
Address significant(uint8_t ip_type, const uint8_t* ip)
{
    Address address{};
    std::memcpy(address.data(), ip, ip_type == SWITCH_IP_TYPE_V6 ? kIpv6Bytes : kIpv4Bytes);
    return address;
}

/// The key of a VPN FTN, in which two records are equal exactly when switch_compare_ftn_info says so.
struct VpnKey {
    uint8_t tunnel_ip_type;
    Address tunnel_ip;
    uint8_t tunnel_mask_len;
    uint8_t vpn_ip_type;
    Address vpn_ip;
    uint16_t vrf_id;
    uint8_t vpn_mask_len;

    auto operator<=>(const VpnKey&) const = default;
};

VpnKey vpn_key(const switch_mpls_ftn_info& info)
{
    const switch_mpls_intf& intf = info.intf;
    return {.tunnel_ip_type = intf.tunnel_ip_type,
            .tunnel_ip = significant(intf.tunnel_ip_type, intf.tunnel_ip),
            .tunnel_mask_len = intf.tunnel_mask_len,
            .vpn_ip_type = intf.vpn_ip_type,
            .vpn_ip = significant(intf.vpn_ip_type, intf.vpn_ip),
            .vrf_id = intf.vrf_id,
            .vpn_mask_len = intf.vpn_mask_len};
}

/// The VPN list grows to tens of thousands: it is found by key. The tunnel list holds at most one FTN per tunnel id.
ListIndex<VpnKey, switch_mpls_ftn_node> s_vpn_index;

bool same_address(uint8_t ip_type, const uint8_t* one, const uint8_t* other)
{
    return std::memcmp(one, other, ip_type == SWITCH_IP_TYPE_V6 ? kIpv6Bytes : kIpv4Bytes) == 0;
}

switch_mpls_ftn_node* find_tunnel(const switch_mpls_ftn_info& key)
{
    return g_switch_ctc_ftn_tunnel_list.find_if(
        [&](const switch_mpls_ftn_node& node) { return switch_compare_ftn_info(&key, &node.info, 1) != 0; });
}

} // namespace

int switch_compare_ftn_info(const switch_mpls_ftn_info* key, const switch_mpls_ftn_info* record, uint32_t tunnel_only)
{
    const switch_mpls_intf& a = key->intf;
    const switch_mpls_intf& b = record->intf;
    if (a.tunnel_ip_type != b.tunnel_ip_type || !same_address(a.tunnel_ip_type, a.tunnel_ip, b.tunnel_ip) ||
        a.tunnel_mask_len != b.tunnel_mask_len) {
        return 0;
    }
    if (tunnel_only == 1) {
        return 1;
    }
    return a.vpn_ip_type == b.vpn_ip_type && same_address(a.vpn_ip_type, a.vpn_ip, b.vpn_ip) && a.vrf_id == b.vrf_id &&
                   a.vpn_mask_len == b.vpn_mask_len
               ? 1
               : 0;
}

int switch_find_ftn_list(uint32_t /*unit*/, const switch_mpls_ftn_info* key, switch_mpls_ftn_node** node,
                         int32_t is_vpn, uint16_t* tunnel_id)
{
    const Guard lock(g_switch_ctc_ftn_list_mutex);
    switch_mpls_ftn_node* tunnel = find_tunnel(*key);
    if (is_vpn == 0) {
        if (tunnel != nullptr) {
            *node = tunnel;
        }
        return tunnel != nullptr ? 1 : 0;
    }
    if (tunnel != nullptr && tunnel_id != nullptr) {
        *tunnel_id = tunnel->tunnel_id;
    }
    switch_mpls_ftn_node* found = s_vpn_index.find(vpn_key(*key));
    if (found != nullptr) {
        *node = found;
    }
    return found != nullptr ? 1 : 0;
}

void switch_tunnel_ref_mod(uint32_t /*unit*/, uint16_t tunnel_id, uint32_t op)
{
    const Guard lock(g_switch_ctc_ftn_list_mutex);
    switch_mpls_ftn_node* tunnel = g_switch_ctc_ftn_tunnel_list.find_if(
        [&](const switch_mpls_ftn_node& node) { return node.tunnel_id == tunnel_id; });
    if (tunnel == nullptr) {
        return;
    }
    tunnel->tunnel_ref = op == kRaise ? tunnel->tunnel_ref + 1 : tunnel->tunnel_ref - 1;
}

int ftn_list_add(const switch_mpls_ftn_node& node, bool is_vpn)
{
    const switch_mpls_ftn_node* stored =
        is_vpn ? append_indexed(g_switch_ctc_ftn_vpn_list, s_vpn_index, vpn_key(node.info), node)
               : g_switch_ctc_ftn_tunnel_list.append(node);
    if (stored == nullptr) {
        return CTC_E_NO_MEMORY;
    }
    return SWITCH_E_NONE;
}

void ftn_list_remove(switch_mpls_ftn_node* node, bool is_vpn)
{
    if (is_vpn) {
        s_vpn_index.remove(vpn_key(node->info), node);
        g_switch_ctc_ftn_vpn_list.erase(node);
    } else {
        g_switch_ctc_ftn_tunnel_list.erase(node);
    }
}
