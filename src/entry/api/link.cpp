// Link handlers and LEDs.
#include "entry/api/frame.h"
#include "features/port/led.h"

#include <oltswitch/link.h>

int hw_driver_set_port_led_mode(uint32_t unit, uint32_t port, uint32_t mode)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_port_led_mode(unit, port, mode); });
}
