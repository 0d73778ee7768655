#include "features/packet/mac_depth.h"

#include "base/check.h"
#include "base/ethertype.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/rule.h"
#include "core/classify/rule_install.h"
#include "core/model/numbering.h"
#include "features/packet/frame_view.h"
#include "features/security/isolation.h"

constinit std::atomic<int32_t> mac_depth{2300000};
constinit std::atomic<uint32_t> g_switch_test_mac_depth_en{0};
constinit std::atomic<uint32_t> g_switch_test_mac_depth_count{0};
constinit std::atomic<uint32_t> g_mac_cheating_first_port{0};
constinit std::atomic<uint32_t> g_mac_cheating_second_port{0};
constinit std::atomic<uint32_t> g_mac_cheating_watch_port{0};
uint32_t g_mac_cheating_first_gport = 0;
uint32_t g_mac_cheating_second_gport = 0;
uint32_t g_mac_cheating_watch_gport = 0;

namespace {

/// The shaping of the copied frames' CPU reason during the test and after it.
constexpr uint32_t kTestRate = 10000;
constexpr uint32_t kReasonRate = 300;
constexpr uint32_t kReasonBurst = 256;
constexpr uint32_t kCpuPortRate = 2000;
/// The host packet kind for which the second port is kept apart from the watch port.
constexpr uint32_t kSeparatedPacketType = 2;
constexpr uint32_t kOn = 1;
constexpr uint32_t kOff = 0;

void separate(uint32_t second, uint32_t watch, uint32_t enable)
{
    switch_ctc_set_p2p_separate_by_pkt_type(0, static_cast<int32_t>(second), static_cast<int32_t>(watch),
                                            kSeparatedPacketType, enable);
}

fp_rule copy_to_cpu_rule(uint32_t port)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.stage = FP_STAGE_INGRESS;
    rule.entry_list.flag = PORT_RANDOM;
    rule.qulify.port_bitmap[port] = 1;
    rule.qulify.in_port = port;
    rule.qulify.bitmap |= FP_QUALIFY_ETHERTYPE;
    rule.qulify.ethertype = kEthertypeIpv4;
    rule.action.flags |= FP_ACTION_COPYTOCPU;
    return rule;
}

void clear_ports()
{
    g_mac_cheating_first_port = 0;
    g_mac_cheating_second_port = 0;
    g_mac_cheating_watch_port = 0;
    g_mac_cheating_first_gport = 0;
    g_mac_cheating_second_gport = 0;
    g_mac_cheating_watch_gport = 0;
}

} // namespace

int switch_test_add_mac_depth_acl_2ndport_to_cpu(uint32_t port)
{
    REPORT(param, "port=%d\r\n", static_cast<int>(port));
    CHECK_MAX(port, kLastLogPort); // the rule's port bitmap ends there
    fp_rule rule = copy_to_cpu_rule(port);
    SDK_TRY_AS("switch_ctc_create_fp_rule(0, &fp_rule)", switch_ctc_create_fp_rule(0, &rule));
    return SWITCH_E_NONE;
}

int switch_test_delete_mac_depth_acl_2ndport_to_cpu(uint32_t port)
{
    REPORT(param, "port=%d\r\n", static_cast<int>(port));
    CHECK_MAX(port, kLastLogPort);
    const fp_rule rule = copy_to_cpu_rule(port);
    SDK_TRY_AS("switch_ctc_delete_fp_rule(0, &fp_rule)", switch_ctc_delete_fp_rule(0, &rule));
    return SWITCH_E_NONE;
}

int switch_test_mac_depth_init(uint32_t first_port, uint32_t second_port, uint32_t watch_port)
{
    if (g_switch_test_mac_depth_en == 1) {
        switch_test_mac_depth_disable();
    }
    g_switch_test_mac_depth_count = 0;
    g_mac_cheating_first_port = first_port;
    g_mac_cheating_second_port = second_port;
    g_mac_cheating_watch_port = watch_port;
    if (switch_test_add_mac_depth_acl_2ndport_to_cpu(second_port) < 0) {
        REPORT(error, "switch_test_add_mac_depth_acl_2ndport_to_cpu error!\n\r");
        clear_ports();
        return SWITCH_E_INTERNAL;
    }
    separate(second_port, watch_port, kOn);
    switch_ctc_set_cpu_queue_ratelimite(kRuleCopyReason, kTestRate, kTestRate);
    switch_ctc_set_cpu_port_ratelimite(kTestRate, kTestRate);
    g_switch_test_mac_depth_en = 1;
    return SWITCH_E_NONE;
}

int switch_test_mac_depth_disable()
{
    g_switch_test_mac_depth_en = 0;
    g_switch_test_mac_depth_count = 0;
    const uint32_t second = g_mac_cheating_second_port;
    const uint32_t watch = g_mac_cheating_watch_port;
    if (second != 0) {
        switch_test_delete_mac_depth_acl_2ndport_to_cpu(second);
    }
    if (second != 0 && watch != 0) {
        separate(second, watch, kOff);
    }
    switch_ctc_set_cpu_queue_ratelimite(kRuleCopyReason, kReasonRate, kReasonBurst);
    switch_ctc_set_cpu_port_ratelimite(kCpuPortRate, kCpuPortRate);
    clear_ports();
    return SWITCH_E_NONE;
}

bool mac_depth_swallows(int32_t log_port, bool* limit_reached)
{
    if (g_switch_test_mac_depth_en.load(std::memory_order_relaxed) != 1 ||
        static_cast<uint32_t>(log_port) != g_mac_cheating_second_port.load(std::memory_order_relaxed)) {
        return false;
    }
    const uint32_t count = g_switch_test_mac_depth_count.fetch_add(1, std::memory_order_relaxed) + 1;
    *limit_reached = static_cast<int64_t>(count) >= mac_depth.load(std::memory_order_relaxed);
    return true;
}
