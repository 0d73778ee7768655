/*
 * Wraps the SDK's calls for lane mode and transmit equaliser, and translates lane modes into names
 * and work modes. The setters fill a zeroed SDK record and hand back the SDK's result, while the
 * start-up reset uses the mode setter on lane after lane and swallows a refusal.
 */
#include "features/port/serdes.h"

#include "base/bytes.h"
#include "base/gport.h"
#include "core/model/port_conversion.h"
#include "features/port/work_mode.h"

#include <ctc/serdes.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>

#include <array>

namespace {

// Indexed by mode code, so the order must follow switch_serdes_mode; a missing name would leave a
// null pointer at the end.
constexpr std::array<const char*, SWITCH_SERDES_MODE_COUNT> kSerdesModeNames = {
    "NONE", "XFI", "SGMII", "XSGMII", "QSGMII", "XAUI", "DXAUI", "XLG", "CG", "2DOT5G",
};

} // namespace

const char* switch_serdes_mode_name(uint32_t mode)
{
    return mode < kSerdesModeNames.size() ? kSerdesModeNames[mode] : "UNKNOWN";
}

int switch_ctc_serdes_mode_set(uint8_t serdes, uint32_t mode)
{
    ctc_chip_serdes_info_t serdes_info{};
    serdes_info.serdes_id = serdes;
    serdes_info.serdes_mode = mode;
    return ctc_chip_set_serdes_mode(kLocalChip, &serdes_info);
}

int switch_ctc_serdes_ffe_set(uint8_t serdes, uint16_t c0, uint16_t c1, uint16_t c2, uint16_t c3)
{
    ctc_chip_serdes_ffe_t ffe{};
    ffe.serdes_id = serdes;
    // Set on each call, so the four coefficients replace the lane's equaliser setting and switch
    // it on together.
    ffe.enable = 1;
    ffe.coefficient[0] = c0;
    ffe.coefficient[1] = c1;
    ffe.coefficient[2] = c2;
    ffe.coefficient[3] = c3;
    return ctc_chip_set_property(kLocalChip, CTC_CHIP_PROP_SERDES_FFE, &ffe);
}

int switch_serdes_init()
{
    for (int index = kFirstFrontChipPort; index < kChipPortCount; ++index) {
        // A refusal leaves this lane and the later ones in the mode they had.
        if (switch_ctc_serdes_mode_set(low8(g_switch_serdes_id[index]), SWITCH_SERDES_MODE_NONE) < 0) {
            break;
        }
    }
    return SWITCH_E_NONE;
}

int switch_port_ctcmode_to_mode(uint8_t serdes_mode, uint8_t* work_mode)
{
    switch (serdes_mode) {
    case SWITCH_SERDES_MODE_NONE:
        *work_mode = SWITCH_WORK_MODE_NONE;
        break;
    case SWITCH_SERDES_MODE_XFI:
        *work_mode = SWITCH_WORK_MODE_XFI;
        break;
    // Two lane modes share one work mode: codes 2 and 3 both give SGMII, so the mapping cannot be
    // reversed.
    case SWITCH_SERDES_MODE_SGMII:
    case SWITCH_SERDES_MODE_XSGMII:
        *work_mode = SWITCH_WORK_MODE_SGMII;
        break;
    case SWITCH_SERDES_MODE_XAUI:
        *work_mode = SWITCH_WORK_MODE_XAUI;
        break;
    case SWITCH_SERDES_MODE_DXAUI:
        *work_mode = SWITCH_WORK_MODE_DXAUI;
        break;
    // QSGMII, XLG, CG and 2DOT5G land here too. The result is still 0, so the caller must preset
    // *work_mode to notice them.
    default:
        break;
    }
    return SWITCH_E_NONE;
}
