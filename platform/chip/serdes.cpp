/*
 * Takes the driver's settings for SERDES lanes: mode, equaliser and PRBS generator, plus the
 * switch for the MAC LEDs. ctc_chip_set_property picks the handler by property, and the handlers
 * check the lane before they touch its state.
 */
#include "chip/serdes.h"

#include "chip/gate.h"
#include "chip/led.h"

#include <ctc/serdes.h>

namespace {

// Lane ids run from 0 to 95. The test must come before a table is used, since the keys are uint8_t
// and an id of 256 would narrow to lane 0.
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
    // The coefficients are stored even when the equaliser is being disabled.
    for (int i = 0; i < kFfeCoefficients; ++i) {
        lane.coefficients[i] = ffe.coefficient[i];
    }
    return CTC_E_NONE;
}

/// The receive side checks the pattern that the lane's own generator sends, as over a looped-back lane.
int set_prbs(ctc_chip_serdes_prbs_t& prbs)
{
    if (!is_lane(prbs.serdes_id) || prbs.polynomial >= kPrbsPolynomialCount || prbs.direction > kPrbsTransmit) {
        return CTC_E_INVALID_PARAM;
    }
    if (prbs.direction == kPrbsReceive) {
        const uint8_t* sent = chip::serdes_prbs.find(prbs.serdes_id);
        // The answer goes back in the caller's own record: 1 if the lane's generator is on with
        // this same polynomial, 0 if it is off or sends another.
        prbs.value = sent != nullptr && *sent == prbs.polynomial ? 1 : 0;
        return CTC_E_NONE;
    }
    switch (prbs.value) {
    case 0:
        // Turning off a generator that is already off succeeds, as the result of the removal is
        // ignored.
        chip::serdes_prbs.remove(prbs.serdes_id);
        return CTC_E_NONE;
    case 1:
        return chip::serdes_prbs.set(prbs.serdes_id, prbs.polynomial);
    default:
        return CTC_E_INVALID_PARAM;
    }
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
        // The property alone tells what value points to, so the caller must pass the matching
        // record, or a uint32_t for the LED switch.
        switch (property) {
        case CTC_CHIP_PROP_SERDES_FFE:
            return set_ffe(*static_cast<const ctc_chip_serdes_ffe_t*>(value));
        case CTC_CHIP_PROP_SERDES_PRBS:
            return set_prbs(*static_cast<ctc_chip_serdes_prbs_t*>(value));
        case CTC_CHIP_PROP_MAC_LED_EN:
            chip::mac_leds_running = *static_cast<const uint32_t*>(value) != 0;
            return CTC_E_NONE;
        default:
            return CTC_E_INVALID_PARAM;
        }
    });
}
