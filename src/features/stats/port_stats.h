// The MAC counters of logical ports and of single chip ports, and the SDK's statistics-id calls passed on.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include <ctc/stats.h>
#include <layout.h>
#include <oltswitch/stats.h>

#include <cstdint>

ASSERT_SIZE(switch_port_stat_t, 304);
ASSERT_OFFSET(switch_port_stat_t, InDiscards, 176);
ASSERT_OFFSET(switch_port_stat_t, CRCErrors, 256);
ASSERT_OFFSET(switch_port_stat_t, InMulticastBytes, 288);
ASSERT_SIZE(switch_stat_counter_t, 16);
ASSERT_OFFSET(switch_stat_counter_t, packets, 8);
ASSERT_SIZE(switch_mcast_vlan_stat_t, 16);
ASSERT_OFFSET(switch_mcast_vlan_stat_t, bytes, 8);

/// Clears `portStat` and adds into it the counters of every gport of `log_port`. A port above 41 or of the other
/// main card gives 0 and leaves the record as it was; -4 for port 0 or a null record, -18 when the port does not
/// translate. A gport that cannot be read adds nothing: 0.
int switch_ctc_get_port_stat(uint32_t unit, uint32_t log_port, switch_port_stat_t* portStat);

/// Adds the counters of `gport` into `portStat`. -4 for a null record, -1 for a gport of no logical port, the
/// SDK's code when a direction cannot be read (then nothing is added).
int switch_ctc_add_port_stat(uint32_t unit, uint32_t gport, switch_port_stat_t* portStat);

/// Clears both directions of every gport of `log_port`; ports are taken as by the read. A failing clear is
/// reported at warning level and the walk goes on: 0.
int switch_ctc_clear_port_stat(uint32_t unit, uint32_t log_port);

/// Writes the counters of `gport` into a record that the caller cleared: each counted one is set, but
/// InMulticastBytes, which is increased. The SDK's code when a direction cannot be read.
int switch_phy_port_stat_get(uint32_t gport, switch_port_stat_t* stat);

/// Clears the receive, then the transmit counters of `gport`; the first failure stops it.
int switch_phy_port_stat_clear(uint32_t gport);

/// The SDK's statistics-id calls, passed on; their results are not tested: 0.
int switch_ctc_stats_create_statsid(ctc_stats_statsid_t* statsid);
int switch_ctc_stats_destroy_statsid(uint32_t stats_id);
int switch_ctc_stats_get_stats(uint32_t stats_id, ctc_stats_basic_t* stats);
int switch_ctc_stats_clear_stats(uint32_t stats_id);
