/*
 * Keeps the QoS settings and counters that the SDK calls write and read. A setter builds a key
 * from its record, in some cases after range checks, and stores under it, so that a later call
 * with the same key replaces the earlier value. Settings and counters lie in separate tables that
 * share key types: a queue key finds both a drop scheme and queue counters, a policer key both a
 * policer and its counters. A domain map record is split by its direction, one side into the key
 * and the other into the value.
 */
#include "chip/qos.h"

#include "chip/gate.h"

#include <cstring>

namespace {

// The kLast constants are the highest values allowed, while kQueuesPerPort is a count: queue ids
// run from 0 to 7, and 8 is refused.
constexpr uint8_t kLastPriority = 63;
constexpr uint8_t kLastDscp = 63;
constexpr uint8_t kLastEcn = 3;
constexpr uint8_t kLastCos = 7;
constexpr uint8_t kQueuesPerPort = 8;

// The direction decides which side of the record is looked up: priority and colour for these two
// types, the header fields for the ingress types.
bool is_egress_map(const ctc_qos_domain_map_t& map)
{
    return map.type == CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_COS || map.type == CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_DSCP;
}

// Builds the key from the lookup side alone, so that a set and a get meet at the same entry. A
// type that is neither egress nor CoS is taken for DSCP, so the record must have passed
// domain_map_is_valid first. DSCP 46 with ECN 1 in domain 2 gives {2,
// CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR, 46, 1}.
chip::DomainMapKey domain_map_key(const ctc_qos_domain_map_t& map)
{
    if (is_egress_map(map)) {
        return {map.domain_id, map.type, map.priority, map.color};
    }
    if (map.type == CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR) {
        return {map.domain_id, map.type, map.hdr_pri.dot1p.cos, map.hdr_pri.dot1p.dei};
    }
    return {map.domain_id, map.type, map.hdr_pri.tos.dscp, map.hdr_pri.tos.ecn};
}

// Checks the type and the lookup side only. The result side is left out because
// ctc_qos_get_domain_map fills it in; ctc_qos_set_domain_map checks it separately.
bool domain_map_is_valid(const ctc_qos_domain_map_t& map)
{
    switch (map.type) {
    case CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR:
        return map.hdr_pri.dot1p.cos <= kLastCos && map.hdr_pri.dot1p.dei <= 1;
    case CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR:
        return map.hdr_pri.tos.dscp <= kLastDscp && map.hdr_pri.tos.ecn <= kLastEcn;
    case CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_COS:
    case CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_DSCP:
        return map.priority <= kLastPriority && map.color <= CTC_QOS_COLOR_GREEN;
    default:
        return false;
    }
}

/// What a queue belongs to: the CPU reason of an exception queue, else the gport.
uint32_t queue_target(const ctc_qos_queue_id_t& queue)
{
    return queue.queue_type == CTC_QUEUE_TYPE_EXCP_CPU ? queue.cpu_reason : queue.gport;
}

// The queue type is part of the key, so an exception queue's CPU reason does not meet a gport of
// the same number.
chip::QueueKey queue_key(const ctc_qos_queue_id_t& queue)
{
    return {queue.queue_type, queue_target(queue), queue.queue_id};
}

// Packs both values into the single number that QueueCfgKey has room for. The colour takes the low
// 8 bits, so no two pairs share a key: priority 5 with colour 2 gives 5 * 256 + 2 = 1282.
constexpr uint32_t pri_map_key(uint8_t priority, uint8_t color)
{
    return static_cast<uint32_t>(priority) << 8 | color;
}

} // namespace

int ctc_qos_set_policer(ctc_qos_policer_t* policer)
{
    return chip::call([&]() -> int {
        const chip::PolicerKey key{policer->type, policer->dir, policer->id};
        // Disabling a flow policer takes it out of the table, after which a query of its
        // statistics gives CTC_E_ENTRY_NOT_EXIST. A policer of another type is stored even with
        // enable at 0.
        if (policer->type == CTC_QOS_POLICER_TYPE_FLOW && policer->enable == 0) {
            return chip::policers.remove(key);
        }
        return chip::policers.set(key, *policer);
    });
}

