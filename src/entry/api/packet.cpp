// The host's handlers of frames to and from the CPU.
#include "entry/api/frame.h"
#include "features/packet/cpu_queries.h"
#include "features/packet/inject.h"
#include "features/packet/receive.h"

#include <oltswitch/packet.h>

int hw_driver_register_rx_handler(int unit, switch_rx_handler_fn func, uint32_t priority)
{
    // The receive lock guards the list; the driver lock would make the host wait for any long request.
    return api::unlocked(Report::error, [&] { return switch_ctc_register_rx_handler(unit, func, low8(priority)); });
}

int hw_driver_register_tx_handler(int /*unit*/, switch_tx_handler_fn /*func*/, uint32_t /*priority*/,
                                  uint32_t /*enable*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_send_ether_pkt(int unit, uint32_t vid, uint32_t priority, const uint8_t* data, int length)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_send_ether_pkt(unit, low16(vid), priority, data, length); });
}

int hw_driver_send_ether_pkt_on_volt(int unit, uint32_t vid, uint32_t volt_id, uint32_t priority, const uint8_t* data,
                                     int length)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_send_ether_pkt_on_volt(unit, low16(vid), volt_id, priority, data, length);
    });
}

int hw_driver_get_cpu_queue_max(int unit, uint32_t* qmax)
{
    return api::locked(Report::error, [&] { return switch_get_cpu_queue_max(static_cast<uint32_t>(unit), qmax); });
}

int hw_driver_pbmp_port_add(uint8_t* buf, uint32_t port)
{
    return api::locked(Report::error, [&] { return switch_ctc_pbmp_port_add(buf, static_cast<int32_t>(port)); });
}
