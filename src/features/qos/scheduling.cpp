/*
 * Programs egress scheduling, CPU queue depth and inter-packet-gap accounting through the SDK.
 * Scheduling takes one weight per queue: 0 puts the queue in the class of its own number, any
 * other value puts it in class 0 with that weight. One path serves the gports of the logical ports
 * and reports each failed call; the other walks the chip port table, sets the confirm side as well
 * and ignores results. In both, each class or weight is a separate SDK call whose cfg_type names
 * the field that counts.
 */
#include "features/qos/scheduling.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/model/port_conversion.h"
#include "core/model/port_gports.h"

#include <ctc/qos.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kServedVolt = 0;
// A strict queue 0 lands in this class too, since its own class is 0.
constexpr uint8_t kWeightedClass = 0;
constexpr size_t kFirstFrontPort = 8; ///< g_switch_gport_id below this are not front ports

// Addresses the queue and names the setting, but leaves the value at 0: the caller must fill the
// field that cfg_type selects.
ctc_qos_sched_t queue_sched(Gport gport, int queue, ctc_qos_sched_cfg_type cfg_type)
{
    ctc_qos_sched_t sched{};
    sched.type = CTC_QOS_SCHED_QUEUE;
    sched.sched.cfg_type = cfg_type;
    sched.sched.queue.queue_type = CTC_QUEUE_TYPE_NETWORK_EGRESS;
    sched.sched.queue.queue_id = static_cast<uint8_t>(queue);
    sched.sched.queue.gport = gport;
    return sched;
}

/// Sets one class or weight of a queue; a failure is reported at `site` under `name`, which says what was set.
int set_sched(ctc_qos_sched_t sched, const char* name, Site site)
{
    const int status = ctc_qos_set_sched(&sched);
    if (status < 0) {
        REPORT_AT(site, Report::error, "%s ctc_qos_set_sched error!  rv=%d \r\n", name, status);
    }
    return status;
}

// Anything but the confirm class type is written to exceed_class, so pass only the two class
// types.
int set_class(Gport gport, int queue, ctc_qos_sched_cfg_type cfg_type, uint8_t sched_class, const char* name, Site site)
{
    ctc_qos_sched_t sched = queue_sched(gport, queue, cfg_type);
    if (cfg_type == CTC_QOS_SCHED_CFG_CONFIRM_CLASS) {
        sched.sched.confirm_class = sched_class;
    } else {
        sched.sched.exceed_class = sched_class;
    }
    return set_sched(sched, name, site);
}

// The weight has to fit in 16 bits: 65537 would reach the chip as 1.
int set_weight(Gport gport, int queue, ctc_qos_sched_cfg_type cfg_type, uint32_t weight, const char* name, Site site)
{
    ctc_qos_sched_t sched = queue_sched(gport, queue, cfg_type);
    if (cfg_type == CTC_QOS_SCHED_CFG_CONFIRM_WEIGHT) {
        sched.sched.confirm_weight = low16(weight);
    } else {
        sched.sched.exceed_weight = low16(weight);
    }
    return set_sched(sched, name, site);
}

/// A strict queue keeps its own class; a weighted one joins the weighted class with its weight. Failures are
/// reported at `site`.
void schedule_queue(Gport gport, int queue, uint32_t weight, Site site)
{
    const auto own_class = static_cast<uint8_t>(queue);
    // Queue 5 with weight 0 gets class 5 on both sides; with weight 20 it gets exceed class 0 and
    // exceed weight 20, and its confirm class stays as it was.
    if (weight == 0) {
        set_class(gport, queue, CTC_QOS_SCHED_CFG_CONFIRM_CLASS, own_class, "CFG_CONFIRM_CLASS", site);
        set_class(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_CLASS, own_class, "CFG_EXCEED_CLASS", site);
        return;
    }
    set_class(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_CLASS, kWeightedClass, "CFG_EXCEED_CLASS", site);
    set_weight(gport, queue, CTC_QOS_SCHED_CFG_EXCEED_WEIGHT, weight, "CFG_EXCEED_WEIGHT", site);
}

