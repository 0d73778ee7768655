// What L2VPN keeps of its services: the installed attachment circuits and pseudowires, the VPLS maps between
// instances and FIDs, and what each logic port stands for. Changes are serialised by the driver lock; each list's
// mutex guards its walks, g_switch_vpls_map_mutex the VPLS maps.
#pragma once

#include "base/host_list.h"
#include "features/mpls/module.h"
#include "features/mpls/records.h"

#include <oltswitch/fdb.h>
#include <oltswitch/mpls.h>

ASSERT_SIZE(switch_l2vpn_vlan_edit, 12);
ASSERT_OFFSET(switch_l2vpn_vlan_edit, cvlan_edit_type, 4);
ASSERT_OFFSET(switch_l2vpn_vlan_edit, out_svid, 8);
ASSERT_OFFSET(switch_l2vpn_vlan_edit, out_cvid, 10);
ASSERT_SIZE(switch_l2vpn_ac_info, 40);
ASSERT_OFFSET(switch_l2vpn_ac_info, l2Info, 4);
ASSERT_OFFSET(switch_l2vpn_ac_info, l2Info.subport, 12);
ASSERT_OFFSET(switch_l2vpn_ac_info, l2Info.cvid, 16);
ASSERT_OFFSET(switch_l2vpn_ac_info, l2Info.svid, 18);
ASSERT_OFFSET(switch_l2vpn_ac_info, l2Info.is_leaf, 20);
ASSERT_OFFSET(switch_l2vpn_ac_info, vlan_edit, 24);
ASSERT_SIZE(switch_l2vpn_pw_info, 112);
ASSERT_OFFSET(switch_l2vpn_pw_info, pwid, 4);
ASSERT_OFFSET(switch_l2vpn_pw_info, vplsid, 8);
ASSERT_OFFSET(switch_l2vpn_pw_info, cw, 10);
ASSERT_OFFSET(switch_l2vpn_pw_info, intf, 12);
ASSERT_OFFSET(switch_l2vpn_pw_info, intf.tunnel_ip_type, 30);
ASSERT_OFFSET(switch_l2vpn_pw_info, intf.tunnel_ip, 32);
ASSERT_OFFSET(switch_l2vpn_pw_info, in_vpn_label, 72);
ASSERT_OFFSET(switch_l2vpn_pw_info, out_vpn_label, 84);
ASSERT_OFFSET(switch_l2vpn_pw_info, vlan_edit, 96);

using l2Info = switch_l2vpn_l2_info;

/// A VLAN field of a circuit key or a VLAN edit that holds no VLAN.
constexpr uint16_t kNoL2vpnVlan = 65535;
constexpr uint16_t kLastVplsId = 11263;
constexpr int kVplsIdCount = kLastVplsId + 1;
constexpr uint32_t kLastLogicPort = 12288;
constexpr uint32_t kServiceVpws = 0;
constexpr uint32_t kServiceVpls = 1;
constexpr uint32_t kAcPortLogical = 0;
constexpr uint32_t kAcPortTrunk = 1;
constexpr uint32_t kAcPortGport = 2;

struct switch_l2vpn_pw_node;

struct switch_l2vpn_ac_node {
    uint32_t nhid;       ///< the VLAN-edit nexthop toward the circuit
    uint16_t logic_port; ///< VPLS only
    uint16_t fid;        ///< VPLS only
    uint32_t service_type;
    switch_l2vpn_ac_info ac_info; ///< as the add received it
    switch_l2vpn_pw_node* pw;     ///< VPWS: the pseudowire the circuit is joined to
};

struct switch_l2vpn_pw_node {
    uint32_t nhid; ///< the push nexthop, of both paths when protected
    uint16_t w_tunnel_id;
    uint16_t p_tunnel_id; ///< 0 unless protected
    uint8_t aps_en;
    uint16_t aps_bridge_id; ///< 0 unless protected
    uint16_t logic_port;    ///< VPLS only
    uint16_t fid;           ///< VPLS only
    uint32_t service_type;
    switch_l2vpn_pw_info ma_pw_info;
    switch_l2vpn_pw_info protect_pw_info; ///< all zero unless protected
};

