#include "chip/serdes.h"

#include "chip/gate.h"
#include "chip/led.h"

#include <ctc/serdes.h>

namespace {

bool is_lane(uint32_t serdes_id)
{
    return serdes_id < chip::kSerdesCount;
}

int set_ffe(const ctc_chip_serdes_ffe_t& ffe)
{
    if (!is_lane(ffe.serdes_id)) {
        return CTC_E_INVALID_PARAM;
    }
    chip::Ffe& lane = chip::serdes_ffes[ffe.serdes_id];
    lane.enabled = ffe.enable != 0;
    for (int i = 0; i < kFfeCoefficients; ++i) {
        lane.coefficients[i] = ffe.coefficient[i];
    }
    return CTC_E_NONE;
}

} // namespace

int ctc_chip_set_serdes_mode(uint8_t lchip, ctc_chip_serdes_info_t* serdes_info)
{
    return chip::call([&]() -> int {
        if (lchip != 0 || serdes_info == nullptr || !is_lane(serdes_info->serdes_id) ||
            serdes_info->serdes_mode >= CTC_CHIP_SERDES_MODE_COUNT) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::serdes_modes.set(serdes_info->serdes_id, serdes_info->serdes_mode);
    });
}

int ctc_chip_set_property(uint8_t lchip, ctc_chip_property_t property, void* value)
{
    return chip::call([&]() -> int {
        if (lchip != 0 || value == nullptr) {
            return CTC_E_INVALID_PARAM;
        }
        switch (property) {
        case CTC_CHIP_PROP_SERDES_FFE:
            return set_ffe(*static_cast<const ctc_chip_serdes_ffe_t*>(value));
        case CTC_CHIP_PROP_MAC_LED_EN:
            chip::mac_leds_running = *static_cast<const uint32_t*>(value) != 0;
            return CTC_E_NONE;
        default:
            return CTC_E_INVALID_PARAM;
        }
    });
}
