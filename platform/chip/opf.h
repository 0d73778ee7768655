// The stand-in's offset pools.
#pragma once

#include "chip/id_pool.h"
#include "chip/table.h"

namespace chip {

/// By pool index; the driver uses pool type 0 only.
inline auto& id_pools = table<uint32_t, IdPool>("id pools", 0);

} // namespace chip
