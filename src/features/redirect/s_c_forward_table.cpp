#include "features/redirect/s_c_forward_table.h"

#include "base/ordered_table.h"
#include "base/status.h"

#include <oltswitch/status.h>

#include <algorithm>
#include <climits>
#include <iterator>

uint32_t g_switch_volt_s_c_entry_count = 0;

namespace {

OrderedTable<switch_volt_s_c_key, switch_volt_s_c_entry> g_switch_volt_s_c_entry_tab;

int found(switch_volt_s_c_entry* record, switch_volt_s_c_entry** entry)
{
    *entry = record;
    return record != nullptr ? SWITCH_E_NONE : SWITCH_E_NOT_FOUND;
}

} // namespace

int switch_volt_s_c_entry_tab_init()
{
    g_switch_volt_s_c_entry_count = 0;
    return SWITCH_E_NONE;
}

int switch_volt_s_c_entry_tab_set(const switch_volt_s_c_key& key, switch_volt_s_c_entry** entry)
{
    const bool is_new = g_switch_volt_s_c_entry_tab.find(key) == nullptr;
    switch_volt_s_c_entry* record = g_switch_volt_s_c_entry_tab.find_or_add(key);
    *entry = record;
    if (record == nullptr) {
        return SWITCH_E_MEMORY;
    }
    if (is_new) {
        record->key = key;
        ++g_switch_volt_s_c_entry_count;
    }
    return SWITCH_E_NONE;
}

int switch_volt_s_c_entry_tab_del(const switch_volt_s_c_key& key)
{
    if (g_switch_volt_s_c_entry_tab.erase(key)) {
        --g_switch_volt_s_c_entry_count;
    }
    return SWITCH_E_NONE;
}

int switch_volt_s_c_entry_tab_get(const switch_volt_s_c_key& key, switch_volt_s_c_entry** entry)
{
    return found(g_switch_volt_s_c_entry_tab.find(key), entry);
}

int switch_volt_s_c_entry_tab_get_volt_s(const switch_volt_s_c_key& key)
{
    const switch_volt_s_c_key lowest{key.volt_id, key.svid, INT32_MIN};
    const switch_volt_s_c_entry* record = g_switch_volt_s_c_entry_tab.find_from(lowest);
    const bool same = record != nullptr && record->key.volt_id == key.volt_id && record->key.svid == key.svid;
    return same ? SWITCH_E_NONE : SWITCH_E_NOT_FOUND;
}

int switch_volt_s_c_entry_tab_get_first(switch_volt_s_c_entry** entry)
{
    const auto first = g_switch_volt_s_c_entry_tab.begin();
    return found(first == g_switch_volt_s_c_entry_tab.end() ? nullptr : &*first, entry);
}

int switch_volt_s_c_entry_tab_get_next(const switch_volt_s_c_entry* entry, switch_volt_s_c_entry** next)
{
    return found(g_switch_volt_s_c_entry_tab.find_after(entry->key), next);
}

int switch_volt_s_c_entry_tab_phy_gport_id_set(switch_volt_s_c_entry* entry, uint32_t gport_1, uint32_t gport_2)
{
    entry->phy_gport_1 = gport_1;
    entry->phy_gport_2 = gport_2;
    return SWITCH_E_NONE;
}

int switch_volt_s_c_entry_tab_phy_gport_id_del(switch_volt_s_c_entry* entry)
{
    return switch_volt_s_c_entry_tab_phy_gport_id_set(entry, 0, 0);
}

int switch_volt_s_c_entry_tab_entry_id_set(switch_volt_s_c_entry* entry, const switch_s_c_rule_table& table_1,
                                           const switch_s_c_rule_table& table_2)
{
    std::copy(std::begin(table_1), std::end(table_1), entry->entry_id_1);
    std::copy(std::begin(table_2), std::end(table_2), entry->entry_id_2);
    return SWITCH_E_NONE;
}

int switch_volt_s_c_entry_tab_entry_id_del(switch_volt_s_c_entry* entry)
{
    std::fill(std::begin(entry->entry_id_1), std::end(entry->entry_id_1), switch_s_c_rule_pair{});
    std::fill(std::begin(entry->entry_id_2), std::end(entry->entry_id_2), switch_s_c_rule_pair{});
    return SWITCH_E_NONE;
}
