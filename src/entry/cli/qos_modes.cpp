// Commands that set queue scheduling, what a port trusts for priority, and the fields that the trunk and ECMP
// hashes pick a member by.
#include "entry/cli/command.h"

#include <oltswitch/commands.h>
#include <oltswitch/l3.h>
#include <oltswitch/qos.h>
#include <oltswitch/trunk.h>

#include <array>

namespace {

constexpr int kQueueCount = 8;

/// The vOLT whose queues the scheduling command sets, and the trunk whose hash selection is chip-wide.
constexpr uint32_t kFirstVolt = 0;
constexpr uint32_t kAnyTrunk = 0;

} // namespace

COMMAND(cl_switch_qos_mode_set_cmd, cl_switch_qos_mode_set_func,
        "qos mode [sp | wrr]{weights <q0> <q1> <q2> <q3> <q4> <q5> <q6> <q7>}*1",
        "qos command.\nqos mode command.\nqos mode is sp.\nqos mode is wrr.\nqos queue weights.\n"
        "please input q0 weight value.\nplease input q1 weight value.\nplease input q2 weight value.\n"
        "please input q3 weight value.\nplease input q4 weight value.\nplease input q5 weight value.\n"
        "please input q6 weight value.\nplease input q7 weight value.\n")
{
    constexpr int kFirstWeight = 1;
    std::array<uint32_t, kQueueCount> weights{}; // all 0: strict priority
    if (words.is(0, "wrr") && words.count() > 1) {
        for (int queue = 0; queue < kQueueCount; ++queue) {
            weights[queue] = words.number(kFirstWeight + queue);
        }
    }
    return cli::report_failure(vty, "hw_driver_set_cosq_sched",
                               hw_driver_set_cosq_sched(cli::kUnit, kFirstVolt, weights.data()));
}

COMMAND(cl_switch_qos_trust_set_cmd, cl_switch_qos_trust_set_func,
        "qos port <portno> trust [port|outer|cos|dscp|ip|stag-cos|ctag-cos]",
        "qos command.\nqos mode command.\nqos mode is sp.\nqos mode is wrr.\nqos queue weights.\n"
        "please input q0 weight value.\nplease input q1 weight value.\nplease input q2 weight value.\n"
        "please input q3 weight value.\nplease input q4 weight value.\nplease input q5 weight value.\n"
        "please input q6 weight value.\nplease input q7 weight value.\n")
{
    constexpr cli::Choice<uint32_t> kTrusts[] = {{"port", SWITCH_QOS_TRUST_PORT},
                                                 {"outer", SWITCH_QOS_TRUST_OUTER},
                                                 {"cos", SWITCH_QOS_TRUST_COS},
                                                 {"dscp", SWITCH_QOS_TRUST_DSCP},
                                                 {"ip", SWITCH_QOS_TRUST_IP},
                                                 {"stag-cos", SWITCH_QOS_TRUST_STAG_COS},
                                                 {"ctag-cos", SWITCH_QOS_TRUST_CTAG_COS}};
    const uint32_t trust = words.choice(1, kTrusts).value_or(SWITCH_QOS_TRUST_PORT);
    return cli::report_failure(vty, "hw_driver_qos_trust_set",
                               hw_driver_qos_trust_set(cli::kUnit, words.number(0), trust));
}

COMMAND(cl_set_lag_psc_cmd, cl_set_lag_psc_func, "lag psc <0-7>",
        "lag configuration.\nset lag psc configuration.\n"
        "please input psc mode <1:srcmac 2:dstmac 3:srcdstmac 4:srcip 5:dstip 6:srcdstip 7:mpls label> .\n")
{
    hw_driver_set_trunk_psc(cli::kUnit, kAnyTrunk, words.number(0));
    return cli::end_line(vty);
}

COMMAND(cl_set_ecmp_hash_ctl_cmd, cl_set_ecmp_hash_ctl_func, "ecmp hash-ctl <0-7>",
        "ecmp configuration.\nset ecmp hash control configuration.\n"
        "please input hash-ctl mode <1:srcmac 2:dstmac 3:srcdstmac 4:srcip 5:dstip 6:srcdstip 7:mpls label> "
        ".\n")
{
    hw_driver_set_ecmp_hash_ctl(cli::kUnit, words.number(0));
    return cli::end_line(vty);
}
