// The stand-in's MPLS state: ILM entries by label, and tunnels by id. Push and pop nexthops are kept among the
// nexthops, as kind mpls.
#pragma once

#include "chip/table.h"

#include <ctc/mpls.h>
#include <ctc/mpls_nexthop.h>

namespace chip {

/// By incoming label alone.
inline auto& ilm_entries = table<uint32_t, ctc_mpls_ilm_t>("ILM entries");

/// By tunnel id.
inline auto& mpls_tunnels = table<uint16_t, ctc_mpls_tunnel_t>("MPLS tunnels");

} // namespace chip
