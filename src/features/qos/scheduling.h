// How the eight egress queues of every chip port are scheduled, the CPU queues' depth, and the chip-wide
// inter-packet-gap settings. QoS is chip-wide: scheduling serves vOLT 0 alone.
//
// No lock of their own: callers hold the driver lock or run at start-up.
#pragma once

#include <cstdint>

constexpr int kQueuesPerPort = 8;

/// Schedules the queues of every gport of this card's logical ports from eight weights, one per queue: 0 makes
/// the queue strict priority, any other the queue's weight in the weighted class. -15 for a vOLT other than 0,
/// -4 for null weights, the port list's failure; a failing chip call is reported and the work goes on: 0.
int switch_ctc_set_cosq_sched(uint32_t volt_id, uint32_t unit, const uint32_t* weights);

/// As above on every chip port of the card, bound or not, with the weights in both the confirm and the exceed
/// class. The vOLT is not tested and the chip's results are not: 0.
int switch_ctc_set_cosq_sched_for_all_ports(uint32_t volt_id, uint32_t unit, const uint32_t* weights);

/// The number of CPU queues: 128.
int switch_ctc_get_cpu_cosq(uint32_t unit);

/// Makes shapers and policers count the inter-packet gap (`value` 1) or not (0). The first failure stops it.
int switch_ctc_qos_set_global_config_ipg(uint32_t unit, uint32_t value);

/// Sets the depth, in cells, of the CPU queue of `reason`; only the low 16 bits of each count. The SDK's failure.
int switch_ctc_qos_set_queue_cell(uint32_t reason, uint32_t cells);
