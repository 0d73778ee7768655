/*
 * Turns a vOLT and a logical port into the gports behind them and writes one on/off value to two
 * settings of each gport, the default VLAN and the S-tag operation. Nothing is remembered here, so
 * callers must switch the mode back themselves.
 */
#include "core/volt/vlan0_mode.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/chip_tables.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"

#include <ctc/port.h>
#include <oltswitch/status.h>

#include <array>

int switch_ctc_set_port_pvlan_opration(uint32_t unit, uint32_t volt_id, LogPort port, uint32_t mode)
{
    REPORT(param, "unit %d volt %d port %d mode %d\n\r", static_cast<int32_t>(unit), static_cast<int32_t>(volt_id),
           port, static_cast<int32_t>(mode));
    CHECK_RANGE(mode, SWITCH_VLAN0_ON, SWITCH_VLAN0_OFF);
    CHECK_RANGE(volt_id, 0, SWITCH_VOLT_EXTEND_VOLT_ID);
    // Tested after the range checks, so a bad mode or vOLT is still an error for a remote uplink.
    if (switch_log_port_is_remote_uplink(port) != 0) {
        return SWITCH_E_NONE;
    }
    std::array<uint32_t, kMaxPortGports> gport_id_lst{};
    uint32_t count = 0;
    TRY(switch_volt_port_logical_to_gport(volt_id, port, gport_id_lst.data(), &count));
    // Both settings are disable switches, hence the inversion: mode ON (0) writes 1 and mode OFF
    // (1) writes 0.
    const uint32_t value = mode == SWITCH_VLAN0_ON ? 1 : 0;
    for (uint32_t i = 0; i < count; ++i) {
        SDK_NOTE_AS(error, "ctc_port_set_property(gport_id_lst[i], CTC_PORT_PROP_ADD_DEFAULT_VLAN_DIS, value)",
                    ctc_port_set_property(gport_id_lst[i], CTC_PORT_PROP_ADD_DEFAULT_VLAN_DIS, value));
        SDK_NOTE_AS(error,
                    "switch_ctc_set_lport_stag_operation_dis( unit, CTC_MAP_GPORT_TO_LPORT(gport_id_lst[i]), value)",
                    switch_ctc_set_lport_stag_operation_dis(unit, lport_of(gport_id_lst[i]), value));
    }
    return SWITCH_E_NONE;
}
