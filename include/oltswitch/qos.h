/* QoS: port rate limits and policers, queue scheduling, how priorities reach queues, and port trust and
 * rewriting. QoS is chip-wide. Rates are in kbit/s, bursts in bytes, as the chip counts them. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* The number of CPU queues: 128, a success. */
int hw_driver_get_cpu_cosq(uint32_t unit);

/* Schedules the eight egress queues of every chip port of this card from `weights` (eight words, one per
 * queue): 0 makes a queue strict priority, any other value its weight. SWITCH_E_CONFIG for a vOLT other than 0,
 * SWITCH_E_PARAM for null weights. */
int hw_driver_set_cosq_sched(uint32_t unit, uint32_t volt_id, const uint32_t* weights);

/* Shapes every chip port of logical port `port` to `rate` and `burst`; both 0 switch shaping off. A port above
 * 41 or of the other main card is left alone; SWITCH_E_PARAM for port 0. */
int hw_driver_set_port_egress_rate(uint32_t unit, uint32_t port, uint32_t rate, uint32_t burst);

/* As the egress rate, with an ingress port policer of committed and peak rate `rate`, bursts `burst`. */
int hw_driver_set_port_ingress_rate(uint32_t unit, uint32_t port, uint32_t rate, uint32_t burst);

/* The port policer modes and drop colours. */
enum switch_policer_mode {
    SWITCH_POLICER_MODE_RFC2697 = 1,
    SWITCH_POLICER_MODE_RFC2698 = 2,
    SWITCH_POLICER_MODE_RFC4115 = 3,
    SWITCH_POLICER_MODE_MEF = 4,
};

enum switch_drop_color {
    SWITCH_DROP_COLOR_RED = 1,
    SWITCH_DROP_COLOR_YELLOW = 2,
};

/* Sets a two-rate policer on every chip port of logical port `port`, or switches it off when `cir` and `cbs`
 * are both 0. Ports as the egress rate; the chip's first failure is returned, earlier chip ports keeping the
 * new policer. Only the low 8 bits of `color_aware` count. */
int hw_driver_set_port_policer(uint32_t unit, uint32_t port, uint32_t cir, uint32_t cbs, uint32_t pir, uint32_t pbs,
                               uint32_t mode, uint32_t color_aware, uint32_t drop_color);

/* What a port trusts for the priority of a frame. */
enum switch_qos_trust {
    SWITCH_QOS_TRUST_PORT = 0,
    SWITCH_QOS_TRUST_OUTER = 1,
    SWITCH_QOS_TRUST_COS = 2,
    SWITCH_QOS_TRUST_DSCP = 3,
    SWITCH_QOS_TRUST_IP = 4,
    SWITCH_QOS_TRUST_STAG_COS = 5,
    SWITCH_QOS_TRUST_CTAG_COS = 6,
};

/* Sets what logical port `port` (1 to 41) trusts, a switch_qos_trust, on each gport through which vOLT 0 reaches
 * it; the chip refusing a gport is only printed. A port of the other main card is left alone. */
int hw_driver_qos_trust_set(uint32_t unit, uint32_t port, uint32_t trust_type);

/* Switches rewriting of field `type` (0, 1 or 2) on or off on every chip port of `port`; only the low 8 bits of
 * `enable` count. A port above 41 or of the other main card is left alone; SWITCH_E_PARAM for port 0 or another
 * type. */
int hw_driver_qos_replace_type_set(uint32_t unit, uint32_t port, uint32_t type, uint32_t enable);

/* Maps CoS `cos` (0 to 7) to queue `queue` (0 to 7). */
int hw_driver_set_cos_queue_map(uint32_t unit, uint32_t cos, uint32_t queue);

/* Makes logical port `log_port` (1 to 41) trust DSCP (`enable_flag` 1) or its CoS (0). A port of the other main
 * card is left alone. Reports at warning level. */
int hw_driver_port_dscp_map_enable_set(uint32_t log_port, uint32_t enable_flag);

/* Writes 1 into `*enable_flag` when the port trusts DSCP, else 0; a port of the other main card or without chip
 * ports leaves it untouched. Reports at warning level. */
int hw_driver_port_dscp_map_enable_get(uint32_t log_port, uint32_t* enable_flag);

/* Loads the chip-wide map from DSCP (the index, 0 to 63) to internal priority (0 to 7) from 64 words. Every
 * entry is written; a priority above 7 gives SWITCH_E_PARAM. Reports at warning level. */
int hw_driver_port_dscp_map_set(const uint32_t* inter_pri);

/* Reads the map back into 64 words. Reports at warning level. */
int hw_driver_port_dscp_map_get(uint32_t* inter_pri);

OLTSWITCH_END_DECLS
