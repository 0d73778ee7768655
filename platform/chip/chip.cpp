#include "chip/chip.h"

#include "chip/gate.h"

#include <ctc/chip.h>

int ctc_get_gchip_id(uint8_t lchip, uint8_t* gchip_id)
{
    return chip::call([&] {
        if (lchip != 0) {
            return CTC_E_INVALID_PARAM;
        }
        *gchip_id = chip::gchip_id;
        return CTC_E_NONE;
    });
}
