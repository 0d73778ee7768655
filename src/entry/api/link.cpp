// Link handlers and LEDs.
#include "entry/api/frame.h"
#include "features/port/led.h"
#include "features/port/link_poll.h"

#include <oltswitch/link.h>
#include <oltswitch/status.h>

int hw_driver_set_port_led_mode(uint32_t unit, uint32_t port, uint32_t mode)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_port_led_mode(unit, port, mode); });
}

int hw_driver_register_link_handler(uint32_t unit, switch_link_handler_fn func, uint32_t priority)
{
    if (unit != 0) {
        return SWITCH_E_NONE;
    }
    // The polling task runs the handlers under the list's lock, where one may wait for the driver lock: holding
    // the driver lock while waiting for the list's could leave the two waiting for each other.
    return api::unlocked(Report::error, [&] { return switch_ctc_register_link_handler(0, func, low8(priority)); });
}
