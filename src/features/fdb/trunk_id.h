// The bits of a trunk gport that the forwarding database's listings and lookups show as its trunk id.
#pragma once

#include <cstdint>

constexpr uint32_t kTrunkIdMask = 0x3F;
