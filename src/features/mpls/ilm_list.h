// The installed ILM entries. Changes are serialised by the driver lock; g_switch_ctc_ilm_list_mutex guards the
// walks.
#pragma once

#include "base/host_list.h"
#include "base/lock.h"
#include "base/terminal.h"
#include "features/mpls/records.h"

#include <oltswitch/mpls.h>

struct switch_mpls_ilm_node {
    uint32_t nhid;             ///< the pop or push nexthop; 0 for a pop that looks up again
    uint16_t tunnel_id;        ///< of a push or swap; else 0
    switch_mpls_ilm_info info; ///< as installed, a trunk's out port as its gport
};

inline constinit SdkMutex g_switch_ctc_ilm_list_mutex;
inline constinit HostList<switch_mpls_ilm_node> g_switch_ctc_ilm_list;

/// 1 when both incoming labels are equal; no label counts as a value.
int switch_compare_ilm_info(const switch_mpls_ilm_info* key, const switch_mpls_ilm_info* record, uint32_t unused);

/// The oldest entry of the key's two labels into `*node`, and 1; 0 when there is none.
int switch_find_ilm_list(uint32_t unit, const switch_mpls_ilm_info* key, switch_mpls_ilm_node** node);

/// Lists a node, or unlinks and frees one. The add reports no memory as a status.
int ilm_list_add(const switch_mpls_ilm_node& node);
void ilm_list_remove(switch_mpls_ilm_node* node);

/// Listings for the command line, in creation order. Filters: 1 `nhid`, 2 `tunnel_id`, 3 the tunnel label, 4 the
/// VPN label; any other shows all. Caller holds the driver lock.
int switch_ctc_show_ilm_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint16_t tunnel_id, uint32_t tunnel_label,
                             uint32_t vpn_label, uint32_t filter, int32_t brief);
/// One node; `brief` leaves out the out labels, which a pop has not.
int switch_ctc_show_ilm_node(uint32_t unit, Terminal* vty, const switch_mpls_ilm_node* node, int32_t brief);
