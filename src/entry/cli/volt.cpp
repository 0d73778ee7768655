// Commands that make logical ports members of vOLTs and that join or leave a port's VLAN in one vOLT.
#include "core/model/numbering.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "core/volt/volt_objects.h"
#include "entry/cli/command.h"
#include "entry/cli/model_locks.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

namespace {

enum PortVlanWord : int { kVolt, kPort, kVlan };

/// The join and the leave index the vOLT table with all three words, so none may lie outside it.
bool port_vlan_words_valid(uint32_t volt, uint32_t port, uint32_t vid)
{
    return volt < SWITCH_VOLT_CNT && port >= static_cast<uint32_t>(kFirstLogPort) &&
           port <= static_cast<uint32_t>(kLastLogPort) && vid >= kFirstVlan && vid <= kLastVlan;
}

/// The join and the leave of one vOLT's VLAN share their words; the operations expect the vOLT lock held.
template <int (*Operation)(uint32_t, int32_t, uint32_t)>
int on_port_vlan(Terminal* vty, const cli::Words& words)
{
    const uint32_t volt = words.number(kVolt);
    const uint32_t port = words.number(kPort);
    const uint32_t vid = words.number(kVlan);
    if (!port_vlan_words_valid(volt, port, vid)) {
        return cli::print_result(vty, SWITCH_E_PARAM);
    }
    const cli::ModelLocks locks;
    Operation(volt, static_cast<LogPort>(port), vid);
    return cli::kDone;
}

} // namespace

COMMAND(cl_switch_volt_obj_set_cmd, cl_switch_volt_obj_set_func, "set volt-obj volt-id <id> port-id <id>",
        "set config\r\nset volt object config\r\nvold id\r\n<id>\r\nlogical port id\r\n<id>\r\n")
{
    cli::locked([&] {
        return switch_volt_obj_add(static_cast<int32_t>(words.number(0)), static_cast<int32_t>(words.number(1)));
    });
    return cli::kDone;
}

COMMAND(cl_switch_volt_obj_del_cmd, cl_switch_volt_obj_del_func, "no volt-obj volt-id <id> port-id <id>",
        "delete config\r\ndelete volt object config\r\nvold id\r\n<id>\r\nlogical port id\r\n<id>\r\n")
{
    cli::locked([&] {
        return switch_volt_obj_del(static_cast<int32_t>(words.number(0)), static_cast<int32_t>(words.number(1)));
    });
    return cli::kDone;
}

COMMAND(cl_switch_volt_port_vlan_set_cmd, cl_switch_volt_port_vlan_set_func,
        "set volt-port-vlan volt-id <id> port-id <id> vlan-id <id>",
        "set config\r\nset volt port vlan config\r\nvold id\r\n<id>\r\nlogical port id\r\n<id>\r\nvlan id\r\n<id>\r\n")
{
    return on_port_vlan<switch_volt_port_vlan_set_on_volt>(vty, words);
}

COMMAND(cl_switch_volt_port_vlan_del_cmd, cl_switch_volt_port_vlan_del_func,
        "no volt-port-vlan volt-id <id> port-id <id> vlan-id <id>",
        "delete config\r\ndelete volt port vlan config\r\nvold id\r\n<id>\r\nlogical port id\r\n<id>\r\nvlan "
        "id\r\n<id>\r\n")
{
    return on_port_vlan<switch_volt_port_vlan_del_on_volt>(vty, words);
}
