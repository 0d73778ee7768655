// The shared GRE nexthops: one chip IP-tunnel nexthop for each parameter set, with its users. They share
// g_nh_ipuc_mutex with the IP nexthops.
#pragma once

#include "base/types.h"
#include "features/l3/shared_nexthops.h"

#include <tuple>

constexpr int32_t SWITCH_GRE_NO_KEY = -1;

struct switch_nh_gre_node {
    Mac mac;         ///< next-hop MAC
    Gport gport;     ///< out port; a trunk is 0x1F00 + its id
    VlanId vid;      ///< out VLAN
    VlanId ivid;     ///< part of the key, not programmed
    uint32_t sip;    ///< outer source, host order
    uint32_t dip;    ///< outer destination, host order
    int32_t gre_key; ///< SWITCH_GRE_NO_KEY for none
    NexthopId nhid;
    int32_t ref_cnt;

    auto key() const { return std::tuple(mac, gport, vid, ivid, sip, dip, gre_key); }
};

inline SharedNexthops<switch_nh_gre_node> g_switch_ctc_nh_gre_list;

/// The record's id when every key field equals `key`'s, else 0.
uint32_t switch_compare_nh_gre(const switch_nh_gre_node& key, const switch_nh_gre_node& record);

/// As switch_get_nh_ipuc, over the GRE nexthops. Caller holds g_nh_ipuc_mutex.
int switch_get_nh_gre(const switch_nh_gre_node& key, switch_nh_gre_node** node_out, uint32_t nhid);

/// 0, or the id of the first record with `key`'s key, stored in `*node_out`. Takes g_nh_ipuc_mutex.
int switch_find_nh_gre(const switch_nh_gre_node& key, switch_nh_gre_node** node_out);

/// 0 with the record of `nhid`, or SWITCH_E_NOT_FOUND. Caller holds g_nh_ipuc_mutex.
int switch_find_nh_gre_by_nhid(uint32_t nhid, switch_nh_gre_node** node_out);

/// Prints every record when `vid` is negative, else those of that VLAN, on the console. Takes g_nh_ipuc_mutex.
void switch_ctc_show_gre_nh_profile(int vid);
