// Raises the chip's events.
#pragma once

#include <ctc/event.h>

namespace chip {

/// Calls the callback registered for `event` on the caller's thread, with no lock of the stand-in held, and gives
/// its result; CTC_E_ENTRY_NOT_EXIST when there is none.
int raise_event(ctc_event_t event, void* data, uint8_t gchip = 0);

} // namespace chip
