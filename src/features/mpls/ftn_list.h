// The installed FTNs: the tunnel list, whose FTNs own a tunnel each, and the VPN list, whose FTNs ride on one.
// Changes to the lists are serialised by the driver lock; g_switch_ctc_ftn_list_mutex guards the walks and the
// tunnel reference counts.
#pragma once

#include "base/host_list.h"
#include "base/lock.h"
#include "base/terminal.h"
#include "features/mpls/records.h"

#include <oltswitch/mpls.h>

struct switch_mpls_ftn_node {
    uint32_t nhid;             ///< the push nexthop
    uint16_t tunnel_id;        ///< its own tunnel, or the tunnel FTN's for a VPN FTN
    uint16_t tunnel_ref;       ///< in the tunnel list: the VPN FTNs and pseudowires that ride on the tunnel
    switch_mpls_ftn_info info; ///< as installed, a trunk's out port as its gport
};

inline constinit SdkMutex g_switch_ctc_ftn_list_mutex;
inline constinit HostList<switch_mpls_ftn_node> g_switch_ctc_ftn_tunnel_list;
inline constinit HostList<switch_mpls_ftn_node> g_switch_ctc_ftn_vpn_list;

/// 1 when `record` has the key of `key`: the tunnel prefix, and unless `tunnel_only` the VPN prefix and VRF. An
/// IPv6 address is compared in all 16 bytes, any other in the first 4; masks are not applied.
int switch_compare_ftn_info(const switch_mpls_ftn_info* key, const switch_mpls_ftn_info* record, uint32_t tunnel_only);

/// With `is_vpn` 0: the tunnel FTN of the key's tunnel prefix into `*node`, and 1. Otherwise the tunnel FTN's id
/// into `*tunnel_id` when there is one, and the VPN FTN of the whole key into `*node`, and 1. 0 when the node is
/// not found; an output is written only when found. The node stays valid under the driver lock.
int switch_find_ftn_list(uint32_t unit, const switch_mpls_ftn_info* key, switch_mpls_ftn_node** node, int32_t is_vpn,
                         uint16_t* tunnel_id);

/// The `op` of switch_tunnel_ref_mod.
constexpr uint32_t kRaise = 1;
constexpr uint32_t kLower = 0;

/// Raises (`op` kRaise) or lowers the reference count of the tunnel FTN that owns `tunnel_id`; none, no change.
void switch_tunnel_ref_mod(uint32_t unit, uint16_t tunnel_id, uint32_t op);

/// Lists a node that has been appended, or unlinks and frees one. The add reports no memory as a status.
int ftn_list_add(const switch_mpls_ftn_node& node, bool is_vpn);
void ftn_list_remove(switch_mpls_ftn_node* node, bool is_vpn);

/// Listings for the command line, in creation order, tunnel FTNs first. Filters: 1 `nhid`, 2 `tunnel_id`, 3 an
/// IPv4 prefix of the 4 bytes at `ip`, 4 an IPv6 prefix of the 16 bytes at `ip`; any other shows all. Caller holds
/// the driver lock.
int switch_ctc_show_ftn_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint16_t tunnel_id, const uint8_t* ip,
                             uint32_t filter, uint32_t brief);
/// One node; `brief` leaves out the labels.
int switch_ctc_show_ftn_node(uint32_t unit, Terminal* vty, const switch_mpls_ftn_node* node, uint32_t brief);
