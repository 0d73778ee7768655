// The chip's internal loopback ports through which the CPU injects Ethernet frames into a vOLT's forwarding, as
// if they had been received on that vOLT's side: one for each host vOLT.
#pragma once

#include "base/types.h"

#include <cstdint>

constexpr uint32_t kInjectPortCount = 8; ///< vOLTs 0 to 7

/// By vOLT: the gport of the loopback port, 0 for a vOLT whose port could not be allocated. Filled once at
/// start-up; read without a lock afterwards.
extern uint16_t g_cpu_send_packet_inter_ports[kInjectPortCount];

/// Start-up: allocates and sets up the loopback port of each vOLT 0 to 7 in turn. A refused allocation is reported
/// and leaves that vOLT without a port; a refused setting is reported and the next one still made. Always 0.
int switch_cpu_send_packet_inter_port_alloc(uint32_t unit);
