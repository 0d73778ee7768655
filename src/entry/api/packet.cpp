// The host's handlers of frames to and from the CPU.
#include "entry/api/frame.h"
#include "features/packet/arp_proxy_send.h"
#include "features/packet/cpu_queries.h"
#include "features/packet/inject.h"
#include "features/packet/mcast_send.h"
#include "features/packet/port_send.h"
#include "features/packet/receive.h"
#include "features/packet/vlan_send.h"

#include <oltswitch/packet.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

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
    return api::locked(Report::error, [&] { return switch_ctc_pbmp_port_add(buf, api::as_signed(port)); });
}

int hw_driver_send_pkt_to_port_tag(int unit, uint32_t port, const uint8_t* data, int length, uint32_t tag)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_send_pkt_to_port_tag(static_cast<uint32_t>(unit), api::as_signed(port), data, length, tag, 0,
                                               kSlotSendAll);
    });
}

namespace {

using PortSend = int (*)(uint32_t, int32_t, uint32_t, uint32_t, const uint8_t*, int32_t);

/// A port send for port type 0, the trunk send for 1.
int send_to_port_or_trunk(PortSend port_send, int unit, uint32_t port, int port_type, uint32_t vid, uint32_t priority,
                          const uint8_t* data, int length, Site entry = Site::here())
{
    const PortSend send = port_type == SWITCH_PORT_TYPE_LOGIC   ? port_send
                          : port_type == SWITCH_PORT_TYPE_TRUNK ? switch_ctc_send_pkt_to_trunk
                                                                : nullptr;
    return api::dispatched(
        Report::error, send != nullptr,
        [&] { return send(static_cast<uint32_t>(unit), api::as_signed(port), low16(vid), priority, data, length); },
        entry);
}

} // namespace

int hw_driver_send_pkt_to_port(int unit, uint32_t port, int port_type, uint32_t vid, uint32_t priority,
                               const uint8_t* data, int length)
{
    return send_to_port_or_trunk(switch_ctc_send_pkt_to_port, unit, port, port_type, vid, priority, data, length);
}

int hw_driver_send_pkt_to_port_universal(int unit, uint32_t port, int port_type, uint32_t vid, uint32_t priority,
                                         const uint8_t* data, int length)
{
    return send_to_port_or_trunk(switch_ctc_send_pkt_to_port_universal, unit, port, port_type, vid, priority, data,
                                 length);
}

int hw_driver_send_pkt_to_port_slot_slave(int unit, uint32_t port, int port_type, uint32_t vid, uint32_t priority,
                                          const uint8_t* data, int length)
{
    return send_to_port_or_trunk(switch_ctc_send_pkt_to_port_slot_slave, unit, port, port_type, vid, priority, data,
                                 length);
}

int hw_driver_send_pkt_to_ports(int unit, const uint32_t* ports, uint32_t count, uint32_t vid, uint32_t priority,
                                const uint8_t* data, int length)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_send_pkt_to_ports(static_cast<uint32_t>(unit), ports, count, low16(vid), priority, data,
                                            length);
    });
}

int hw_driver_send_pkt_to_vlan(int unit, uint32_t exclude_port, uint32_t vid, uint32_t priority, const uint8_t* data,
                               int length)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_send_pkt_to_vlan(static_cast<uint32_t>(unit), api::as_signed(exclude_port), low16(vid),
                                           priority, data, length);
    });
}

int hw_driver_send_mcast_pkt_to_port(uint32_t volt_id, int unit, const port_info* destination, uint32_t /*reserved*/,
                                     uint32_t vid, uint32_t priority, const uint8_t* data, int length)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_send_mcast_pkt_to_port(volt_id, static_cast<uint32_t>(unit), destination, low16(vid),
                                                 priority, data, length);
    });
}

int hw_driver_arp_proxy_send_pkt_to_port(int unit, uint32_t gport_id, uint32_t port_type, uint32_t vid,
                                         uint32_t priority, const uint8_t* data, int length)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_arp_proxy_send_pkt_to_port(static_cast<uint32_t>(unit), gport_id, port_type, low16(vid),
                                                     priority, data, length);
    });
}
