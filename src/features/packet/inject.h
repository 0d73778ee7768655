// Ethernet injection: a frame from the CPU enters a vOLT's forwarding through the vOLT's internal loopback port,
// as if it had been received there.
#pragma once

#include <cstdint>

/// Injects through vOLT 0's loopback port. `vid` and `priority` are only traced. -4 for a unit outside 0 to 1 or
/// a null `data`; -1000 for a negative length, -1001 above 9600 bytes; -1 when the chip refuses the frame or the
/// vOLT has no loopback port. Caller holds the driver lock or nothing; takes the transmit lock.
int switch_ctc_send_ether_pkt(int32_t unit, uint32_t vid, uint32_t priority, const uint8_t* data, int32_t length);

/// As switch_ctc_send_ether_pkt, through the loopback port of `volt_id` (0 to 7, else -4).
int switch_ctc_send_ether_pkt_on_volt(int32_t unit, uint32_t vid, uint32_t volt_id, uint32_t priority,
                                      const uint8_t* data, int32_t length);
