// The SERDES lanes behind the front ports: setting a lane's mode and its transmit equaliser, resetting them all at
// start-up, and reading a lane mode as a work mode. No lock: callers hold theirs (the work modes the vOLT lock).
#pragma once

#include "base/types.h"

#include <cstdint>

/// The SDK's lane modes, as the driver names them.
enum switch_serdes_mode : uint32_t {
    SWITCH_SERDES_MODE_NONE = 0,
    SWITCH_SERDES_MODE_XFI = 1,
    SWITCH_SERDES_MODE_SGMII = 2,
    SWITCH_SERDES_MODE_XSGMII = 3,
    SWITCH_SERDES_MODE_QSGMII = 4,
    SWITCH_SERDES_MODE_XAUI = 5,
    SWITCH_SERDES_MODE_DXAUI = 6,
    SWITCH_SERDES_MODE_XLG = 7,
    SWITCH_SERDES_MODE_CG = 8,
    SWITCH_SERDES_MODE_2DOT5G = 9,
    SWITCH_SERDES_MODE_COUNT,
};

/// The name of a lane mode; "UNKNOWN" for a code past the last.
const char* switch_serdes_mode_name(uint32_t mode);

/// Sets the lane's mode. The SDK's result, not reported.
int switch_ctc_serdes_mode_set(uint8_t serdes, uint32_t mode);

/// Gives the lane its four transmit equaliser coefficients. The SDK's result, not reported.
int switch_ctc_serdes_ffe_set(uint8_t serdes, uint16_t c0, uint16_t c1, uint16_t c2, uint16_t c3);

/// Start-up: every front-port lane to NONE, in chip port order. The first refusal ends the walk; always 0.
int switch_serdes_init();

/// The work mode that a lane mode stands for: NONE, XFI, SGMII (also XSGMII), XAUI or DXAUI; for any other code
/// `work_mode` stays as it is. Always 0.
int switch_port_ctcmode_to_mode(uint8_t serdes_mode, uint8_t* work_mode);
