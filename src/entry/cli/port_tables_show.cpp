// Commands that list the port model: the physical gports with their internal ports, the internal gports in use,
// and the logical ports with their gports, PONs, ACL label groups and SERDES lanes.
#include "base/gport.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/pon_map.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "entry/cli/command.h"
#include "entry/cli/model_locks.h"
#include "features/port/work_mode.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

namespace {

/// What a show of one unknown gport or port returns.
constexpr int kNoSuchEntry = 2;
/// The PONs that one lane can carry, with room to spare.
constexpr int kLanePonRoom = 16;

Gport internal_gport(uint32_t lport, bool on_peer_chip)
{
    return gport_of(on_peer_chip ? peer_chip_of(g_switch_gchip_id) : g_switch_gchip_id, lport);
}

/// One line per vOLT 0 to 7 that has an internal port on the gport.
void show_internal_ports(Terminal* vty, const switch_volt_phy_gport_entry& entry, const char* indent)
{
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        if (entry.int_port_id[volt] == 0) {
            continue;
        }
        print_to(vty, "%svolt_%d internal_port: 0x%04x ", indent, static_cast<int>(volt),
                 internal_gport(entry.int_port_id[volt], entry.remote_flag == 1));
        print_to(vty, entry.volt_id[volt] == 1 ? "(member)\r\n" : "\r\n");
    }
}

void show_phy_gport(Terminal* vty, const switch_volt_phy_gport_entry& entry)
{
    print_to(vty, "--------- PHYSICAL PORT 0x%04x ---------\r\n", entry.phy_gport_id);
    print_to(vty, "serdes_id: %d\r\n", static_cast<int>(switch_gport_id_to_serdes_id(entry.phy_gport_id)));
    print_to(vty, "log_port_id: %d\r\n", static_cast<int>(entry.log_port_id));
    if (entry.int_port_enabled != 1) {
        print_to(vty, "internal port: disable\r\n");
        for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
            if (entry.volt_id[volt] == 1) {
                print_to(vty, "  volt_%d\r\n", static_cast<int>(volt));
            }
        }
    } else {
        print_to(vty, "internal port: enable\r\n");
        show_internal_ports(vty, entry, "  ");
    }
    print_to(vty, "\r\n");
}

void show_all_phy_gports(Terminal* vty)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    if (switch_volt_phy_gport_tab_get_first(&entry) != SWITCH_E_NONE) {
        print_to(vty, "No physical port\r\n");
        return;
    }
    while (entry != nullptr) {
        show_phy_gport(vty, *entry);
        const switch_volt_phy_gport_entry* shown = entry;
        switch_volt_phy_gport_tab_get_next(shown, &entry);
    }
    print_to(vty, "\r\n");
}

const char* work_mode_name(uint32_t mode)
{
    return mode < g_switch_work_mode_str.size() ? g_switch_work_mode_str[mode] : "";
}

/// The channels of a slot port, each with the internal ports of vOLTs 0 to 8.
void show_channels(Terminal* vty, const switch_log_port_entry& entry)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        print_to(vty, "channel agg      : %d\r\n", static_cast<int>(entry.channel_agg[channel]));
        print_to(vty, "internal ports: \r\n");
        for (const uint32_t lport : entry.internal_lport[channel]) {
            print_to(vty, "0x%04x ", internal_gport(lport, false));
        }
        print_to(vty, "\r\n");
    }
    print_to(vty, "\r\n");
}

void show_lane_pons(Terminal* vty, int32_t slot, int32_t seq)
{
    uint32_t pons[kLanePonRoom] = {};
    uint32_t count = 0;
    switch_phy_gport_seq_id_to_pon(slot, seq, pons, &count);
    count = std::min<uint32_t>(count, kLanePonRoom);
    if (count == 0) {
        return;
    }
    print_to(vty, " PON <");
    for (uint32_t i = 0; i + 1 < count; ++i) {
        print_to(vty, "%d,", static_cast<int>(pons[i]));
    }
    print_to(vty, "%d>", static_cast<int>(pons[count - 1]));
}

void show_gports_and_pons(Terminal* vty, LogPort port, const PortGports& gports)
{
    const int32_t slot = switch_log_port_id_to_slot_id(port);
    int32_t seq = 0;
    for (const Gport gport : gports) {
        print_to(vty, "  phy_gport_id: 0x%04x", gport);
        show_lane_pons(vty, slot, seq++);
        print_to(vty, "\r\n");
    }
    print_to(vty, "\r\n");
}

void show_gport_internal_ports(Terminal* vty, const PortGports& gports)
{
    print_to(vty, "volt internal_port:\r\n");
    for (const Gport gport : gports) {
        print_to(vty, "  phy_gport_id: 0x%04x\r\n", gport);
        switch_volt_phy_gport_entry* entry = nullptr;
        if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry) != SWITCH_E_NONE) {
            print_to(vty, "    error: no such phy_port\r\n");
            continue;
        }
        show_internal_ports(vty, *entry, "    ");
    }
    print_to(vty, "\r\n");
}

void show_acl_group(Terminal* vty, const switch_acl_label_groups& groups)
{
    print_to(vty, "(ingress: %d class_id: %d;  egress: %d class_id: %d)\r\n", static_cast<int>(groups.ingress_group_id),
             static_cast<int>(groups.ingress_class_id), static_cast<int>(groups.egress_group_id),
             static_cast<int>(groups.egress_class_id));
}

