// The S+C services, one record per (vOLT, S-VLAN, C-VLAN): the two endpoints as given and the rules that forward
// each one's frames to the other. Records come and go with their rules.
//
// No lock of its own: every reader and writer holds the vOLT lock.
#pragma once

#include <compare>
#include <cstdint>

/// A C-VLAN that stands for any: the rules then match the S-VLAN alone.
constexpr int32_t kAnyCvlan = 65535;
/// The member ports of one endpoint that carry rules: as many as a trunk has members.
constexpr int kSCMemberRoom = 32;

struct switch_volt_s_c_key {
    int32_t volt_id;
    int32_t svid;
    int32_t cvid;

    auto operator<=>(const switch_volt_s_c_key&) const = default;
};

/// The entry ids of one member's two rules; 0 for none (a member of the other main card, or no member).
struct switch_s_c_rule_pair {
    uint32_t ipv4;
    uint32_t ipv6;
};

using switch_s_c_rule_table = switch_s_c_rule_pair[kSCMemberRoom];

struct switch_volt_s_c_entry {
    switch_volt_s_c_key key;
    uint32_t phy_gport_1;
    uint32_t phy_gport_2;
    switch_s_c_rule_table entry_id_1; ///< the rules of endpoint 1's members, which send to endpoint 2
    switch_s_c_rule_table entry_id_2; ///< and the other way
};
static_assert(sizeof(switch_s_c_rule_table) == 256);

/// How many records the table holds.
extern uint32_t g_switch_volt_s_c_entry_count;

/// Start-up: the table is empty. Always 0.
int switch_volt_s_c_entry_tab_init();
/// The record of `key`, new and empty or the one there already. -2 without memory.
int switch_volt_s_c_entry_tab_set(const switch_volt_s_c_key& key, switch_volt_s_c_entry** entry);
/// Removes the record of `key`; one that is absent counts as removed. Always 0.
int switch_volt_s_c_entry_tab_del(const switch_volt_s_c_key& key);
/// The table's own record of `key`; -7 and null when there is none.
int switch_volt_s_c_entry_tab_get(const switch_volt_s_c_key& key, switch_volt_s_c_entry** entry);
/// 0 when a record has the vOLT and S-VLAN of `key`, whatever its C-VLAN; else -7.
int switch_volt_s_c_entry_tab_get_volt_s(const switch_volt_s_c_key& key);
/// The records in key order: vOLT, S-VLAN, C-VLAN, each as a signed number. -7 and null past the last.
int switch_volt_s_c_entry_tab_get_first(switch_volt_s_c_entry** entry);
int switch_volt_s_c_entry_tab_get_next(const switch_volt_s_c_entry* entry, switch_volt_s_c_entry** next);

int switch_volt_s_c_entry_tab_phy_gport_id_set(switch_volt_s_c_entry* entry, uint32_t gport_1, uint32_t gport_2);
int switch_volt_s_c_entry_tab_phy_gport_id_del(switch_volt_s_c_entry* entry);
int switch_volt_s_c_entry_tab_entry_id_set(switch_volt_s_c_entry* entry, const switch_s_c_rule_table& table_1,
                                           const switch_s_c_rule_table& table_2);
int switch_volt_s_c_entry_tab_entry_id_del(switch_volt_s_c_entry* entry);
