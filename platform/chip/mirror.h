// The stand-in's mirror sessions, by session type and id.
#pragma once

#include "chip/table.h"

#include <ctc/mirror.h>

#include <utility>

namespace chip {

using MirrorSessionKey = std::pair<uint8_t, uint8_t>; ///< type, session id

inline auto& mirror_sessions = table<MirrorSessionKey, ctc_mirror_dest_t>("mirror sessions");

using MirrorSourceKey = std::pair<uint32_t, uint8_t>; ///< gport, direction 0 or 1

/// The session each mirrored port and direction feeds.
inline auto& mirror_sources = table<MirrorSourceKey, uint8_t>("mirror sources");

} // namespace chip
