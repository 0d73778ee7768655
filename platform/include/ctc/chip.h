// The chip's own identity.
#pragma once

#include <cstdint>

extern "C" {
/// The global chip id of local chip `lchip`.
int ctc_get_gchip_id(uint8_t lchip, uint8_t* gchip_id);
}
