// The stand-in's QoS state: policers, shapers, queue settings and global settings, the last value of each.
#pragma once

#include "chip/table.h"

#include <ctc/qos.h>

#include <tuple>
#include <utility>

namespace chip {

using PolicerKey = std::pair<uint8_t, uint32_t>;          ///< policer type, gport or policer id
using ShapeKey = std::tuple<uint8_t, uint32_t, uint32_t>; ///< shape type, gport or cpu reason, index or queue
using QueueCfgKey = std::pair<uint8_t, uint32_t>;         ///< configuration type, cpu reason

inline auto& policers = table<PolicerKey, ctc_qos_policer_t>("policers");
inline auto& shapes = table<ShapeKey, ctc_qos_shape_t>("shapes");
inline auto& queue_configs = table<QueueCfgKey, ctc_qos_queue_cfg_t>("queue configurations");
inline auto& qos_globals = table<uint16_t, uint32_t>("QoS global settings");

} // namespace chip
