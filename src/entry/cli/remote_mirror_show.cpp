#include "entry/cli/remote_mirror_show.h"

#include "base/status.h"
#include "base/types.h"
#include "core/classify/remote_mirror.h"

#include <oltswitch/mirror.h>
#include <oltswitch/status.h>

int switch_ctc_show_remote_mirror_global_config(Terminal* vty)
{
    uint32_t port = 0;
    uint32_t port_type = 0;
    uint16_t vid = 0;
    uint32_t pri = 0;
    uint32_t sip = 0;
    uint32_t dip = 0;
    uint32_t dscp = 0;
    uint32_t l4_src_port = 0;
    uint32_t l4_dst_port = 0;
    uint8_t smac[kMacSize] = {};
    uint8_t dmac[kMacSize] = {};
    hw_driver_get_remote_mirror_global_config(0, &port, &port_type, &vid, &pri, &sip, &dip, &dscp, &l4_src_port,
                                              &l4_dst_port, smac, dmac);
    // The nexthop and the loop port are the driver's own, outside what the host sets.
    const switch_remote_mirror_destination_info_t& destination = g_switch_remote_mirror_destination_info;
    print_to(vty,
             "udp header info:\n\rnexthop(%d) port(%d) port_type(%d) vlan(%d) cos(%d) sip(0x%08x) dip(0x%08x)     "
             "dscp(%d) l4_src_port(%d) l4_dst_port(%d)\n\r",
             static_cast<int>(destination.add_udp_header_nexthop), static_cast<int>(port), static_cast<int>(port_type),
             static_cast<int>(vid), static_cast<int>(pri), sip, dip, static_cast<int>(dscp),
             static_cast<int>(l4_src_port), static_cast<int>(l4_dst_port));
    print_to(vty, "smac %02x%02x%02x%02x%02x%02x\n\r", MAC_BYTES(smac));
    print_to(vty, "dmac %02x%02x%02x%02x%02x%02x\n\r", MAC_BYTES(dmac));
    print_to(vty, "loop port info:\n\rmirror loop gport(0x%x) nexthop(%d) scl_id(%d)\n\r",
             destination.loop_mirror_dst_gport, static_cast<int>(destination.loop_mirror_nexthop),
             static_cast<int>(destination.scl_id));
    return SWITCH_E_NONE;
}