namespace {

/// The shape as the chip keeps it: the fields of the member that its type names and zeros elsewhere, so that bytes
/// the caller never set (the padding of a member, the rest of the union) do not count.
ctc_qos_shape_t kept_shape(const ctc_qos_shape_t& given)
{
    ctc_qos_shape_t kept;
    // Digest hashes plain records as raw bytes, so equal settings must have equal bytes. A field
    // added to either member has to be copied below too, or it reads back as 0.
    std::memset(&kept, 0, sizeof kept);
    kept.type = given.type;
    if (given.type == CTC_QOS_SHAPE_PORT) {
        const auto& from = given.shape.port_shape;
        auto& to = kept.shape.port_shape;
        to.gport = from.gport;
        to.enable = from.enable;
        to.pps_index = from.pps_index;
        to.pir = from.pir;
        to.pbs = from.pbs;
    } else {
        // Only queue shapes get here, because ctc_qos_set_shape refuses other types before it
        // calls this.
        const auto& from = given.shape.queue_shape;
        auto& to = kept.shape.queue_shape;
        to.queue.queue_type = from.queue.queue_type;
        to.queue.queue_id = from.queue.queue_id;
        to.queue.cpu_reason = from.queue.cpu_reason;
        to.queue.gport = from.queue.gport;
        to.enable = from.enable;
        to.pir = from.pir;
        to.pbs = from.pbs;
        to.cir = from.cir;
        to.cbs = from.cbs;
    }
    return kept;
}

} // namespace

int ctc_qos_set_shape(ctc_qos_shape_t* shape)
{
    return chip::call([&]() -> int {
        if (shape->type == CTC_QOS_SHAPE_PORT) {
            const auto& port = shape->shape.port_shape;
            return chip::shapes.set({shape->type, port.gport, port.pps_index}, kept_shape(*shape));
        }
        if (shape->type == CTC_QOS_SHAPE_QUEUE) {
            const ctc_qos_queue_id_t& queue = shape->shape.queue_shape.queue;
            return chip::shapes.set({shape->type, queue_target(queue), queue.queue_id}, kept_shape(*shape));
        }
        return CTC_E_INVALID_PARAM;
    });
}

int ctc_qos_set_queue(ctc_qos_queue_cfg_t* que_cfg)
{
    return chip::call([&]() -> int {
        // The type selects which union member to read and what identifies the record: a CPU
        // reason, a packed priority and colour, or a gport. It also leads the key, so equal
        // numbers under different types stay separate entries.
        switch (que_cfg->type) {
        case CTC_QOS_QUEUE_CFG_QUEUE_REASON_DEST:
            return chip::queue_configs.set({que_cfg->type, que_cfg->value.reason_dest.cpu_reason}, *que_cfg);
        case CTC_QOS_QUEUE_CFG_QUEUE_REASON_MAP:
            return chip::queue_configs.set({que_cfg->type, que_cfg->value.reason_map.cpu_reason}, *que_cfg);
        case CTC_QOS_QUEUE_CFG_PRI_MAP: {
            const auto& map = que_cfg->value.pri_map;
            return chip::queue_configs.set({que_cfg->type, pri_map_key(map.priority, map.color)}, *que_cfg);
        }
        case CTC_QOS_QUEUE_CFG_QUEUE_STATS_EN:
            return chip::queue_configs.set({que_cfg->type, que_cfg->value.stats.queue.gport}, *que_cfg);
        default:
            return CTC_E_INVALID_PARAM;
        }
    });
}

int ctc_qos_set_global_config(ctc_qos_glb_cfg_t* glb_cfg)
{
    return chip::call([&] { return chip::qos_globals.set(glb_cfg->cfg_type, glb_cfg->value); });
}

