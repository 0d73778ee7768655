// Counters of an IPv4 multicast group in a VLAN as it enters from the uplinks: one counting rule per pair, at
// most 16 at a time. Addresses are in host byte order.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include <oltswitch/stats.h>

#include <cstdint>

constexpr uint32_t kMcastVlanStatMax = 16;

/// How many pairs are counted, 0 to 16.
extern uint32_t g_mcast_vlan_statis_cnt;

/// 1 for 224.0.0.0 to 239.255.255.255, else 0.
int switch_check_mcast_ip(uint32_t ip);

/// 1 when 16 pairs are counted.
int switch_ctc_mcast_vlan_stat_is_full();

/// Counts one pair more, or one less; -1 at 16, or at 0, with the count as it was.
int switch_ctc_mcast_vlan_stat_cnt_inc();
int switch_ctc_mcast_vlan_stat_cnt_dec();

// Each of the four refuses, in this order, a unit outside 0 to 1, an address that is not multicast and a VLAN
// outside 1 to 4095 with -4.

/// Counts the pair. -1 when 16 pairs are counted, the pool's or the installation's code with nothing counted;
/// a pair that is counted already gives 0 with nothing taken.
int switch_ctc_enable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid);

/// The pair's counters. -4 for a null `stat`, -7 when the pair is not counted, -1 when its rule does not count.
int switch_ctc_get_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid, switch_mcast_vlan_stat_t* stat);

/// Zeroes the pair's counters; -7 and -1 as the read.
int switch_ctc_clear_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid);

/// Stops counting the pair and frees its statistics id. -7 when it is not counted; the removal's code with the
/// count unchanged.
int switch_ctc_disable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid);
