// Ethernet OAM frames from the CPU, with the SDK's OAM transmit information.
#pragma once

#include <cstdint>

/// Sends the frame whole (16 to 9640 bytes) to a logical port's OAM gport (`port_type` 0), trunk `port` (1) or the
/// gport `port` (other). `up_mep` 1 marks an up MEP's frame of `vlan`; opcode 47 carries `dm_offset`. -4 for a null
/// `data`; a logical port whose OAM gport lookup gives below 1 sends nothing and gives that result. Caller holds
/// the driver lock; takes the vOLT lock for the lookup and then the transmit lock.
int switch_ctc_send_cfm_pkt_to_port(uint32_t unit, uint32_t port_type, const uint8_t* data, int32_t length,
                                    uint32_t opcode, uint32_t port, uint32_t vlan, uint32_t dm_offset, uint8_t priority,
                                    uint32_t up_mep);
