/*
 * Records the mode, polarity and mapping that the SDK calls set for MAC LEDs, on chip 0 and its
 * two slices only. Mode and polarity are kept per slice and MAC, the mapping once per slice.
 */
#include "chip/led.h"

#include "chip/gate.h"

namespace {

constexpr uint8_t kSliceCount = 2;
constexpr uint16_t kMacCount = 64;

} // namespace

int ctc_chip_set_mac_led_mode(ctc_chip_led_para_t* led, uint32_t led_type)
{
    return chip::call([&]() -> int {
        if (led == nullptr || led_type != CTC_CHIP_MAC_LED || led->lchip != 0 || led->ctl_id >= kSliceCount ||
            led->port_id >= kMacCount) {
            return CTC_E_INVALID_PARAM;
        }
        // The two flags are tested apart, so one call may set the mode, the polarity or both. With
        // neither flag it succeeds and stores nothing.
        if ((led->op_flag & CTC_CHIP_LED_MODE_SET_OP) != 0) {
            chip::led_modes.set({led->ctl_id, led->port_id}, led->first_mode);
        }
        if ((led->op_flag & CTC_CHIP_LED_POLARITY_SET_OP) != 0) {
            chip::led_polarities.set({led->ctl_id, led->port_id}, led->polarity);
        }
        return CTC_E_NONE;
    });
}

int ctc_chip_set_mac_led_mapping(ctc_chip_mac_led_mapping_t* mapping)
{
    return chip::call([&]() -> int {
        if (mapping == nullptr || mapping->p_mac_id == nullptr || mapping->lchip != 0 ||
            mapping->ctl_id >= kSliceCount) {
            return CTC_E_INVALID_PARAM;
        }
        // The two pointers are a range, so mac_num ids are copied in order and the caller may
        // reuse its array afterwards. A mac_num of 0 stores an empty mapping.
        return chip::led_mappings.set(mapping->ctl_id, {mapping->p_mac_id, mapping->p_mac_id + mapping->mac_num});
    });
}
