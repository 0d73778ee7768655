#include "entry/startup/volt_init.h"

#include "base/check.h"
#include "core/classify/scl_entry_ids.h"
#include "core/model/card_types.h"
#include "core/model/gport_tables.h"
#include "core/model/internal_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/used_fids.h"
#include "core/volt/volt_objects.h"
#include "features/redirect/s_c_forward_table.h"

#include <oltswitch/status.h>
#include <oltswitch/volt.h>

#include <array>

namespace {

constexpr uint32_t kMaxVoltGports = 96;

/// The member ports of a vOLT 0 to 8; -4 for another, which the vOLT table (indexed unchecked) does not hold.
int members_of(uint32_t volt, std::array<uint32_t, kLogPortCount>* ports, uint32_t* count, Site site = Site::here())
{
    TRY(check_max("volt", volt, SWITCH_VOLT_EXTEND_VOLT_ID, site));
    return switch_volt_tab_member_get(volt, ports->data(), count);
}

} // namespace

int switch_volt_init()
{
    switch_volt_mutex_init();
    switch_volt_tab_init();
    switch_log_port_tab_init();
    switch_volt_phy_gport_tab_init();
    switch_volt_used_int_gport_tab_init();
    switch_volt_used_fid_tab_init();
    switch_volt_free_entry_id_tab_init();
    switch_card_type_init();
    switch_log_port_phy_sequence_toggle_flag_init();
    switch_volt_s_c_entry_tab_init();
    switch_volt_int_port_init();
    return SWITCH_E_NONE;
}

int switch_volt_gport_get_uplink_all(uint32_t volt, uint32_t* gports, uint32_t* count)
{
    std::array<uint32_t, kLogPortCount> members{};
    uint32_t member_count = 0;
    TRY(members_of(volt, &members, &member_count));
    uint32_t found = 0;
    for (uint32_t i = 0; i < member_count; ++i) {
        const auto port = static_cast<LogPort>(members[i]);
        if (switch_log_port_is_uplink(port) == 0) {
            continue;
        }
        PortGports port_gports;
        switch_port_gports(port, &port_gports);
        gports[found++] = port_gports.empty() ? 0 : port_gports.front();
    }
    *count = found;
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_get_all(uint32_t volt, uint32_t* gports, uint32_t* count)
{
    std::array<uint32_t, kLogPortCount> members{};
    uint32_t member_count = 0;
    TRY(members_of(volt, &members, &member_count));
    uint32_t found = 0;
    for (uint32_t i = 0; i < member_count; ++i) {
        PortGports port_gports;
        if (switch_port_gports(static_cast<LogPort>(members[i]), &port_gports) != 0) {
            continue;
        }
        for (const Gport gport : port_gports) {
            gports[found++] = gport;
            if (found == kMaxVoltGports) {
                return SWITCH_E_FULL;
            }
        }
    }
    *count = found;
    return SWITCH_E_NONE;
}

int switch_volt_default_volt_set()
{
    for (LogPort port = SWITCH_LOG_PORT_SLOT_1; port <= switch_last_own_log_port(); ++port) {
        uint32_t used = 0;
        switch_log_port_tab_used_phy_ports_cnt_get(port, &used);
        if (used > 0) {
            switch_volt_obj_add(0, port);
        }
    }
    return SWITCH_E_NONE;
}
