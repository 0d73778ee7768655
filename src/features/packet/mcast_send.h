// Frames of a multicast group from the CPU to one member port in one vOLT.
#pragma once

#include <oltswitch/types.h>

#include <cstdint>

/// Sends the frame of vOLT `volt_id` to the port that `port_info` names: a logical port through the vOLT's flood
/// gports (a slot port must be a member of the vOLT), or one physical or internal gport. With `vid` non-zero the
/// port's tag mode for the VLAN decides whether the frame keeps its tag; `vid` 0 sends it without. Only the master
/// card sends. The last send's result; 0 without sending for a vOLT outside 0 to 7, the standby card, another port
/// type, or a lookup that fails (a port not in the VLAN, any VID above 4095 included). -4 for a null `port_info` or
/// `data`. `priority` is not used. Takes the vOLT lock for the lookups, then the transmit lock for all copies.
int switch_ctc_send_mcast_pkt_to_port(uint32_t volt_id, uint32_t unit, const port_info* destination, uint32_t vid,
                                      uint32_t priority, const uint8_t* data, int32_t length);
