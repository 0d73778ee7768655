#include "chip/gate.h"
#include "chip/init.h"

#include <ctc/chip.h>

int ctc_get_gchip_id(uint8_t lchip, uint8_t* gchip_id)
{
    return chip::call([&] {
        const chip::SdkConfig& sdk = chip::sdk_config();
        if (gchip_id == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (lchip >= CTC_MAX_LOCAL_CHIPS || (sdk.started_chips & 1U << lchip) == 0) {
            return CTC_E_INVALID_PARAM;
        }
        *gchip_id = sdk.cfg.gchip[lchip];
        return CTC_E_NONE;
    });
}
