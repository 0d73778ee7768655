// The driver's own CPU reasons: each is paired with a to-CPU nexthop and has its own CPU queue and rate, so that a
// rule that sends frames to the CPU names a row and its frames arrive under that row's reason and limit.
#pragma once

#include <cstdint>

struct switch_fp_rule_t;

struct switch_cpu_queue_reason_t {
    uint32_t reason;
    uint32_t nexthop_id;
    uint32_t rate;
    uint32_t burst;
    const char* name; ///< null in the row that ends the table
};

/// The chip's queues toward the CPU.
constexpr uint32_t kCpuQueueCount = 128;

constexpr uint32_t kCpuReasonRows = 12;
constexpr uint32_t kLastCpuReasonRow = kCpuReasonRows - 1;

constexpr uint32_t CPU_REASON_ROW_TRAP = 8;
constexpr uint32_t CPU_REASON_ROW_ERPS = 9;
constexpr uint32_t CPU_REASON_ROW_UNKNOWN_IPMC = 10;
constexpr uint32_t CPU_REASON_ROW_DEFAULT_ROUTE = 11;

/// The SDK's CPU reason of frames that a rule copies to the CPU without naming a row. Start-up, the CPU rate
/// limit and the MAC-depth test shape its queue.
constexpr uint32_t kRuleCopyReason = 70;

/// Rows 0 to 11, then the end row.
extern const switch_cpu_queue_reason_t switch_cpu_queue_reason[kCpuReasonRows + 1];

/// The start-up step: every row's queue, nexthop and limit, the limits of some of the SDK's own reasons and of
/// the CPU port. The first failure of the queue or nexthop steps is returned and the later steps are skipped.
int switch_ctc_cpu_queue_init();

/// Names CPU reason row `row` in `rule`, so that whatever the rule sends to the CPU arrives under that row's reason
/// and limit. Installation refuses a row past the table.
void fp_rule_set_cpu_queue(switch_fp_rule_t& rule, uint32_t row);

/// Shapes the CPU queue of `reason`; the SDK's result.
int switch_ctc_set_cpu_queue_ratelimite(uint32_t reason, uint32_t rate, uint32_t burst);

/// Shapes the four queues of the CPU port in turn; the first failure stops it and is returned.
int switch_ctc_set_cpu_port_ratelimite(uint32_t rate, uint32_t burst);
