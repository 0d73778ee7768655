/*
 * Steers frames to egress queues in two stages: an ingress map turns a CoS or a (DSCP, ECN) pair
 * into a chip priority coloured green, and a queue map turns priority and colour into a queue. The
 * setters fill an SDK struct and call the chip; a chip failure is reported but not returned, so a
 * non-zero result comes from an argument check. The priority-to-queue setter also keeps
 * g_cos_color_queue_tab in step for the queue listings, while the CoS and DSCP setters leave that
 * table alone.
 */
#include "features/qos/queue_maps.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"
#include "features/qos/scheduling.h"

#include <ctc/qos.h>
#include <oltswitch/status.h>

switch_cos_color_queue g_cos_color_queue_tab[kCosCount] = {
    {0, 0, 0, 0}, {1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}, {4, 4, 4, 0}, {5, 5, 5, 0}, {6, 6, 6, 0}, {7, 7, 7, 0},
};

namespace {

constexpr uint32_t kPrioritiesPerCos = 8;
constexpr uint32_t kPriorityRoom = kCosCount * kPrioritiesPerCos; ///< priorities 0 to 63
constexpr uint32_t kPriorityPerQueue = 2;                         ///< a queue's own priority is queue x 2
// Recorded as 63 / 8 = 7, so test mode shows 7 as the green queue of every CoS.
constexpr uint32_t kTestQueue = 63;
constexpr uint32_t kLastCos = kCosCount - 1;
constexpr uint32_t kLastQueue = kQueuesPerPort - 1;
constexpr uint32_t kLastDscp = 63;
constexpr uint32_t kLastEcn = 3;
constexpr uint8_t kDomain = 0;
constexpr uint8_t kCfiValues = 2;

/// Records what the chip was told, in the row of a priority that stands for a whole CoS.
void note_cos_queue(uint32_t priority, uint32_t color, uint32_t queue)
{
    // Keeps the row index within 0 to 7: priority 56 gives row 7, and 64 is turned away before it
    // could index past the table. A priority such as 57 still reaches the chip and only goes
    // unrecorded.
    if (priority >= kPriorityRoom || priority % kPrioritiesPerCos != 0) {
        return;
    }
    switch_cos_color_queue& row = g_cos_color_queue_tab[priority / kPrioritiesPerCos];
    const auto cos_queue = static_cast<int32_t>(queue / kPrioritiesPerCos);
    switch (color) {
    case CTC_QOS_COLOR_RED:
        row.red_queue = cos_queue;
        break;
    case CTC_QOS_COLOR_YELLOW:
        row.yellow_queue = cos_queue;
        break;
    case CTC_QOS_COLOR_GREEN:
        row.green_queue = cos_queue;
        break;
    default:
        break;
    }
}

// Fills in the key alone. The setter adds priority and colour to it and the getter has the SDK
// fill them in, so both address the same entry.
ctc_qos_domain_map_t dscp_map(uint32_t dscp, uint32_t ecn)
{
    ctc_qos_domain_map_t map{};
    map.domain_id = kDomain;
    map.type = CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR;
    map.hdr_pri.tos.dscp = low8(dscp);
    map.hdr_pri.tos.ecn = low8(ecn);
    return map;
}

int check_dscp_and_ecn(uint32_t dscp, uint32_t ecn, Site site = Site::here())
{
    TRY(check_max("dscp", dscp, kLastDscp, site));
    return check_max("ecn", ecn, kLastEcn, site);
}

} // namespace

int switch_ctc_set_prio_color_map_to_queue(uint32_t priority, uint32_t color, uint32_t queue)
{
    ctc_qos_queue_cfg_t que_cfg{};
    que_cfg.type = CTC_QOS_QUEUE_CFG_PRI_MAP;
    que_cfg.value.pri_map = {
        .priority = low8(priority), .color = low8(color), .queue_select = low8(queue), .drop_precedence = 0};
    // The record below is made whether or not the chip accepts the mapping.
    SDK_NOTE(error, ctc_qos_set_queue(&que_cfg));
    note_cos_queue(priority, color, queue);
    return SWITCH_E_NONE;
}

