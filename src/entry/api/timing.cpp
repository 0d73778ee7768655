// IEEE 1588 steering, SyncE and PTP latency, for the host.
#include "entry/api/frame.h"
#include "features/timing/ptp.h"
#include "features/timing/ptp_tag_rules.h"
#include "features/timing/ptp_vlan.h"
#include "features/timing/synce.h"

#include <oltswitch/status.h>
#include <oltswitch/timing.h>

int hw_driver_config_1588_enable(uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_1588_enable(enable); });
}

int hw_driver_config_1588_slot_enable(int32_t slot, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_1588_slot_enable(slot, enable); });
}

int hw_driver_config_1588_uplink_port_enable(int32_t port, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_1588_uplink_port_enable(port, enable); });
}

int hw_driver_set_1588_port_vlan_mapping(uint32_t /*unit*/, int32_t port, uint32_t vlan, uint32_t type, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_set_1588_port_vlan_mapping(port, vlan, type, enable); });
}

int hw_driver_set_ptp_cf(uint32_t unit, uint32_t gport, uint32_t mode)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_ptp_cf(unit, gport, mode); });
}

int hw_driver_set_1588_redirect(uint32_t /*word1*/, uint32_t /*word2*/, uint32_t /*word3*/, uint32_t /*word4*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_ptp_adjust_delay_ingress_latency(int32_t port, int32_t value)
{
    return api::locked(Report::error, [&] { return switch_ptp_adjust_delay_ingress_latency(port, value); });
}

int hw_driver_ptp_adjust_delay_egress_latency(int32_t port, int32_t value)
{
    return api::locked(Report::error, [&] { return switch_ptp_adjust_delay_egress_latency(port, value); });
}

int hw_driver_sync_ether_set_cfg(uint32_t clock, int32_t port, uint32_t divider, uint32_t clock_output_en,
                                 uint32_t link_status_detect_en)
{
    return api::locked(Report::error, [&] {
        return switch_sync_ether_set_cfg(low8(clock), port, low8(divider), low8(clock_output_en),
                                         low8(link_status_detect_en));
    });
}
