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
    CTC_QOS_POLICER_MODE_RFC4115 = 3,
    CTC_QOS_POLICER_MODE_MEF_BWP = 4,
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
    CTC_QOS_QUEUE_CFG_PRI_MAP = 1, ///< a priority and colour go to a queue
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
        struct {
            uint8_t priority;
            uint8_t color; ///< ctc_qos_color
            uint8_t queue_select;
            uint8_t drop_precedence;
        } pri_map;
        struct {
            ctc_qos_queue_id_t queue;
            uint8_t stats_en;
        } stats;
    } value;
};
ASSERT_OFFSET(ctc_qos_queue_cfg_t, value, 4);
ASSERT_SIZE(ctc_qos_queue_cfg_t, 16);

enum ctc_qos_glb_cfg_type : uint16_t {
    CTC_QOS_GLB_CFG_SHAPE_IPG_EN = 2,   ///< shapers count the inter-packet gap
    CTC_QOS_GLB_CFG_POLICER_IPG_EN = 9, ///< policers count the inter-packet gap
};

struct ctc_qos_glb_cfg_t {
    uint16_t cfg_type;
    uint32_t value;
};
ASSERT_OFFSET(ctc_qos_glb_cfg_t, value, 4);
ASSERT_SIZE(ctc_qos_glb_cfg_t, 8);

enum ctc_qos_sched_type : uint8_t {
    CTC_QOS_SCHED_QUEUE = 0,
};

/// What one scheduling call sets of a queue.
enum ctc_qos_sched_cfg_type : uint8_t {
    CTC_QOS_SCHED_CFG_CONFIRM_WEIGHT = 0,
    CTC_QOS_SCHED_CFG_EXCEED_WEIGHT = 1,
    CTC_QOS_SCHED_CFG_CONFIRM_CLASS = 2,
    CTC_QOS_SCHED_CFG_EXCEED_CLASS = 3,
};

struct ctc_qos_sched_t {
    uint8_t type; ///< ctc_qos_sched_type
    struct {
        uint8_t cfg_type; ///< ctc_qos_sched_cfg_type
        ctc_qos_queue_id_t queue;
        uint16_t confirm_weight;
        uint16_t exceed_weight;
        uint8_t confirm_class;
        uint8_t exceed_class;
    } sched;
};
ASSERT_OFFSET(ctc_qos_sched_t, sched, 4);
ASSERT_SIZE(ctc_qos_sched_t, 24);

enum ctc_qos_domain_map_type : uint8_t {
    CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR = 0,
    CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR = 1,
    CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_COS = 4,  ///< what CoS leaves with a priority and colour
    CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_DSCP = 5, ///< what DSCP leaves with a priority and colour
};

struct ctc_qos_domain_map_t {
    uint8_t domain_id;
    uint8_t type; ///< ctc_qos_domain_map_type
    uint8_t priority;
    uint8_t color; ///< ctc_qos_color
    union {
        struct {
            uint8_t cos;
            uint8_t dei;
        } dot1p;
        struct {
            uint8_t dscp;
            uint8_t ecn;
        } tos;
    } hdr_pri;
};
ASSERT_OFFSET(ctc_qos_domain_map_t, hdr_pri, 4);
ASSERT_SIZE(ctc_qos_domain_map_t, 6);

constexpr int CTC_DROP_PREC_NUM = 4;

struct ctc_qos_drop_t {
    ctc_qos_queue_id_t queue;
    struct {
        uint8_t mode;
        uint8_t reserved;
        uint16_t max_th[CTC_DROP_PREC_NUM]; ///< the queue's depth in cells, by drop precedence
    } drop;
};
ASSERT_SIZE(ctc_qos_drop_t, 20);

struct ctc_qos_queue_stats_t {
    ctc_qos_queue_id_t queue;
    struct {
        uint64_t deq_packets;
        uint64_t deq_bytes;
        uint64_t drop_packets;
        uint64_t drop_bytes;
    } stats;
};
ASSERT_OFFSET(ctc_qos_queue_stats_t, stats, 8);
ASSERT_SIZE(ctc_qos_queue_stats_t, 40);

struct ctc_qos_policer_stats_t {
    uint8_t type; ///< ctc_qos_policer_type
    uint8_t dir;
    uint8_t reserved[2];
    uint32_t id;
    struct {
        uint64_t confirm_packets;
        uint64_t confirm_bytes;
        uint64_t exceed_packets;
        uint64_t exceed_bytes;
        uint64_t violate_packets; ///< dropped as red
        uint64_t violate_bytes;
    } stats;
};
ASSERT_OFFSET(ctc_qos_policer_stats_t, stats, 8);
ASSERT_SIZE(ctc_qos_policer_stats_t, 56);

extern "C" {
/// Disabling a flow policer that was never set is refused.
int ctc_qos_set_policer(ctc_qos_policer_t* policer);
int ctc_qos_set_shape(ctc_qos_shape_t* shape);
int ctc_qos_set_queue(ctc_qos_queue_cfg_t* que_cfg);
int ctc_qos_set_global_config(ctc_qos_glb_cfg_t* glb_cfg);
int ctc_qos_set_sched(ctc_qos_sched_t* sched);
int ctc_qos_set_domain_map(ctc_qos_domain_map_t* domain_map);
/// Fills in the priority and colour of the map entry that the record names; an entry never set is refused.
int ctc_qos_get_domain_map(ctc_qos_domain_map_t* domain_map);
int ctc_qos_set_drop_scheme(ctc_qos_drop_t* drop);
int ctc_qos_query_queue_stats(ctc_qos_queue_stats_t* queue_stats);
int ctc_qos_clear_queue_stats(ctc_qos_queue_stats_t* queue_stats);
/// Refuses a policer that does not exist.
int ctc_qos_query_policer_stats(ctc_qos_policer_stats_t* policer_stats);
int ctc_qos_clear_policer_stats(ctc_qos_policer_stats_t* policer_stats);
}
