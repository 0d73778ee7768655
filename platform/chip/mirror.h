// The stand-in's mirror sessions, by session type and id.
#pragma once

#include "chip/table.h"

#include <ctc/mirror.h>

#include <utility>

namespace chip {

using MirrorSessionKey = std::pair<uint8_t, uint8_t>; ///< type, session id

inline auto& mirror_sessions = table<MirrorSessionKey, ctc_mirror_dest_t>("mirror sessions");

} // namespace chip
