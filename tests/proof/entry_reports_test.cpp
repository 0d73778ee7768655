// Every entry, called with each boundary value as the sweeps call it: a failure other than a bad port is reported
// once, last, at the entry's level and in the entry's own name; a success, a bad port and the silent entries
// report nothing in the entry's name.
#include "support/entry_sweep.h"

#include <oltswitch/debug.h>
#include <oltswitch/status.h>

#include <set>
#include <string_view>

namespace {

using entries::Choice;
using entries::EntryForm;

/// The entries that report at the warning level; every other entry that reports does so at the error level.
const std::set<std::string_view> kWarningEntries = {
    "hw_driver_add_mac",
    "hw_driver_add_mac_w_check",
    "hw_driver_add_l3_static_mac",
    "hw_driver_set_port_priority",
    "hw_driver_set_port_learn",
    "hw_driver_set_port_work_mode",
    "hw_driver_add_mcast_port",
    "hw_driver_add_mcast_port_with_groupid",
    "hw_driver_add_l3_intf",
    "hw_driver_delete_l3_intf",
    "hw_driver_set_cosq_sched",
    "hw_driver_delete_qos_item_by_stream",
    "hw_driver_lookup_entry_by_stream",
    "hw_driver_lookup_stat_id_by_stream",
    "hw_driver_get_stat_id_by_entry",
    "hw_driver_get_port_link_status",
    "hw_driver_get_port_speed",
    "hw_driver_lookup_port_by_mac_vid",
    "hw_driver_get_port_info_by_mac_vid",
    "hw_driver_get_fdb_entry",
    "hw_driver_get_vpls_fdb_entry",
    "hw_driver_trunk_port_modify_to_peer",
    "hw_driver_is_gport_local",
    "hw_driver_gport_local_to_remote",
    "hw_driver_gport_remote_to_local",
    "hw_driver_port_dscp_map_enable_set",
    "hw_driver_port_dscp_map_enable_get",
    "hw_driver_port_dscp_map_set",
    "hw_driver_port_dscp_map_get",
};

/// The entries that never report: the two silent lookups, and the refusals with a fixed result.
const std::set<std::string_view> kSilentEntries = {
    "hw_driver_get_vlan_port_flag", "hw_driver_volt_port_internal_to_logical",
    "hw_driver_set_igmp_enable",    "hw_driver_set_ospf_to_cpu",
    "hw_driver_set_dhcp_to_cpu",    "hw_driver_set_voip_dhcp_to_cpu",
};

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

using EntryReports = EntrySweep;

TEST_P(EntryReports, NameTheEntryAtItsLevelOnceForEachFailureButABadPort)
{
    const EntryForm& entry = GetParam();
    const bool silent = kSilentEntries.contains(entry.name);
    const char* prefix = kWarningEntries.contains(entry.name) ? "Waring: " : "Error: ";
    const std::string position = std::string(entry.name) + " line,N\r\nrv=";
    g_switch_debug_flags = 1U << SWITCH_DEBUG_ERROR | 1U << SWITCH_DEBUG_WARN;
    for (const Choice& choice : entries::boundary_choices(entry)) {
        int status = 0;
        const std::string text = console_of([&] { status = entry.call_with(choice); });
        const std::string call = entries::describe(entry, choice) + " gave " + std::to_string(status);
        const bool reported = !silent && status < 0 && status != SWITCH_E_PORT;
        ASSERT_EQ(occurrences(text, position), reported ? 1U : 0U) << call << "\n" << text;
        if (!reported) {
            continue;
        }
        // The report is the last thing printed: its position line and one line with the status and its text.
        const std::string head = prefix + position + std::to_string(status) + " ";
        const size_t at = text.rfind(head);
        ASSERT_NE(at, std::string::npos) << call << "\n" << text;
        const std::string tail = text.substr(at + head.size());
        EXPECT_EQ(tail.find("\r\n"), tail.size() - 2) << call << "\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryReports, testing::ValuesIn(entries::entry_forms()), entry_name);

TEST(EntryReports, NameOnlyEntriesOfTheTable)
{
    std::set<std::string_view> in_table;
    for (const EntryForm& entry : entries::entry_forms()) {
        in_table.insert(entry.name);
    }
    for (const auto* names : {&kWarningEntries, &kSilentEntries}) {
        for (const std::string_view name : *names) {
            EXPECT_TRUE(in_table.contains(name)) << name;
        }
    }
}

} // namespace
