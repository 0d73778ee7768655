/*
 * Answers chip id and sensor queries from the SDK configuration and the sensor table, and records
 * minimum frame sizes by profile index and by port.
 */
#include "chip/chip_settings.h"
#include "chip/gate.h"
#include "chip/init.h"

#include <ctc/chip.h>

int ctc_get_gchip_id(uint8_t lchip, uint8_t* gchip_id)
{
    return chip::call([&]() -> int {
        const chip::SdkConfig& sdk = chip::sdk_config();
        if (gchip_id == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // `started_chips` has one bit per local chip: with the value 1, chip 0 passes and chip 1
        // is refused. The range test comes first because it bounds both the shift and the index
        // into `gchip`.
        if (lchip >= CTC_MAX_LOCAL_CHIPS || (sdk.started_chips & 1U << lchip) == 0) {
            return CTC_E_INVALID_PARAM;
        }
        *gchip_id = sdk.cfg.gchip[lchip];
        return CTC_E_NONE;
    });
}

int ctc_get_chip_sensor(uint8_t lchip, ctc_chip_sensor_type_t type, uint32_t* value)
{
    return chip::call([&]() -> int {
        if (value == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (lchip >= CTC_MAX_LOCAL_CHIPS) {
            return CTC_E_INVALID_PARAM;
        }
        *value = chip::sensors.value_or(type);
        return CTC_E_NONE;
    });
}

int ctc_set_min_frame_size(uint8_t index, uint16_t size)
{
    return chip::call([&]() -> int { return chip::min_frame_sizes.set(index, size); });
}

int ctc_port_set_min_frame_size(uint32_t gport, uint8_t size)
{
    return chip::call([&]() -> int { return chip::port_min_frame_sizes.set(gport, size); });
}
