// Hands the command records to the host.
#include "base/status.h"

#include <host/command_line.h>
#include <oltswitch/commands.h>

namespace {

constexpr int kDiagnosticNode = 10;

/// In the order of installation, which the host's listings keep.
constexpr cl_cmd_record* kInstalledCommands[] = {
    &cl_debug_cmd,
    &cl_debug_show_cmd,
    &cl_show_fp_rule_detail_cmd,
    &cl_set_debug_rx_cmd,
    &cl_show_fdb_entry_by_port_fdb_cmd,
    &cl_show_fdb_entry_by_vlan_fdb_cmd,
    &cl_show_fdb_entry_by_mac_fdb_cmd,
    &cl_show_fdb_entry_by_static_fdb_cmd,
    &cl_show_fdb_entry_by_port_vlan_fdb_cmd,
    &cl_show_fdb_entry_by_all_fdb_cmd,
    &cl_show_mcast_port_cmd,
    &cl_add_mcast_address_cmd,
    &cl_delete_mcast_address_cmd,
    &cl_add_mcast_port_cmd,
    &cl_delete_mcast_port_cmd,
    &cl_set_mcast_groupid_cmd,
    &cl_show_mcast_all_cmd,
    &cl_switch_set_fdb_expansion_en_cmd,
    &cl_switch_set_vlan_translate_expansion_en_cmd,
};

} // namespace

int switch_cmd_init()
{
    for (cl_cmd_record* record : kInstalledCommands) {
        install_element(kDiagnosticNode, record);
    }
    return SWITCH_E_NONE;
}
