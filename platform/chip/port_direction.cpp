/*
 * Stores a directional port property under its gport, property and direction, and refuses a
 * direction other than ingress or egress.
 */
#include "chip/port_direction.h"

#include "chip/gate.h"

int ctc_port_set_direction_property(uint32_t gport, ctc_port_property_t property, uint8_t dir, uint32_t value)
{
    return chip::call([&]() -> int {
        if (dir != CTC_INGRESS && dir != CTC_EGRESS) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::port_directions.set({gport, property, dir}, value);
    });
}
