#include "chip/qos.h"

#include "chip/gate.h"

int ctc_qos_set_policer(ctc_qos_policer_t* policer)
{
    return chip::call([&]() -> int {
        const chip::PolicerKey key{policer->type, policer->id};
        if (policer->type == CTC_QOS_POLICER_TYPE_FLOW && policer->enable == 0) {
            return chip::policers.remove(key);
        }
        return chip::policers.set(key, *policer);
    });
}

int ctc_qos_set_shape(ctc_qos_shape_t* shape)
{
    return chip::call([&]() -> int {
        if (shape->type == CTC_QOS_SHAPE_PORT) {
            const auto& port = shape->shape.port_shape;
            return chip::shapes.set({shape->type, port.gport, port.pps_index}, *shape);
        }
        if (shape->type == CTC_QOS_SHAPE_QUEUE) {
            const ctc_qos_queue_id_t& queue = shape->shape.queue_shape.queue;
            const uint32_t target = queue.queue_type == CTC_QUEUE_TYPE_EXCP_CPU ? queue.cpu_reason : queue.gport;
            return chip::shapes.set({shape->type, target, queue.queue_id}, *shape);
        }
        return CTC_E_INVALID_PARAM;
    });
}

int ctc_qos_set_queue(ctc_qos_queue_cfg_t* que_cfg)
{
    return chip::call([&]() -> int {
        switch (que_cfg->type) {
        case CTC_QOS_QUEUE_CFG_QUEUE_REASON_DEST:
            return chip::queue_configs.set({que_cfg->type, que_cfg->value.reason_dest.cpu_reason}, *que_cfg);
        case CTC_QOS_QUEUE_CFG_QUEUE_REASON_MAP:
            return chip::queue_configs.set({que_cfg->type, que_cfg->value.reason_map.cpu_reason}, *que_cfg);
        default:
            return CTC_E_INVALID_PARAM;
        }
    });
}

int ctc_qos_set_global_config(ctc_qos_glb_cfg_t* glb_cfg)
{
    return chip::call([&] { return chip::qos_globals.set(glb_cfg->cfg_type, glb_cfg->value); });
}
