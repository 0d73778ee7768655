// The stand-in's command line: it serves no command, and keeps how often it was started.
#pragma once

#include <atomic>

namespace chip {

/// Kept apart from the snapshot: the reader runs on a thread of its own, whenever it gets its turn.
inline std::atomic<int> cli_sessions{0};

/// Sessions served on the caller's own task, each readied by a reader of mode 0 and then started.
inline std::atomic<int> console_sessions{0};

} // namespace chip
