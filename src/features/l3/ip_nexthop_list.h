// The shared IP nexthops: one chip nexthop for each out port, VLAN, inner VLAN and next-hop MAC, with its users.
#pragma once

#include "base/lock.h"
#include "base/types.h"
#include "features/l3/shared_nexthops.h"

#include <ctc/nexthop.h>

#include <tuple>

struct switch_nh_ipuc_node {
    Mac mac;          ///< next-hop MAC, written as the destination
    Gport gport;      ///< out port; a trunk is 0x1F00 + its id
    VlanId vid;       ///< out VLAN
    VlanId ivid;      ///< inner VLAN added below `vid`; 0 for none
    NexthopId nhid;   ///< never 0
    uint32_t is_ipuc; ///< 1: an IP unicast nexthop (`ivid` 0); 0: a misc nexthop that writes both tags
    int32_t ref_cnt;  ///< users; 1 when made

    auto key() const { return std::tuple(mac, gport, vid, ivid); }
};

/// Guards the IP and the GRE nexthop lists alike. No other lock of the driver is taken while it is held.
inline constinit SdkMutex g_nh_ipuc_mutex;

inline SharedNexthops<switch_nh_ipuc_node> g_switch_ctc_nh_ipuc_list;

/// The record's id when its key equals `key`'s, else 0.
uint32_t switch_compare_nh_ipuc(const switch_nh_ipuc_node& key, const switch_nh_ipuc_node& record);

/// 0 when no record has `key`'s key; its first record's id (stored in `*node_out`) when `nhid` is 0 or that id;
/// else SWITCH_NH_EXISTS_ELSEWHERE. Caller holds g_nh_ipuc_mutex.
int switch_get_nh_ipuc(const switch_nh_ipuc_node& key, switch_nh_ipuc_node** node_out, uint32_t nhid);

/// 0, or the id of the first record with `key`'s key, stored in `*node_out`. Takes g_nh_ipuc_mutex.
int switch_find_nh_ipuc(const switch_nh_ipuc_node& key, switch_nh_ipuc_node** node_out);

/// As switch_find_nh_ipuc for the MAC, out port and VLAN of an SDK IP unicast nexthop, without inner VLAN.
int switch_ctc_find_nh_ipuc(const ctc_ip_nh_param_t* ip_nh_param);

/// 0 with the record of `key.nhid` in `*node_out`, or SWITCH_E_NOT_FOUND. Caller holds g_nh_ipuc_mutex.
int switch_find_nh_ipuc_by_nhid(const switch_nh_ipuc_node& key, switch_nh_ipuc_node** node_out);

/// One user more (`dec` 0) or less of nexthop `nhid`; nothing when there is none. Caller holds g_nh_ipuc_mutex.
void switch_nhid_ref_mod(uint32_t nhid, int dec);

/// Print every record, or those of VLAN `vid`, on the console. Take g_nh_ipuc_mutex.
void switch_ctc_show_nh_profile();
void switch_ctc_show_nh_profile_by_vlan(VlanId vid);
