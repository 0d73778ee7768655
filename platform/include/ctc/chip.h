// The chip's own identity.
#pragma once

#include <cstdint>

extern "C" {
/// The global chip id of local chip `lchip`.
int ctc_get_gchip_id(uint8_t lchip, uint8_t* gchip_id);
}

/// The chip's sensors; type 0 is its temperature.
enum ctc_chip_sensor_type_t : uint8_t {
    CTC_CHIP_SENSOR_TEMP = 0,
};

extern "C" {
int ctc_get_chip_sensor(uint8_t lchip, ctc_chip_sensor_type_t type, uint32_t* value);
/// The smallest frame that the chip's ports accept, chip-wide and per port.
int ctc_set_min_frame_size(uint8_t index, uint16_t size);
int ctc_port_set_min_frame_size(uint32_t gport, uint8_t size);
}
