#include "features/mpls/l2vpn_records.h"

#include "base/list_index.h"
#include "base/report.h"
#include "core/model/pon_map.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/mpls/ftn_list.h"

#include <oltswitch/fdb.h>
#include <oltswitch/mpls.h>

#include <new>
#include <tuple>

namespace {

using AcKey = std::tuple<uint32_t, uint32_t, uint32_t, uint16_t, uint16_t>;

AcKey key_of(const switch_l2vpn_ac_info& info)
{
    const l2Info& key = info.l2Info;
    return {key.port_type, key.port, key.subport, key.svid, key.cvid};
}

// The lists grow to thousands of services: they are found by key. A protected node is indexed under both of its
// pseudowires' ids and labels.
ListIndex<AcKey, switch_l2vpn_ac_node> s_ac_by_key;
ListIndex<uint32_t, switch_l2vpn_pw_node> s_pw_by_pwid;
ListIndex<uint32_t, switch_l2vpn_pw_node> s_pw_by_label;
ListIndex<uint32_t, switch_l2vpn_pw_node> s_pw_by_nhid;

/// Stores the match and answers as a finder does.
template <typename Found>
int answer(Found* found, Found** node)
{
    if (found == nullptr) {
        return 0;
    }
    *node = found;
    return 1;
}

/// Indexes a listed node, or takes it out again; what `index` does with each of its keys.
template <typename Action>
void for_each_pw_key(const switch_l2vpn_pw_node& node, Action index)
{
    index(s_pw_by_pwid, node.ma_pw_info.pwid);
    index(s_pw_by_label, node.ma_pw_info.in_vpn_label.label);
    if (node.aps_en != 0) {
        index(s_pw_by_pwid, node.protect_pw_info.pwid);
        index(s_pw_by_label, node.protect_pw_info.in_vpn_label.label);
    }
    index(s_pw_by_nhid, node.nhid);
}

void unindex(switch_l2vpn_pw_node* node)
{
    for_each_pw_key(*node, [&](auto& index, uint32_t key) { index.remove(key, node); });
}

/// The port and subport of a pseudowire whose tunnel leaves through gport `gport`, reported in `site`'s name.
void tunnel_port_info(uint32_t gport, switch_vpls_fdb_entry& entry, Site site)
{
    if (switch_gport_is_phy_port(gport) != 0) {
        const int port = switch_port_physical_to_logical(gport);
        if (port < 0) {
            REPORT_AT(site, Report::error, "Error: switch_port_physical_to_logical() rv=%d phy_gport_id=0x%04x\r\n",
                      port, gport);
        }
        entry.port = static_cast<uint32_t>(port);
        entry.subport = 0;
        return;
    }
    uint8_t port = 0;
    uint8_t subport = 0;
    const int status = switch_get_phyport_subport_idx(0, static_cast<int32_t>(gport), &port, &subport);
    if (status < 0) {
        REPORT_AT(site, Report::error, "Error: switch_get_phyport_subport_idx() rv=%d phy_gport_id=0x%04x\r\n", status,
                  gport);
        port = 0;
        subport = 0;
    }
    entry.port = port;
    entry.subport = subport;
}

} // namespace

int switch_compare_ac_info(const switch_l2vpn_ac_info* a, const switch_l2vpn_ac_info* b)
{
    return key_of(*a) == key_of(*b) ? 1 : 0;
}

int switch_compare_pw_info(const switch_l2vpn_pw_info* a, const switch_l2vpn_pw_info* b)
{
    return a->in_vpn_label.label == b->in_vpn_label.label ? 1 : 0;
}

int switch_find_ac_list(uint32_t /*unit*/, const switch_l2vpn_ac_info* info, switch_l2vpn_ac_node** node)
{
    const Guard lock(g_switch_ctc_ac_list_mutex);
    return answer(s_ac_by_key.find(key_of(*info)), node);
}

int switch_find_pw_list(uint32_t /*unit*/, const switch_l2vpn_pw_info* info, switch_l2vpn_pw_node** node)
{
    const Guard lock(g_switch_ctc_pw_list_mutex);
    return answer(g_switch_ctc_pw_list.find_if([&](const switch_l2vpn_pw_node& listed) {
        return switch_compare_pw_info(&listed.ma_pw_info, info) != 0;
    }),
                  node);
}

int switch_find_pw_node_by_nhid(uint32_t /*unit*/, uint32_t nhid, switch_l2vpn_pw_node** node)
{
    const Guard lock(g_switch_ctc_pw_list_mutex);
    return answer(s_pw_by_nhid.find(nhid), node);
}

