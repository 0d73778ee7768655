// How the forwarding database's reports, listings and lookups name the port of an entry.
#pragma once

#include "base/types.h"

#include <cstdint>

/// The bits of a trunk gport that the listings and the lookup by MAC and VLAN show as its trunk id; the other
/// readers take all eight of trunk_of.
constexpr uint32_t kTrunkIdMask = 0x3F;

/// Which of the model's gport tables knows a gport.
enum class GportTable : uint8_t { none, physical, internal };

/// The logical port of `gport` from the physical-gport table or, failing that, the used-internal-gport table, and
/// the table that knew it; `*log_port` is untouched when neither does. Caller holds the vOLT lock.
GportTable gport_table_log_port(Gport gport, uint32_t* log_port);