/// What a learned logic port stands for, for the FDB reads.
struct switch_lp_port_entry {
    uint32_t port_type; ///< 0 a circuit; a pseudowire's tunnel port type
    uint32_t port;
    uint32_t subport;
};

inline constinit HostList<switch_l2vpn_ac_node> g_switch_ctc_ac_list;
inline constinit HostList<switch_l2vpn_pw_node> g_switch_ctc_pw_list;
inline uint16_t g_switch_vpls_vsi_map[kVplsIdCount]; ///< FID of each VPLS id, 0 for none
inline uint16_t g_switch_vsi_vpls_map[kVplsIdCount]; ///< VPLS id of each VPLS FID
inline switch_lp_port_entry g_switch_lp_port_map[kLastLogicPort + 1];

/// 1 when the two circuits have the same key: port type, port, subport, S-VLAN and C-VLAN.
int switch_compare_ac_info(const switch_l2vpn_ac_info* a, const switch_l2vpn_ac_info* b);
/// 1 when the two pseudowires have the same incoming label.
int switch_compare_pw_info(const switch_l2vpn_pw_info* a, const switch_l2vpn_pw_info* b);

// The finders: 1 and the oldest match through the last argument, or 0 leaving it alone. A protected node answers
// to both of its pseudowires. The node stays valid under the driver lock.
int switch_find_ac_list(uint32_t unit, const switch_l2vpn_ac_info* info, switch_l2vpn_ac_node** node);
int switch_find_pw_list(uint32_t unit, const switch_l2vpn_pw_info* info, switch_l2vpn_pw_node** node);
int switch_find_pw_node_by_nhid(uint32_t unit, uint32_t nhid, switch_l2vpn_pw_node** node);
int switch_find_pw_node_by_pwid(uint32_t unit, uint32_t pwid, switch_l2vpn_pw_node** node);
int switch_find_pw_node_by_label(uint32_t unit, uint32_t label, switch_l2vpn_pw_node** node);
int switch_find_pw_info_by_label(uint32_t unit, uint32_t label, switch_l2vpn_pw_info** info);

/// A node of `service_type` for the circuit, with no ids yet.
void switch_ctc_ac_init(switch_l2vpn_ac_node* node, const switch_l2vpn_ac_info* info, uint32_t service_type);
/// A node of `service_type` for the pseudowire and, when given, its protecting one, with no ids yet.
void switch_ctc_pw_init(switch_l2vpn_pw_node* node, const switch_l2vpn_pw_info* ma_pw_info,
                        const switch_l2vpn_pw_info* protect_pw_info, uint32_t service_type);

/// Lists a node (null when there is no memory), or unlinks and frees one.
switch_l2vpn_ac_node* ac_list_add(const switch_l2vpn_ac_node& node);
void ac_list_remove(switch_l2vpn_ac_node* node);
switch_l2vpn_pw_node* pw_list_add(const switch_l2vpn_pw_node& node);
void pw_list_remove(switch_l2vpn_pw_node* node);

/// 1 and the id of the tunnel FTN of `intf`'s tunnel prefix, whose port type and out port `intf` then receives;
/// 0 when there is none.
int switch_ctc_l2vpn_tunnel_id_get(uint32_t unit, switch_mpls_intf* intf, uint16_t* tunnel_id);

/// The VPLS id owning `fid`, 0 for none (and for VPLS id 0).
void switch_ctc_vpls_id_get(uint16_t fid, uint16_t* vpls_id);
/// The port and subport behind a logic port that an FDB entry was learned on; above 12288 nothing is written.
void switch_ctc_vpls_port_info_get(uint32_t logic_port, switch_vpls_fdb_entry* entry);
