// Commands that limit what reaches the CPU: the per-port storm limits on or off, the CPU's receive rate, and the
// depth and limits of the queue of one CPU reason.
#include "base/bytes.h"
#include "core/classify/cpu_reasons.h"
#include "entry/cli/command.h"
#include "features/qos/port_rate.h"
#include "features/qos/scheduling.h"

#include <oltswitch/commands.h>
#include <oltswitch/security.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kLowestCpuRate = 400;
constexpr uint32_t kHighestCpuRate = 20000;

/// A failure of one shaping step, framed by empty lines.
void print_shaping_failure(Terminal* vty, const char* name, int status)
{
    if (status != SWITCH_E_NONE) {
        print_to(vty, "\r\n");
        print_to(vty, "ERROR : %s failed(%d).\r\n", name, status);
        print_to(vty, "\r\n");
    }
}

} // namespace

COMMAND(cl_set_pkt_limit_enable_cmd, cl_set_pkt_limit_enable_func, "set pkt-limit [enable|disable]",
        "Config system's setting.\nset pkt-limit [enable|disable].\n\r")
{
    constexpr cli::Choice<int32_t> kStates[] = {{"enable", 1}, {"disable", 0}};
    g_set_pkt_limit_enable = words.choice(0, kStates).value_or(g_set_pkt_limit_enable);
    print_to(vty, "set_pkt_limit_enable = %d\r\n", g_set_pkt_limit_enable);
    return cli::kDone;
}

COMMAND(cl_set_qos_cpu_reason_cell_cmd, cl_set_qos_cpu_reason_cell_func,
        "set queue-cell-size cpu-reason <cpu-reason-id> size <1-40000>",
        "Show running system information.\nshow mcast port.\nspecify mcast mac.\nspecify vlan id.\n")
{
    const uint16_t reason = low16(words.number(0));
    const uint16_t size = low16(words.number(1));
    cli::locked([&] { return switch_ctc_qos_set_queue_cell(reason, size); });
    print_to(vty, "cpu_reason_id:%d  size:%d\r\n", reason, size);
    return cli::kDone;
}

COMMAND(cl_set_cpu_rate_limit_cmd, cl_set_cpu_rate_limit_func, "set cpu_rate_limit limit <limit>",
        "config system.\r\nset cpu rate limit.\r\nrate limit, packets per second.\r\n<400-20000>\r\n")
{
    const auto limit = static_cast<uint32_t>(words.decimal(0));
    if (limit < kLowestCpuRate || limit > kHighestCpuRate) {
        print_to(vty, "\r\n");
        print_to(vty, "ERROR : parameter 'limit' should be <400-20000>.\r\n");
        print_to(vty, "\r\n");
        return cli::kDone;
    }
    const Guard lock(g_sdk_lock);
    print_shaping_failure(vty, "switch_ctc_set_cpu_queue_ratelimite",
                          switch_ctc_set_cpu_queue_ratelimite(kRuleCopyReason, limit, limit));
    print_shaping_failure(vty, "switch_ctc_set_cpu_port_ratelimite", switch_ctc_set_cpu_port_ratelimite(limit, limit));
    return cli::kDone;
}

COMMAND(cl_set_qos_cpu_limit_cmd, cl_set_qos_cpu_limit_func, "set cpu limit <cpu-reason-id> [enable|disable]",
        "Show running system information.\nshow mcast port.\nspecify mcast mac.\nspecify vlan id.\n")
{
    const uint16_t reason = low16(words.number(0));
    const uint32_t enable = words.is(1, "enable") ? 1 : 0;
    cli::locked([&] { return switch_ctc_qos_set_cpu_limit_enable(reason, enable); });
    print_to(vty, "set cpu limit:cpu_reason_id:%d  enable:%d\r\n", reason, static_cast<int>(enable));
    return cli::kDone;
}
