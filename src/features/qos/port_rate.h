// Rate limits of a logical port: egress shaping, the ingress port policer and the host's two-rate port policer,
// set on every chip gport of the port; and the limited and unlimited profiles of one CPU reason.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Shapes every gport of `port` to `rate` and `burst`, or switches shaping off when both are 0. A port above 41,
/// of the other main card or without gports is left alone; -4 for port 0. A gport that fails is reported at
/// warning level and the next is tried: 0.
int switch_ctc_set_port_egress_rate(uint32_t unit, uint32_t port, uint32_t rate, uint32_t burst);

/// As the egress rate, with a colour-blind RFC 2697 port policer of cir = pir = `rate`, cbs = pbs = `burst`.
int switch_ctc_set_port_ingress_rate(uint32_t unit, uint32_t port, uint32_t rate, uint32_t burst);

/// Sets the port policer of every gport of `port`, switched off when `cir` and `cbs` are both 0. The ports are
/// taken as by the egress rate; the first failure is reported and returned, earlier gports keeping the policer.
int switch_ctc_set_port_policer(uint32_t unit, uint32_t port, uint32_t cir, uint32_t cbs, uint32_t pir, uint32_t pbs,
                                uint32_t mode, uint32_t color_aware, uint32_t drop_color);

/// `enable` 1 puts CPU reason `reason` and the CPU port under their limits, 0 lifts them; any other value does
/// nothing. Only the low 16 bits of each count; the steps' results are not tested: 0.
int switch_ctc_qos_set_cpu_limit_enable(uint32_t reason, uint32_t enable);