int ctc_qos_set_sched(ctc_qos_sched_t* sched)
{
    return chip::call([&]() -> int {
        const auto& queue = sched->sched.queue;
        if (sched->type != CTC_QOS_SCHED_QUEUE || queue.queue_id >= kQueuesPerPort ||
            sched->sched.cfg_type > CTC_QOS_SCHED_CFG_EXCEED_CLASS) {
            return CTC_E_INVALID_PARAM;
        }
        // With cfg_type in the key, a queue keeps one record for each kind of scheduling setting,
        // and setting one kind leaves the others as they were.
        return chip::schedules.set({queue.gport, queue.queue_id, sched->sched.cfg_type}, *sched);
    });
}

int ctc_qos_set_domain_map(ctc_qos_domain_map_t* domain_map)
{
    return chip::call([&]() -> int {
        // The priority and colour tests matter for ingress maps, where they are the result; for
        // egress maps they repeat the lookup check, and the result is tested below.
        if (!domain_map_is_valid(*domain_map) || domain_map->priority > kLastPriority ||
            domain_map->color > CTC_QOS_COLOR_GREEN) {
            return CTC_E_INVALID_PARAM;
        }
        if (is_egress_map(*domain_map)) {
            const auto& header = domain_map->hdr_pri.tos;
            // Both egress types pass their result through tos, but with different limits: a first
            // value of 8 is refused for a CoS map and accepted for a DSCP map.
            const uint8_t last = domain_map->type == CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_COS ? kLastCos : kLastDscp;
            if (header.dscp > last || header.ecn > kLastEcn) {
                return CTC_E_INVALID_PARAM;
            }
            return chip::domain_maps.set(domain_map_key(*domain_map), {header.dscp, header.ecn});
        }
        return chip::domain_maps.set(domain_map_key(*domain_map), {domain_map->priority, domain_map->color});
    });
}

int ctc_qos_get_domain_map(ctc_qos_domain_map_t* domain_map)
{
    return chip::call([&]() -> int {
        if (!domain_map_is_valid(*domain_map)) {
            return CTC_E_INVALID_PARAM;
        }
        // Fills in only the result side, the reverse of the split made on setting: the first value
        // is the CoS or DSCP of an egress map, or the priority of an ingress one.
        return chip::domain_maps.with(domain_map_key(*domain_map), [&](const std::pair<uint8_t, uint8_t>& entry) {
            if (is_egress_map(*domain_map)) {
                domain_map->hdr_pri.tos = {entry.first, entry.second};
                return CTC_E_NONE;
            }
            domain_map->priority = entry.first;
            domain_map->color = entry.second;
            return CTC_E_NONE;
        });
    });
}

int ctc_qos_set_drop_scheme(ctc_qos_drop_t* drop)
{
    return chip::call([&] { return chip::drop_schemes.set(queue_key(drop->queue), *drop); });
}

int ctc_qos_query_queue_stats(ctc_qos_queue_stats_t* queue_stats)
{
    return chip::call([&] {
        queue_stats->stats = chip::queue_counters.value_or(queue_key(queue_stats->queue));
        return CTC_E_NONE;
    });
}

int ctc_qos_clear_queue_stats(ctc_qos_queue_stats_t* queue_stats)
{
    return chip::call([&] {
        // The result of the removal is dropped, so clearing a queue that has no counters succeeds
        // as well.
        chip::queue_counters.remove(queue_key(queue_stats->queue));
        return CTC_E_NONE;
    });
}

int ctc_qos_query_policer_stats(ctc_qos_policer_stats_t* policer_stats)
{
    return chip::call([&]() -> int {
        const chip::PolicerKey key{policer_stats->type, policer_stats->dir, policer_stats->id};
        // The policers table decides whether the policer exists, not the counters: one that is
        // configured but has counted nothing is still answered with success.
        if (!chip::policers.contains(key)) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        policer_stats->stats = chip::policer_counters.value_or(key);
        return CTC_E_NONE;
    });
}

int ctc_qos_clear_policer_stats(ctc_qos_policer_stats_t* policer_stats)
{
    return chip::call([&] {
        chip::policer_counters.remove({policer_stats->type, policer_stats->dir, policer_stats->id});
        return CTC_E_NONE;
    });
}