int switch_find_pw_node_by_pwid(uint32_t /*unit*/, uint32_t pwid, switch_l2vpn_pw_node** node)
{
    const Guard lock(g_switch_ctc_pw_list_mutex);
    return answer(s_pw_by_pwid.find(pwid), node);
}

int switch_find_pw_node_by_label(uint32_t /*unit*/, uint32_t label, switch_l2vpn_pw_node** node)
{
    const Guard lock(g_switch_ctc_pw_list_mutex);
    return answer(s_pw_by_label.find(label), node);
}

int switch_find_pw_info_by_label(uint32_t /*unit*/, uint32_t label, switch_l2vpn_pw_info** info)
{
    const Guard lock(g_switch_ctc_pw_list_mutex);
    switch_l2vpn_pw_node* node = s_pw_by_label.find(label);
    if (node == nullptr) {
        return 0;
    }
    *info = node->ma_pw_info.in_vpn_label.label == label ? &node->ma_pw_info : &node->protect_pw_info;
    return 1;
}

void switch_ctc_ac_init(switch_l2vpn_ac_node* node, const switch_l2vpn_ac_info* info, uint32_t service_type)
{
    *node = {.nhid = 0, .logic_port = 0, .fid = 0, .service_type = service_type, .ac_info = *info, .pw = nullptr};
}

void switch_ctc_pw_init(switch_l2vpn_pw_node* node, const switch_l2vpn_pw_info* ma_pw_info,
                        const switch_l2vpn_pw_info* protect_pw_info, uint32_t service_type)
{
    *node = switch_l2vpn_pw_node{};
    node->service_type = service_type;
    node->ma_pw_info = *ma_pw_info;
    if (protect_pw_info != nullptr) {
        node->protect_pw_info = *protect_pw_info;
    }
}

switch_l2vpn_ac_node* ac_list_add(const switch_l2vpn_ac_node& node)
{
    return append_indexed(g_switch_ctc_ac_list, s_ac_by_key, key_of(node.ac_info), node);
}

void ac_list_remove(switch_l2vpn_ac_node* node)
{
    s_ac_by_key.remove(key_of(node->ac_info), node);
    g_switch_ctc_ac_list.erase(node);
}

switch_l2vpn_pw_node* pw_list_add(const switch_l2vpn_pw_node& node)
{
    switch_l2vpn_pw_node* stored = g_switch_ctc_pw_list.append(node);
    if (stored == nullptr) {
        return nullptr;
    }
    try {
        for_each_pw_key(*stored, [&](auto& index, uint32_t key) { index.add(key, stored); });
    } catch (const std::bad_alloc&) {
        unindex(stored);
        g_switch_ctc_pw_list.erase(stored);
        return nullptr;
    }
    return stored;
}

void pw_list_remove(switch_l2vpn_pw_node* node)
{
    unindex(node);
    g_switch_ctc_pw_list.erase(node);
}

int switch_ctc_l2vpn_tunnel_id_get(uint32_t /*unit*/, switch_mpls_intf* intf, uint16_t* tunnel_id)
{
    switch_mpls_ftn_info key{};
    key.intf = *intf;
    switch_mpls_ftn_node* tunnel = nullptr;
    if (switch_find_ftn_list(0, &key, &tunnel, 0, nullptr) != 1) {
        return 0;
    }
    *tunnel_id = tunnel->tunnel_id;
    intf->port_type = tunnel->info.intf.port_type;
    intf->out_port = tunnel->info.intf.out_port;
    return 1;
}

void switch_ctc_vpls_id_get(uint16_t fid, uint16_t* vpls_id)
{
    if (fid >= kVplsIdCount) {
        *vpls_id = 0;
        return;
    }
    const Guard lock(g_switch_vpls_map_mutex);
    *vpls_id = g_switch_vsi_vpls_map[fid];
}

void switch_ctc_vpls_port_info_get(uint32_t logic_port, switch_vpls_fdb_entry* entry)
{
    if (logic_port > kLastLogicPort) {
        return;
    }
    const switch_lp_port_entry& behind = g_switch_lp_port_map[logic_port];
    if (behind.port_type != kMplsPortGport) {
        entry->port = behind.port;
        entry->subport = static_cast<uint8_t>(behind.subport);
        return;
    }
    tunnel_port_info(behind.port, *entry, Site::here());
}
