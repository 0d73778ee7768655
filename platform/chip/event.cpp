/*
 * Keeps a callback per event and runs it when that event is raised.
 */
#include "chip/event.h"

#include "chip/gate.h"
#include "chip/table.h"

namespace {

auto& s_callbacks = chip::table<ctc_event_t, ctc_event_fn>("event callbacks");

ctc_event_fn callback_of(ctc_event_t event)
{
    const chip::Lock lock;
    return s_callbacks.value_or(event);
}

} // namespace

int ctc_interrupt_register_event_cb(ctc_event_t event, ctc_event_fn callback)
{
    return chip::call([&] { return s_callbacks.set(event, callback); });
}

int chip::raise_event(ctc_event_t event, void* data, uint8_t gchip)
{
    // The lock is released once the lookup returns. A callback may call the SDK itself, and one
    // thread cannot take a std::mutex twice.
    const ctc_event_fn callback = callback_of(event);
    return callback != nullptr ? callback(gchip, data) : CTC_E_ENTRY_NOT_EXIST;
}