/// As schedule_queue, with a weighted queue weighted in both classes; nothing is reported.
void schedule_queue_in_both_classes(Gport gport, int queue, uint32_t weight)
{
    // One struct serves all the calls, so cfg_type must be changed before each next one; a stale
    // type would repeat the previous setting instead of applying the new field.
    ctc_qos_sched_t sched = queue_sched(gport, queue, CTC_QOS_SCHED_CFG_CONFIRM_CLASS);
    if (weight == 0) {
        sched.sched.confirm_class = static_cast<uint8_t>(queue);
        ctc_qos_set_sched(&sched);
        sched.sched.cfg_type = CTC_QOS_SCHED_CFG_EXCEED_CLASS;
        sched.sched.exceed_class = static_cast<uint8_t>(queue);
        ctc_qos_set_sched(&sched);
        return;
    }
    sched.sched.confirm_class = kWeightedClass;
    ctc_qos_set_sched(&sched);
    sched.sched.cfg_type = CTC_QOS_SCHED_CFG_CONFIRM_WEIGHT;
    sched.sched.confirm_weight = low16(weight);
    ctc_qos_set_sched(&sched);
    sched.sched.cfg_type = CTC_QOS_SCHED_CFG_EXCEED_CLASS;
    sched.sched.exceed_class = kWeightedClass;
    ctc_qos_set_sched(&sched);
    sched.sched.cfg_type = CTC_QOS_SCHED_CFG_EXCEED_WEIGHT;
    sched.sched.exceed_weight = low16(weight);
    ctc_qos_set_sched(&sched);
}

constexpr uint16_t kCpuQueueDepthMode = 0;

} // namespace

int switch_ctc_set_cosq_sched(uint32_t volt_id, uint32_t /*unit*/, const uint32_t* weights)
{
    if (volt_id != kServedVolt) {
        return SWITCH_E_CONFIG;
    }
    // Only the pointer can be tested: it must lead to eight values, as weights[0] to weights[7]
    // are read for every gport.
    CHECK_NOT_NULL(weights);
    uint32_t gports[kCardGportRoom] = {};
    uint32_t count = 0;
    TRY(switch_phy_gport_get_all(gports, &count));
    // Taken once here so that failures deep in the helpers are reported in this function's name.
    const Site site = HERE;
    for (uint32_t i = 0; i < count; ++i) {
        for (int queue = 0; queue < kQueuesPerPort; ++queue) {
            schedule_queue(gports[i], queue, weights[queue], site);
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_cosq_sched_for_all_ports(uint32_t /*volt_id*/, uint32_t /*unit*/, const uint32_t* weights)
{
    CHECK_NOT_NULL(weights);
    // The index is a position in the chip port table. A table of eight entries or fewer leaves
    // nothing to schedule.
    for (size_t i = kFirstFrontPort; i < g_switch_gport_id.size(); ++i) {
        const Gport gport = own_chip_gport(i);
        for (int queue = 0; queue < kQueuesPerPort; ++queue) {
            schedule_queue_in_both_classes(gport, queue, weights[queue]);
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_get_cpu_cosq(uint32_t /*unit*/)
{
    return static_cast<int>(kCpuQueueCount);
}

int switch_ctc_qos_set_global_config_ipg(uint32_t /*unit*/, uint32_t value)
{
    // Shapers come first. If the policer call then fails, the shapers already have the new value
    // and the policers keep the old one.
    for (const ctc_qos_glb_cfg_type type : {CTC_QOS_GLB_CFG_SHAPE_IPG_EN, CTC_QOS_GLB_CFG_POLICER_IPG_EN}) {
        ctc_qos_glb_cfg_t glb_cfg{.cfg_type = type, .value = value};
        SDK_TRY(ctc_qos_set_global_config(&glb_cfg));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_qos_set_queue_cell(uint32_t reason, uint32_t cells)
{
    ctc_qos_drop_t drop_param{};
    drop_param.queue.queue_type = CTC_QUEUE_TYPE_EXCP_CPU;
    drop_param.queue.cpu_reason = low16(reason);
    drop_param.drop.mode = kCpuQueueDepthMode;
    // Each threshold gets the same value, so the queue has one depth whichever entry applies.
    for (uint16_t& threshold : drop_param.drop.max_th) {
        threshold = low16(cells);
    }
    SDK_TRY(ctc_qos_set_drop_scheme(&drop_param));
    return SWITCH_E_NONE;
}
