// The chip SDK's QoS: policers, shapers, queues and their global settings.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_qos_policer_type : uint8_t {
    CTC_QOS_POLICER_TYPE_PORT = 0,
    CTC_QOS_POLICER_TYPE_FLOW = 1,
};

enum ctc_qos_policer_mode : uint8_t {
    CTC_QOS_POLICER_MODE_STBM = 0,
    CTC_QOS_POLICER_MODE_RFC2697 = 1,
    CTC_QOS_POLICER_MODE_RFC2698 = 2,
};

enum ctc_qos_color : uint8_t {
    CTC_QOS_COLOR_NONE = 0,
    CTC_QOS_COLOR_RED = 1,
    CTC_QOS_COLOR_YELLOW = 2,
    CTC_QOS_COLOR_GREEN = 3,
};

struct ctc_qos_policer_param_t {
    uint8_t policer_mode; ///< ctc_qos_policer_mode
    uint8_t is_color_aware;
    uint8_t drop_color; ///< ctc_qos_color
    uint8_t reserved;
    uint32_t cir;
    uint32_t cbs;
    uint32_t pir;
    uint32_t pbs;
};

struct ctc_qos_policer_t {
    uint8_t type; ///< ctc_qos_policer_type
    uint8_t dir;
    uint8_t enable;
    uint8_t reserved;
    uint32_t id; ///< the gport of a port policer, the policer id of a flow policer
    ctc_qos_policer_param_t policer;
};
ASSERT_SIZE(ctc_qos_policer_t, 28);

enum ctc_qos_shape_type : uint8_t {
    CTC_QOS_SHAPE_PORT = 0,
    CTC_QOS_SHAPE_QUEUE = 1,
};

enum ctc_queue_type : uint8_t {
    CTC_QUEUE_TYPE_NETWORK_EGRESS = 1,
    CTC_QUEUE_TYPE_EXCP_CPU = 6,
};

struct ctc_qos_queue_id_t {
    uint8_t queue_type; ///< ctc_queue_type
    uint8_t queue_id;
    uint16_t cpu_reason;
    uint32_t gport;
};
ASSERT_SIZE(ctc_qos_queue_id_t, 8);

struct ctc_qos_shape_t {
    uint8_t type; ///< ctc_qos_shape_type
    union {
        struct {
            uint32_t gport;
            uint8_t enable;
            uint8_t pps_index;
            uint32_t pir;
            uint32_t pbs;
        } port_shape;
        struct {
            ctc_qos_queue_id_t queue;
            uint8_t enable;
            uint32_t pir;
            uint32_t pbs;
            uint32_t cir;
            uint32_t cbs;
        } queue_shape;
    } shape;
};
ASSERT_OFFSET(ctc_qos_shape_t, shape, 4);
ASSERT_SIZE(ctc_qos_shape_t, 32);

enum ctc_qos_queue_cfg_type : uint8_t {
    CTC_QOS_QUEUE_CFG_PRI_MAP = 1,
    CTC_QOS_QUEUE_CFG_QUEUE_REASON_MAP = 3,
    CTC_QOS_QUEUE_CFG_QUEUE_REASON_DEST = 4,
    CTC_QOS_QUEUE_CFG_QUEUE_STATS_EN = 8,
};

struct ctc_qos_queue_cfg_t {
    uint8_t type; ///< ctc_qos_queue_cfg_type
    union {
        struct {
            uint16_t cpu_reason;
            uint8_t dest_type;
            uint32_t dest_port;
        } reason_dest;
        struct {
            uint16_t cpu_reason;
            uint8_t queue_id;
            uint8_t reason_group;
        } reason_map;
    } value;
};
ASSERT_OFFSET(ctc_qos_queue_cfg_t, value, 4);
ASSERT_SIZE(ctc_qos_queue_cfg_t, 12);

struct ctc_qos_glb_cfg_t {
    uint16_t cfg_type;
    uint32_t value;
};
ASSERT_OFFSET(ctc_qos_glb_cfg_t, value, 4);
ASSERT_SIZE(ctc_qos_glb_cfg_t, 8);

extern "C" {
/// Disabling a flow policer that was never set is refused.
int ctc_qos_set_policer(ctc_qos_policer_t* policer);
int ctc_qos_set_shape(ctc_qos_shape_t* shape);
int ctc_qos_set_queue(ctc_qos_queue_cfg_t* que_cfg);
int ctc_qos_set_global_config(ctc_qos_glb_cfg_t* glb_cfg);
}
