// How the forwarding database's traces show an address, and the bits of a trunk gport that its lines show.
#pragma once

#include "base/debug.h"

#include <cstdint>

/// The trunk id as the FDB's listings and lookups read it from a trunk gport.
constexpr uint32_t kTrunkIdMask = 0x3F;

/// Traces "mac=" and the address as six dashed hex pairs ("null" for none), and a line end.
void trace_mac(Report level, const uint8_t* mac);
