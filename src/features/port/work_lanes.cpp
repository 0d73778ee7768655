// The lanes that each work mode programs.
#include "base/check.h"
#include "base/fixed_list.h"
#include "base/report.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/port/port_reach.h"
#include "features/port/serdes.h"
#include "features/port/work_mode.h"

#include <oltswitch/status.h>

namespace {

constexpr uint32_t kLanesPerFourLaneGport = 4;
constexpr uint32_t kHundredGigLanes = 4;
constexpr uint32_t kMaxFortyGigCount = 2;
constexpr uint16_t kHundredGigFfe[] = {0, 9, 55, 0}; ///< the equaliser of a 100G lane

struct HundredGigSlots {
    int32_t device_type;
    int first, second;
};

constexpr HundredGigSlots kHundredGigSlots[] = {
    {SWITCH_DEVICE_TYPE_17, 4, 5},
    {SWITCH_DEVICE_TYPE_18, 10, 11},
    {SWITCH_DEVICE_TYPE_15, 11, 12},
};

bool takes_hundred_gig(LogPort port)
{
    if (port == switch_log_port_uplink_a(1) || port == switch_log_port_uplink_b(1)) {
        return true;
    }
    for (const HundredGigSlots& slots : kHundredGigSlots) {
        if (slots.device_type == g_device_type) {
            return port == switch_log_port_slot(slots.first) || port == switch_log_port_slot(slots.second);
        }
    }
    return false;
}

/// The first `lanes` lanes of the port to `mode`, their results not looked at; the lane translation's code.
int program_lanes(LogPort port, uint32_t lanes, uint32_t mode)
{
    SerdesList serdes;
    TRY(switch_port_serdes(port, &serdes));
    for (size_t i = 0; i < serdes.size() && i < lanes; ++i) {
        switch_ctc_serdes_mode_set(serdes[i], mode);
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_port_work_mode_xaui_set(LogPort port)
{
    return switch_log_port_is_slot(port) != 0 ? program_lanes(port, kLanesPerFourLaneGport, SWITCH_SERDES_MODE_XAUI)
                                              : SWITCH_E_PARAM;
}

int switch_port_work_mode_dxaui_set(LogPort port)
{
    return switch_log_port_is_slot(port) != 0 ? program_lanes(port, kLanesPerFourLaneGport, SWITCH_SERDES_MODE_DXAUI)
                                              : SWITCH_E_PARAM;
}

int switch_port_work_mode_10gkr_set(LogPort port, uint32_t gport_cnt)
{
    if (gport_cnt < 1 || gport_cnt > kMaxPortGports || switch_log_port_is_slot(port) == 0) {
        return SWITCH_E_PARAM;
    }
    return program_lanes(port, gport_cnt, SWITCH_SERDES_MODE_XFI);
}

int switch_port_work_mode_40gkr4_set(LogPort port, uint32_t gport_cnt)
{
    if (gport_cnt < 1 || gport_cnt > kMaxFortyGigCount || switch_log_port_is_slot(port) == 0) {
        return SWITCH_E_PARAM;
    }
    return program_lanes(port, kLanesPerFourLaneGport * gport_cnt, SWITCH_SERDES_MODE_XLG);
}

int switch_port_work_mode_100gkr4_set(LogPort port)
{
    if (!takes_hundred_gig(port)) {
        return SWITCH_E_PARAM;
    }
    SerdesList serdes;
    TRY(switch_port_serdes(port, &serdes));
    for (size_t i = 0; i < serdes.size() && i < kHundredGigLanes; ++i) {
        if (switch_ctc_serdes_mode_set(serdes[i], SWITCH_SERDES_MODE_CG) < 0) {
            break;
        }
        const auto& c = kHundredGigFfe;
        if (switch_ctc_serdes_ffe_set(serdes[i], c[0], c[1], c[2], c[3]) < 0) {
            REPORT(error, "set serdes serdes_id_lst[i] ffe error rv %d\n\r", serdes[i]);
        }
    }
    return SWITCH_E_NONE;
}

int switch_port_work_mode_sgmii_set(LogPort port)
{
    return switch_log_port_is_uplink(port) != 0 ? program_lanes(port, 1, SWITCH_SERDES_MODE_SGMII) : SWITCH_E_PARAM;
}

int switch_port_work_mode_xfi_set(LogPort port)
{
    return switch_log_port_is_uplink(port) != 0 ? program_lanes(port, 1, SWITCH_SERDES_MODE_XFI) : SWITCH_E_PARAM;
}

int switch_port_work_mode_none_set(LogPort port)
{
    CHECK_RANGE(port, 0, kLastLogPort);
    return program_lanes(port, kMaxPortGports, SWITCH_SERDES_MODE_NONE);
}
