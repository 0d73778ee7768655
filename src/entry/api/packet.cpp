// The host's handlers of frames to and from the CPU.
#include "entry/api/frame.h"
#include "features/packet/receive.h"

#include <oltswitch/packet.h>

int hw_driver_register_rx_handler(int unit, switch_rx_handler_fn func, uint32_t priority)
{
    // The receive lock guards the list; the driver lock would make the host wait for any long request.
    return api::unlocked(Report::error, [&] { return switch_ctc_register_rx_handler(unit, func, low8(priority)); });
}

int hw_driver_register_tx_handler(int /*unit*/, switch_tx_handler_fn /*func*/, uint32_t /*priority*/,
                                  uint32_t /*enable*/)
{
    return SWITCH_E_NONE;
}
