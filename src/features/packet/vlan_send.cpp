#include "features/packet/vlan_send.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/fixed_list.h"
#include "base/gport.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "features/packet/port_send.h"
#include "features/packet/transmit.h"

#include <ctc/error.h>
#include <ctc/vlan.h>

namespace {

/// The logical ports of this chip's members of the VLAN, each once, in the order of their first chip port.
using MemberPorts = FixedList<LogPort, kLogPortCount>;

/// The VLAN's member local ports; an empty map when the chip cannot tell.
void read_members(uint32_t vid, uint32_t* map, Site site = Site::here())
{
    noted_if_failed(Report::warning, ctc_vlan_get_ports(static_cast<uint16_t>(vid), g_switch_gchip_id, map),
                    "ctc_vlan_get_ports(vid, 0, port_bitmap)", site);
}

/// Leaves the local ports of `exclude_port`'s gports out of the map.
int exclude(int32_t exclude_port, uint32_t* map)
{
    PortGports excluded;
    TRY(switch_port_gports(exclude_port, &excluded));
    for (const Gport gport : excluded) {
        if (const Lport lport = lport_of(gport); lport < kLportCount) {
            bitmap_set(map, lport, false);
        }
    }
    return SWITCH_E_NONE;
}

MemberPorts member_ports(const uint32_t* map)
{
    MemberPorts ports;
    const Guard lock(g_switch_mutex_volt);
    for (uint32_t lport = 0; lport < kLportCount; ++lport) {
        if (!bitmap_has(map, lport)) {
            continue;
        }
        const int port = switch_port_physical_to_logical(gport_of(g_switch_gchip_id, lport));
        if (port > 0 && !ports.contains(port)) {
            ports.push_back(port);
        }
    }
    return ports;
}

} // namespace

int switch_ctc_send_pkt_to_vlan(uint32_t unit, int32_t exclude_port, uint32_t vid, uint32_t priority,
                                const uint8_t* data, int32_t length)
{
    TX_PARAMS(HERE, "unit=%d, exclude_port=%d, vid=%d, priority=%d, data=%p, length=%d\r\n", static_cast<int>(unit),
              exclude_port, static_cast<int>(vid), static_cast<int>(priority), static_cast<const void*>(data), length);
    CHECK_NOT_NULL(data);
    CHECK_UNIT(unit);
    uint32_t map[CTC_PORT_BITMAP_WORDS] = {};
    read_members(vid, map);
    if (exclude_port != 0) {
        TRY(exclude(exclude_port, map));
    }
    // One copy per logical port, however many of its chip ports are members.
    for (const LogPort port : member_ports(map)) {
        switch_ctc_send_pkt_to_port(unit, port, vid, priority, data, length);
    }
    return SWITCH_E_NONE;
}
