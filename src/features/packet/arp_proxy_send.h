// ARP-proxy answers from the CPU: to an uplink of either main card, a trunk or an internal gport.
#pragma once

#include <cstdint>

/// `port_type` 1: to trunk `gport_id`; 2: to the gport `gport_id`, which is a trunk gport, a physical gport of an
/// uplink of either main card, or an internal gport. With `vid` non-zero the port's tag mode for the VLAN decides
/// whether the frame keeps its tag (a refused decision sends nothing and gives 0); `vid` 0 sends it without. 16 to
/// 3000 bytes. Only the master card sends: 0 on the standby, and for any other `port_type`. The send's result;
/// -4 for a physical gport that is no uplink, or for a null `data`, which a gport's port and tag decision are
/// sought before; the translation's code. Takes the vOLT lock for the lookups, then the transmit lock.
int switch_ctc_arp_proxy_send_pkt_to_port(uint32_t unit, uint32_t gport_id, uint32_t port_type, uint32_t vid,
                                          uint32_t priority, const uint8_t* data, int32_t length);
