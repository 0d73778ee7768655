// Entries of QoS: rates, policers, scheduling, queue maps and port trust.
#include "entry/api/frame.h"
#include "features/qos/dscp_map.h"
#include "features/qos/port_marking.h"
#include "features/qos/port_rate.h"
#include "features/qos/queue_maps.h"
#include "features/qos/scheduling.h"

#include <oltswitch/qos.h>

int hw_driver_get_cpu_cosq(uint32_t unit)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_cpu_cosq(unit); });
}

int hw_driver_set_cosq_sched(uint32_t unit, uint32_t volt_id, const uint32_t* weights)
{
    // The operation takes the vOLT first.
    return api::locked(Report::warning, [&] { return switch_ctc_set_cosq_sched(volt_id, unit, weights); });
}

int hw_driver_set_port_egress_rate(uint32_t unit, uint32_t port, uint32_t rate, uint32_t burst)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_port_egress_rate(unit, port, rate, burst); });
}

int hw_driver_set_port_ingress_rate(uint32_t unit, uint32_t port, uint32_t rate, uint32_t burst)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_port_ingress_rate(unit, port, rate, burst); });
}

int hw_driver_set_port_policer(uint32_t unit, uint32_t port, uint32_t cir, uint32_t cbs, uint32_t pir, uint32_t pbs,
                               uint32_t mode, uint32_t color_aware, uint32_t drop_color)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_port_policer(unit, port, cir, cbs, pir, pbs, mode, low8(color_aware), drop_color);
    });
}

int hw_driver_qos_trust_set(uint32_t unit, uint32_t port, uint32_t trust_type)
{
    return api::locked(Report::error, [&] { return switch_ctc_qos_trust_set(unit, port, trust_type); });
}

int hw_driver_qos_replace_type_set(uint32_t unit, uint32_t port, uint32_t type, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_qos_replace_type_set(unit, port, type, low8(enable)); });
}

int hw_driver_set_cos_queue_map(uint32_t unit, uint32_t cos, uint32_t queue)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_cos_queue_map(unit, cos, queue); });
}

int hw_driver_port_dscp_map_enable_set(uint32_t log_port, uint32_t enable_flag)
{
    return api::locked(Report::warning, [&] { return switch_port_dscp_map_enable_set(log_port, enable_flag); });
}

int hw_driver_port_dscp_map_enable_get(uint32_t log_port, uint32_t* enable_flag)
{
    return api::locked(Report::warning, [&] { return switch_port_dscp_map_enable_get(log_port, enable_flag); });
}

int hw_driver_port_dscp_map_set(const uint32_t* inter_pri)
{
    return api::locked(Report::warning, [&] { return switch_port_dscp_map_set(inter_pri); });
}

int hw_driver_port_dscp_map_get(uint32_t* inter_pri)
{
    return api::locked(Report::warning, [&] { return switch_port_dscp_map_get(inter_pri); });
}
