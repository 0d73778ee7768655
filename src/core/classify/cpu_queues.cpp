#include "base/bytes.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/rule.h"
#include "core/model/port_conversion.h"

#include <ctc/nexthop.h>
#include <ctc/qos.h>
#include <oltswitch/status.h>

namespace {

constexpr uint8_t kDestinationLocalCpu = 0;
constexpr uint32_t kReasonGroupBase = 12;
constexpr uint32_t kRowsPerReasonGroup = 8;
constexpr uint32_t kQueueInGroupMask = 7;
constexpr uint16_t kGlobalCpuReasonQueueMode = 12;
constexpr uint32_t kEnabled = 1;
constexpr uint32_t kUnlimitedCommit = 0;
constexpr uint32_t kUnlimitedCommitBurst = 0xFFFFFFFF;
constexpr uint8_t kCpuPortQueues = 4;
constexpr uint32_t kCpuPortRate = 2000;

/// Limits of the SDK's own reasons: {reason, rate, burst}.
struct SdkReasonLimit {
    uint32_t reason;
    uint32_t rate;
    uint32_t burst;
};

constexpr SdkReasonLimit kSdkReasonLimits[] = {
    {129, 300, 256}, {70, 300, 256}, {1, 150, 128}, {3, 150, 128}, {4, 150, 128},
};

/// Calls `step` for every row of the table; a step reports its failure in the name of the operation at `site`.
template <typename Step>
int for_each_row(Step step, Site site = Site::here())
{
    for (uint32_t row = 0; switch_cpu_queue_reason[row].name != nullptr; ++row) {
        TRY(step(row, switch_cpu_queue_reason[row], site));
    }
    return SWITCH_E_NONE;
}

int send_to_local_cpu(uint32_t /*row*/, const switch_cpu_queue_reason_t& entry, Site site)
{
    ctc_qos_queue_cfg_t queue_cfg{.type = CTC_QOS_QUEUE_CFG_QUEUE_REASON_DEST, .value = {}};
    queue_cfg.value.reason_dest = {
        .cpu_reason = low16(entry.reason), .dest_type = kDestinationLocalCpu, .dest_port = kCpuGportBase};
    TRY(fatal_if_failed(ctc_qos_set_queue(&queue_cfg), "ctc_qos_set_queue(&queue_cfg)", site));
    return SWITCH_E_NONE;
}

int add_to_cpu_nexthop(uint32_t /*row*/, const switch_cpu_queue_reason_t& entry, Site site)
{
    ctc_misc_nh_param_t ctc_nh_entry{.type = CTC_MISC_NH_TYPE_TO_CPU, .reserved = {}, .misc_param = {}};
    ctc_nh_entry.misc_param.cpu_reason = {.cpu_reason_id = low16(entry.reason), .lport_en = 1};
    TRY(fatal_if_failed(ctc_nh_add_misc(entry.nexthop_id, &ctc_nh_entry),
                        "ctc_nh_add_misc(switch_cpu_queue_reason[i].nexthop_id, &ctc_nh_entry)", site));
    return SWITCH_E_NONE;
}

int map_to_queue(uint32_t row, const switch_cpu_queue_reason_t& entry, Site site)
{
    ctc_qos_queue_cfg_t queue_cfg{.type = CTC_QOS_QUEUE_CFG_QUEUE_REASON_MAP, .value = {}};
    queue_cfg.value.reason_map = {.cpu_reason = low16(entry.reason),
                                  .queue_id = low8(entry.reason & kQueueInGroupMask),
                                  .reason_group = low8(row / kRowsPerReasonGroup + kReasonGroupBase)};
    TRY(fatal_if_failed(ctc_qos_set_queue(&queue_cfg), "ctc_qos_set_queue(&queue_cfg)", site));
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_cpu_queue_init()
{
    TRY(for_each_row(send_to_local_cpu));
    TRY(for_each_row(add_to_cpu_nexthop));
    TRY(for_each_row(map_to_queue));

    ctc_qos_glb_cfg_t glb_cfg{.cfg_type = kGlobalCpuReasonQueueMode, .value = 1};
    ctc_qos_set_global_config(&glb_cfg);
    for_each_row([](uint32_t /*row*/, const switch_cpu_queue_reason_t& entry, Site /*site*/) {
        switch_ctc_set_cpu_queue_ratelimite(entry.reason, entry.rate, entry.burst);
        return SWITCH_E_NONE;
    });
    for (const SdkReasonLimit& limit : kSdkReasonLimits) {
        switch_ctc_set_cpu_queue_ratelimite(limit.reason, limit.rate, limit.burst);
    }
    switch_ctc_set_cpu_port_ratelimite(kCpuPortRate, kCpuPortRate);
    return SWITCH_E_NONE;
}

void fp_rule_set_cpu_queue(switch_fp_rule_t& rule, uint32_t row)
{
    rule.action.flags |= FP_ACTION_COSQCPUNEW;
    rule.action.cpu_cosq = row;
}

int switch_ctc_set_cpu_queue_ratelimite(uint32_t reason, uint32_t rate, uint32_t burst)
{
    ctc_qos_shape_t shape{.type = CTC_QOS_SHAPE_QUEUE, .shape = {}};
    shape.shape.queue_shape = {
        .queue = {.queue_type = CTC_QUEUE_TYPE_EXCP_CPU, .queue_id = 0, .cpu_reason = low16(reason), .gport = 0},
        .enable = kEnabled,
        .pir = rate,
        .pbs = burst,
        .cir = kUnlimitedCommit,
        .cbs = kUnlimitedCommitBurst};
    return ctc_qos_set_shape(&shape);
}

int switch_ctc_set_cpu_port_ratelimite(uint32_t rate, uint32_t burst)
{
    const Gport cpu_gport = own_cpu_gport();
    for (uint8_t index = 0; index < kCpuPortQueues; ++index) {
        ctc_qos_shape_t qos_shape{.type = CTC_QOS_SHAPE_PORT, .shape = {}};
        qos_shape.shape.port_shape = {
            .gport = cpu_gport, .enable = kEnabled, .pps_index = index, .pir = rate, .pbs = burst};
        SDK_TRY(ctc_qos_set_shape(&qos_shape));
    }
    return SWITCH_E_NONE;
}
