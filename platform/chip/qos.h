// The stand-in's QoS state: policers, shapers, queue settings, scheduling, maps, drop schemes and global settings,
// the last value of each; and queue and policer counters that tests set.
#pragma once

#include "chip/table.h"

#include <ctc/qos.h>

#include <tuple>
#include <utility>

namespace chip {

using PolicerKey = std::tuple<uint8_t, uint8_t, uint32_t>; ///< policer type, direction, gport or policer id
using ShapeKey = std::tuple<uint8_t, uint32_t, uint32_t>;  ///< shape type, gport or cpu reason, index or queue
using QueueCfgKey = std::pair<uint8_t, uint32_t>;          ///< configuration type, cpu reason

inline auto& policers = table<PolicerKey, ctc_qos_policer_t>("policers");
inline auto& shapes = table<ShapeKey, ctc_qos_shape_t>("shapes");
inline auto& queue_configs = table<QueueCfgKey, ctc_qos_queue_cfg_t>("queue configurations");
inline auto& qos_globals = table<uint16_t, uint32_t>("QoS global settings");

/// Gport, queue id, configuration type: the last scheduling record of each.
using SchedKey = std::tuple<uint32_t, uint8_t, uint8_t>;
inline auto& schedules = table<SchedKey, ctc_qos_sched_t>("queue schedules");

/// Domain, map type, CoS or DSCP, CFI or ECN: the priority and colour. The egress maps turn it round: domain, map
/// type, priority, colour: the CoS and CFI or the DSCP and ECN.
using DomainMapKey = std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>;
inline auto& domain_maps = table<DomainMapKey, std::pair<uint8_t, uint8_t>>("QoS domain maps");

/// Queue type, cpu reason or gport, queue id.
using QueueKey = std::tuple<uint8_t, uint32_t, uint8_t>;
inline auto& drop_schemes = table<QueueKey, ctc_qos_drop_t>("drop schemes");

using QueueCounters = decltype(ctc_qos_queue_stats_t::stats);
using PolicerCounters = decltype(ctc_qos_policer_stats_t::stats);

/// Counters of the queues and policers that have counted anything: tests set them, a clear drops them.
inline auto& queue_counters = table<QueueKey, QueueCounters>("queue counters");
inline auto& policer_counters = table<PolicerKey, PolicerCounters>("policer counters");

} // namespace chip
