/*
 * Translates a logical port to its first gport and first SerDes lane, then repeats a swing of four
 * lanes to SGMII and back to XAUI. Errors travel up through TRY, so a refused step leaves the
 * lanes and MACs as they were at that moment, with nothing rolled back.
 */
#include "features/port/lane_toggle.h"

#include "base/bytes.h"
#include "base/report.h"
#include "core/model/port_conversion.h"
#include "core/model/port_gports.h"
#include "features/port/serdes.h"

#include <ctc/mac.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kLanes = 4;

// Sets consecutive lanes starting at base: base 12 covers lanes 12 to 15. The caller's site is
// passed on, so a failure here is reported under the same site as the swing's own.
int lanes_to(int32_t base, uint32_t mode, Site site = Site::here())
{
    for (uint32_t i = 0; i < kLanes; ++i) {
        TRY(fatal_if_failed(switch_ctc_serdes_mode_set(low8(base + i), mode),
                            "ctc_chip_set_serdes_mode(0, &serdes_info)", site));
    }
    return SWITCH_E_NONE;
}

int one_swing(Gport gport, int32_t base, Site site = Site::here())
{
    TRY(fatal_if_failed(ctc_port_set_mac_en(gport, false), "ctc_port_set_mac_en(gport , 0)", site));
    TRY(lanes_to(base, SWITCH_SERDES_MODE_SGMII, site));
    for (uint32_t i = 0; i < kLanes; ++i) {
        TRY(fatal_if_failed(ctc_port_set_mac_en(gport + i, true), "ctc_port_set_mac_en((gport + i) , 1)", site));
    }
    // Touches the first gport only, and its result is not tested.
    ctc_port_set_auto_neg(gport, 0);
    // All four MACs go off before their lanes change mode again.
    for (uint32_t i = 0; i < kLanes; ++i) {
        TRY(fatal_if_failed(ctc_port_set_mac_en(gport + i, false), "ctc_port_set_mac_en((gport + i) , 0)", site));
    }
    TRY(lanes_to(base, SWITCH_SERDES_MODE_XAUI, site));
    for (uint32_t i = 0; i < kLanes; ++i) {
        TRY(fatal_if_failed(ctc_port_set_mac_en(gport, true), "ctc_port_set_mac_en(gport, 1)", site));
    }
    return SWITCH_E_NONE;
}

} // namespace

int mac_change(LogPort port, uint32_t cycles)
{
    const Gport gport = switch_ctc_logic_to_gport_map(static_cast<uint32_t>(port));
    const int32_t base = switch_ctc_logic_to_serdes_map(port);
    REPORT(port, "unit=%d,port=%d => phy_port=0x%x\r\n", 0, port, gport);
    if (static_cast<int32_t>(gport) < 0) {
        REPORT(warning, "unit=%d,port=%d => phy_port=0x%x\r\n", 0, port, gport);
    }
    // Zero cycles touch no hardware and return 0.
    for (uint32_t cycle = 1; cycle <= cycles; ++cycle) {
        TRY(one_swing(gport, base));
    }
    return SWITCH_E_NONE;
}
