// The ECMP route list: prefixes, each with the number of nexthops counted for it. It keeps no chip state.
#pragma once

#include "base/host_list.h"
#include "base/lock.h"

#include <cstdint>

constexpr uint32_t SWITCH_ECMP_MAX_NEXTHOPS = 16;

struct switch_ecmp_route_node {
    uint32_t ip_type; ///< 1 IPv4, 2 IPv6
    uint8_t ip[16];   ///< an IPv4 prefix in the first 4 bytes, the rest zero
    uint8_t mask[16];
    uint32_t nh_cnt; ///< at most SWITCH_ECMP_MAX_NEXTHOPS
};

/// Guards g_switch_ctc_ecmp_list; never held together with g_nh_ipuc_mutex.
inline constinit SdkMutex g_ecmp_mutex;

inline constinit HostList<switch_ecmp_route_node> g_switch_ctc_ecmp_list;

/// 0 when the two prefixes are the same (equal masks, equal masked addresses), 1 when not; SWITCH_E_PARAM for a
/// null argument. Over 4 and 16 bytes.
int switch_ipv4_cmp(const uint8_t* ip1, const uint8_t* mask1, const uint8_t* ip2, const uint8_t* mask2);
int switch_ipv6_cmp(const uint8_t* ip1, const uint8_t* mask1, const uint8_t* ip2, const uint8_t* mask2);

// The list operations take g_ecmp_mutex. A record matches when its type is `ip_type` (1 or 2) and its prefix the
// same as the given one.

/// 0 with the first match in `*node_out`, SWITCH_E_NOT_FOUND, or SWITCH_E_PARAM from the comparison.
int switch_route_list_find(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask, switch_ecmp_route_node** node_out);

/// Counts one nexthop more for the prefix, listing it when new; at the limit it warns and changes nothing.
/// 0 or SWITCH_E_MEMORY.
int switch_route_list_add(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask);

/// Counts one nexthop less, and drops the prefix at none. 0, also for a prefix that is not listed.
int switch_route_list_del_nexthop(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask);

/// Drops the prefix. 0, also for a prefix that is not listed.
int switch_route_list_del(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask);
