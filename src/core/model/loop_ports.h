// Loopback paths inside the chip: internal local ports with an internal-loopback nexthop, and cross-connects that
// send all a gport receives to another gport. No lock of their own: callers hold the driver lock.
#pragma once

#include "base/types.h"

#include <ctc/internal_port.h>

#include <cstdint>

/// The request for an internal port of `type` on `gchip`: the nexthop that an eloop port serves, and the port
/// itself when it is given back.
ctc_internal_port_assign_para_t internal_port_request(ctc_internal_port_type_t type, uint8_t gchip, uint32_t lport = 0,
                                                      uint32_t nexthop = 0);

/// An internal local port of the chip and a nexthop that loops through it. On failure the SDK's or the id pool's
/// code, reported, with what was taken given back and the outputs unwritten.
int switch_ctc_alloc_int_loopback_lport(uint8_t gchip, uint32_t* lport, uint32_t* nhid);

/// Gives back what the allocation took. Each failure is reported and the next step still runs; always 0.
int switch_ctc_free_int_loopback_lport(uint8_t gchip, uint32_t lport, uint32_t nhid);

/// Sends all that `src` receives to `dst`; a `dst` of 0 stops it. -4 for a `src` of 0; the SDK's code.
int switch_ctc_set_gport_cross_connect_to_gport(Gport src, Gport dst);