int switch_ctc_set_pir_cir_test(uint32_t enable)
{
    for (uint32_t priority = 0; priority < kPriorityRoom; priority += kPrioritiesPerCos) {
        switch_ctc_set_prio_color_map_to_queue(priority, CTC_QOS_COLOR_GREEN, enable == 1 ? kTestQueue : priority);
    }
    if (enable == 1) {
        // Eight zero weights mean eight strict queues. Ending the test restores the green mapping
        // alone and leaves the scheduling as it is.
        const uint32_t strict[kQueuesPerPort] = {};
        switch_ctc_set_cosq_sched_for_all_ports(0, 0, strict);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_qos_gport_stat_enable(uint32_t gport, uint32_t enable)
{
    ctc_qos_queue_cfg_t que_cfg{};
    que_cfg.type = CTC_QOS_QUEUE_CFG_QUEUE_STATS_EN;
    que_cfg.value.stats.queue.queue_type = CTC_QUEUE_TYPE_NETWORK_EGRESS;
    que_cfg.value.stats.queue.gport = gport;
    que_cfg.value.stats.stats_en = low8(enable);
    SDK_NOTE(error, ctc_qos_set_queue(&que_cfg));
    return SWITCH_E_NONE;
}

int switch_ctc_set_cos_queue_map(uint32_t /*unit*/, uint32_t cos, uint32_t queue)
{
    CHECK_MAX(cos, kLastCos);
    CHECK_MAX(queue, kLastQueue);
    // The CFI bit is part of the key, so one CoS takes two entries; with a single one, frames with
    // the other CFI would keep their earlier mapping.
    for (uint8_t cfi = 0; cfi < kCfiValues; ++cfi) {
        ctc_qos_domain_map_t domain_map_cos_to_pri{};
        domain_map_cos_to_pri.domain_id = kDomain;
        domain_map_cos_to_pri.type = CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR;
        // Queue 5 gives priority 10. The largest queue, 7, gives 14, so the cut to 8 bits loses
        // nothing.
        domain_map_cos_to_pri.priority = low8(queue * kPriorityPerQueue);
        domain_map_cos_to_pri.color = CTC_QOS_COLOR_GREEN;
        domain_map_cos_to_pri.hdr_pri.dot1p = {.cos = low8(cos), .dei = cfi};
        SDK_NOTE(warning, ctc_qos_set_domain_map(&domain_map_cos_to_pri));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_dscp_queue_map(uint32_t dscp, uint32_t ecn, uint32_t queue)
{
    TRY(check_dscp_and_ecn(dscp, ecn));
    CHECK_MAX(queue, kLastQueue);
    ctc_qos_domain_map_t domain_map_dscp_to_pri = dscp_map(dscp, ecn);
    domain_map_dscp_to_pri.priority = low8(queue * kPriorityPerQueue);
    domain_map_dscp_to_pri.color = CTC_QOS_COLOR_GREEN;
    SDK_NOTE(warning, ctc_qos_set_domain_map(&domain_map_dscp_to_pri));
    return SWITCH_E_NONE;
}

int switch_ctc_get_dscp_queue_map(uint32_t dscp, uint32_t ecn, uint32_t* queue)
{
    TRY(check_dscp_and_ecn(dscp, ecn));
    CHECK_NOT_NULL(queue);
    ctc_qos_domain_map_t domain_map_dscp_to_pri = dscp_map(dscp, ecn);
    // After a failed read the priority is forced to 0, so the caller gets queue 0. Otherwise the
    // division drops the odd bit: priorities 10 and 11 both answer queue 5.
    if (SDK_NOTE(warning, ctc_qos_get_domain_map(&domain_map_dscp_to_pri)) < 0) {
        domain_map_dscp_to_pri.priority = 0;
    }
    *queue = domain_map_dscp_to_pri.priority / kPriorityPerQueue;
    return SWITCH_E_NONE;
}
