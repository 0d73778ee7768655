// Entries of port separation, storm control, DoS protection and MAC-move detection.
#include "entry/api/frame.h"
#include "features/security/dos_protect.h"
#include "features/security/isolation.h"
#include "features/security/mac_move.h"
#include "features/security/storm_control.h"

#include <oltswitch/security.h>

#include <atomic>

int32_t g_set_pkt_limit_enable = 1;

namespace {

/// The host's rate, or 0 while the operator has the per-port limits switched off.
uint32_t limited_rate(uint32_t rate)
{
    return std::atomic_ref(g_set_pkt_limit_enable).load(std::memory_order_relaxed) != 0 ? rate : 0;
}

using PortLimit = int (*)(uint32_t, int32_t, uint32_t);

/// The six per-port limits: the rate is settled before the port type is looked at, and outside the lock.
int set_port_limit(PortLimit operation, uint32_t unit, int32_t port, uint32_t port_type, uint32_t rate,
                   Site entry = Site::here())
{
    const uint32_t passed = limited_rate(rate);
    return api::dispatched(
        Report::error, api::is_port_type(static_cast<int>(port_type)), [&] { return operation(unit, port, passed); },
        entry);
}

} // namespace

int hw_driver_set_port_separate(uint32_t unit, int32_t srcport, uint32_t src_port_type, int32_t dstport,
                                uint32_t dst_port_type, uint32_t enable)
{
    return api::dispatched(Report::error, api::are_ports_or_trunks(src_port_type, dst_port_type),
                           [&] { return switch_ctc_set_p2p_separate(unit, srcport, dstport, enable); });
}

int hw_driver_set_port_separate_by_pkt_type(uint32_t unit, int32_t srcport, uint32_t src_port_type, int32_t dstport,
                                            uint32_t dst_port_type, uint32_t pkt_type, uint32_t enable)
{
    return api::dispatched(Report::error, api::are_ports_or_trunks(src_port_type, dst_port_type), [&] {
        return switch_ctc_set_p2p_separate_by_pkt_type(unit, srcport, dstport, pkt_type, enable);
    });
}

int hw_driver_set_volt_slot_separate(uint32_t unit, uint32_t volt_id, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_set_volt_slot_separate(unit, volt_id, enable); });
}

int hw_driver_set_port_dlf_limit_by_num(uint32_t unit, int32_t port, uint32_t port_type, uint32_t pps)
{
    return set_port_limit(switch_ctc_set_port_dlf_limit_by_num, unit, port, port_type, pps);
}

int hw_driver_set_port_dlf_limit_by_speed(uint32_t unit, int32_t port, uint32_t port_type, uint32_t kbits_sec)
{
    return set_port_limit(switch_ctc_set_port_dlf_limit_by_speed, unit, port, port_type, kbits_sec);
}

int hw_driver_set_port_bcast_limit_by_num(uint32_t unit, int32_t port, uint32_t port_type, uint32_t pps)
{
    return set_port_limit(switch_ctc_set_port_bcast_limit_by_num, unit, port, port_type, pps);
}

int hw_driver_set_port_bcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t port_type, uint32_t kbits_sec)
{
    return set_port_limit(switch_ctc_set_port_bcast_limit_by_speed, unit, port, port_type, kbits_sec);
}

int hw_driver_set_port_mcast_limit_by_num(uint32_t unit, int32_t port, uint32_t port_type, uint32_t pps)
{
    return set_port_limit(switch_ctc_set_port_mcast_limit_by_num, unit, port, port_type, pps);
}

int hw_driver_set_port_mcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t port_type, uint32_t kbits_sec)
{
    return set_port_limit(switch_ctc_set_port_mcast_limit_by_speed, unit, port, port_type, kbits_sec);
}

int hw_driver_set_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable, uint32_t pps)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_set_vlan_storm_control_by_num(unit, type, vlan, enable, pps); });
}

int hw_driver_set_vlan_storm_control_by_speed(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable,
                                              uint32_t kbits_sec)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_set_vlan_storm_control_by_speed(unit, type, vlan, enable, kbits_sec); });
}

int hw_driver_set_port_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t volt_id, int32_t port,
                                                 uint32_t vlan, uint32_t enable, uint32_t pps)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_port_vlan_storm_control_by_num(unit, type, volt_id, port, vlan, enable, pps, 0);
    });
}

int hw_driver_set_dos_attack_protect(uint32_t unit, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_dos_attack_protect(unit, enable); });
}

int hw_driver_l2_move_detect(uint32_t anti_macmove_enable, uint32_t drop_flag, uint32_t limit)
{
    return api::locked(Report::error, [&] { return switch_l2_move_detect(anti_macmove_enable, drop_flag, limit); });
}
