// Which priority field a port trusts, and which fields it rewrites on the way out.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Sets QoS trust type `trust_type` (0 port, 1 outer, 2 cos, 3 dscp, 4 ip, 5 stag-cos, 6 ctag-cos; passed on as
/// it is) on every gport through which vOLT 0 reaches `port`. -4 for a port outside 1 to 41; a port of the other
/// main card is left alone; a gport that fails is reported at warning level and the next tried: 0.
int switch_ctc_qos_trust_set(uint32_t unit, uint32_t port, uint32_t trust_type);

/// Switches rewriting of field `type` (0, 1 or 2) on or off on every gport of `port`. A port above 41 or of the
/// other main card is left alone, -4 for port 0 or another type; a gport that fails is reported and the next
/// tried: 0.
int switch_ctc_qos_replace_type_set(uint32_t unit, uint32_t port, uint32_t type, uint32_t enable);
