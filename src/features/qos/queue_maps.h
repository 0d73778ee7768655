// How frames reach the egress queues: priority and colour to queue, CoS and DSCP to priority, and the per-port
// queue counters. The CoS-colour table remembers the mapping made here, for its listing.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include <layout.h>

#include <cstdint>

constexpr int kCosCount = 8;

/// One row per CoS: the queue of each colour, and a meter that nothing sets yet.
struct switch_cos_color_queue {
    int32_t red_queue;
    int32_t yellow_queue;
    int32_t green_queue;
    int32_t meter_id;
};
ASSERT_SIZE(switch_cos_color_queue, 16);
ASSERT_OFFSET(switch_cos_color_queue, meter_id, 12);

/// Row i starts as {i, i, i, 0}.
extern switch_cos_color_queue g_cos_color_queue_tab[kCosCount];

/// Maps chip priority `priority` in colour `color` (1 red, 2 yellow, 3 green) to `queue`; a failure is reported
/// and the work goes on. A priority below 64 and a multiple of 8 also records queue / 8 in row priority / 8. 0.
int switch_ctc_set_prio_color_map_to_queue(uint32_t priority, uint32_t color, uint32_t queue);

/// `enable` 1 sends green of priorities 0, 8 .. 56 to queue 63 and makes every queue strict; any other value
/// sends green of each such priority p back to queue p. 0.
int switch_ctc_set_pir_cir_test(uint32_t enable);

/// Switches the queue counters of `gport` on or off; a failure is reported: 0.
int switch_ctc_qos_gport_stat_enable(uint32_t gport, uint32_t enable);

/// Maps CoS `cos` (with either CFI) to priority queue x 2, green. -4 for a CoS or queue outside 0 to 7; a chip
/// failure is reported at warning level: 0.
int switch_ctc_set_cos_queue_map(uint32_t unit, uint32_t cos, uint32_t queue);

/// Maps (dscp, ecn) to priority queue x 2, green. -4 for a DSCP above 63, ECN above 3 or queue above 7; a chip
/// failure is reported at warning level: 0.
int switch_ctc_set_dscp_queue_map(uint32_t dscp, uint32_t ecn, uint32_t queue);

/// The queue that (dscp, ecn) maps to: the priority / 2, 0 when the chip cannot say (reported). -4 as the set.
int switch_ctc_get_dscp_queue_map(uint32_t dscp, uint32_t ecn, uint32_t* queue);
