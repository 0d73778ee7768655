// The chip's temperature, the uplink-card work mode and the protocol-frame actions, for the host.
#include "entry/api/frame.h"
#include "features/port/chip_temperature.h"
#include "features/port/l2pdu.h"
#include "features/port/rvte_mode.h"

#include <oltswitch/controls.h>

int hw_driver_get_chip_temperature(uint32_t unit, uint32_t* temperature)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_chip_temperature(unit, temperature); });
}

int hw_driver_set_rvte_work_mode(uint32_t unit, int32_t slot, int32_t mode)
{
    return api::locked(Report::error, [&] { return switch_set_rvte_work_mode(unit, slot, mode); });
}

int hw_driver_set_protocol_pkt_action(uint32_t unit, int32_t pkt_type, int32_t action)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_protocol_pkt_action(unit, pkt_type, action); });
}
