/*
 * Reads the chip's sensor into a local first, so a failed read returns before the caller's output
 * is written.
 */
#include "features/port/chip_temperature.h"

#include "base/check.h"
#include "base/gport.h"

#include <ctc/chip.h>
#include <oltswitch/status.h>

namespace {

// Masked out of the result: a reading of 0x80000037 is handed on as 0x37, which is 55.
constexpr uint32_t kReadingFlag = 1U << 31;

} // namespace

int switch_ctc_get_chip_temperature(uint32_t /*unit*/, uint32_t* temperature)
{
    CHECK_NOT_NULL(temperature);
    const uint8_t lchip = kLocalChip;
    const ctc_chip_sensor_type_t type = CTC_CHIP_SENSOR_TEMP;
    uint32_t value = 0;
    SDK_TRY(ctc_get_chip_sensor(lchip, type, &value));
    *temperature = value & ~kReadingFlag;
    return SWITCH_E_NONE;
}