void show_acl_groups(Terminal* vty, const switch_log_port_entry& entry)
{
    print_to(vty, "uplink_acl_group: ");
    show_acl_group(vty, entry.uplink_acl);
    print_to(vty, "slot_acl_group:\r\n");
    for (uint32_t volt = 0; volt < static_cast<uint32_t>(kVoltIdCount); ++volt) {
        print_to(vty, "  volt_%d: ", static_cast<int>(volt));
        show_acl_group(vty, entry.slot_acl[volt]);
    }
    print_to(vty, "\r\n");
}

void show_serdes(Terminal* vty, const switch_log_port_entry& entry)
{
    print_to(vty, "serdes_cnt: %d\r\n", static_cast<int>(entry.phy_ports_cnt));
    const uint32_t count = std::min<uint32_t>(entry.phy_ports_cnt, kMaxPortGports);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t gport = entry.phy_ports[i];
        print_to(vty, "  serdes_id: %d  phy_gport_id: 0x%04x\r\n",
                 static_cast<int>(switch_gport_id_to_serdes_id(static_cast<int32_t>(gport))), gport);
    }
    print_to(vty, "\r\n");
}

void show_log_port(Terminal* vty, LogPort port, bool alone)
{
    if (port < 0 || port > kLastLogPort) {
        return; // the record getter trusts its port
    }
    switch_log_port_entry* entry = nullptr;
    switch_log_port_tab_get(port, &entry);
    print_to(vty, "--------- LOGICAL PORT %d ---------\r\n", port);
    if (alone) {
        print_to(vty, "work_mode         : %s\r\n", work_mode_name(entry->work_mode));
    } else {
        print_to(vty, "work_mode         : %d\r\n", static_cast<int>(entry->work_mode));
    }
    print_to(vty, "mac_en            : %d\r\n", static_cast<int>(entry->mac_en));
    print_to(vty, "autoneg_en        : %d\r\n", static_cast<int>(entry->autoneg_en));
    print_to(vty, "untagged_vid      : %d\r\n", static_cast<int>(entry->untagged_vid));
    print_to(vty, "\r\n");
    if (alone && switch_log_port_is_slot(port) == 1) {
        show_channels(vty, *entry);
    }
    print_to(vty, "phy_port_cnt: %d\r\n", static_cast<int>(entry->used_phy_gport_id_cnt));
    PortGports gports;
    switch_port_gports(port, &gports);
    show_gports_and_pons(vty, port, gports);
    show_gport_internal_ports(vty, gports);
    show_acl_groups(vty, *entry);
    show_serdes(vty, *entry);
}

/// The ports that the listing covers, and the other main card's uplinks, which can be asked for alone.
bool is_listed_port(LogPort port)
{
    const bool in_range = port >= first_slot_log_port() && port <= switch_last_own_log_port();
    return in_range || switch_log_port_is_remote(port) == 1;
}

} // namespace

COMMAND(cl_switch_phy_gport_show_cmd, cl_switch_phy_gport_show_func, "show phy-port {gport-id <portid>}*1",
        "show config\r\nshow physical port config\r\ngport id\r\n<port id>\r\n")
{
    const cli::ModelLocks locks;
    print_to(vty, "\r\n");
    if (words.count() == 0) {
        show_all_phy_gports(vty);
        return cli::kDone;
    }
    const uint32_t gport = words.number(0);
    switch_volt_phy_gport_entry* entry = nullptr;
    if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry) != SWITCH_E_NONE) {
        print_to(vty, "No such physical port(0x%04x)\r\n", gport);
        return kNoSuchEntry;
    }
    show_phy_gport(vty, *entry);
    return cli::kDone;
}

COMMAND(cl_switch_volt_used_int_gport_show_cmd, cl_switch_volt_used_int_gport_show_func, "show volt-int-port-used",
        "show config\r\nshow volt used internal port config\r\n")
{
    const cli::ModelLocks locks;
    print_to(vty, "\r\n");
    switch_volt_used_int_gport_entry* entry = nullptr;
    if (switch_volt_used_int_gport_tab_get_first(&entry) != SWITCH_E_NONE) {
        print_to(vty, "No internal port\r\n");
        return cli::kDone;
    }
    while (entry != nullptr) {
        print_to(vty, "INTERNAL_PORT=0x%04x : VOLT=%d LOG_PORT=%d CHANNEL AGG=%d\n\r", entry->int_gport_id,
                 static_cast<int>(entry->volt_id), static_cast<int>(entry->log_port_id),
                 static_cast<int>(entry->channel_agg_id));
        const switch_volt_used_int_gport_entry* shown = entry;
        switch_volt_used_int_gport_tab_get_next(shown, &entry);
    }
    return cli::end_line(vty);
}

COMMAND(cl_switch_log_port_show_cmd, cl_switch_log_port_show_func, "show log-port {port-id <portid>}*1",
        "show config\r\nshow logical port config\r\nlogical port id\r\n<id>\r\n")
{
    const cli::ModelLocks locks;
    print_to(vty, "\r\n");
    if (words.count() == 0) {
        for (LogPort port = first_slot_log_port(); port <= switch_last_own_log_port(); ++port) {
            show_log_port(vty, port, false);
        }
        return cli::end_line(vty);
    }
    const auto port = static_cast<LogPort>(words.number(0));
    if (!is_listed_port(port)) {
        print_to(vty, "No such logical port(%d)\r\n", port);
        return kNoSuchEntry;
    }
    show_log_port(vty, port, true);
    return cli::kDone;
}
