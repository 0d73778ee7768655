// The chip SDK's event callbacks, which it calls on threads of its own.
#pragma once

#include <cstdint>

enum ctc_event_t : uint32_t {
    CTC_EVENT_L2_SW_LEARNING = 0,
    CTC_EVENT_L2_SW_AGING = 1,
    CTC_EVENT_OAM_STATUS_UPDATE = 2,
};

/// `data` is the record of the event's kind, valid during the call.
using ctc_event_fn = int (*)(uint8_t gchip, void* data);

extern "C" int ctc_interrupt_register_event_cb(ctc_event_t event, ctc_event_fn callback);
