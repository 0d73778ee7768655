#include "core/model/gport_tables.h"

#include "base/ordered_table.h"
#include "base/status.h"

#include <oltswitch/status.h>

#include <climits>

namespace {

template <typename Record>
using GportTable = OrderedTable<int32_t, Record>;

// Per packet and per learned address these are searched, so they are trees; they live as long as the process.
constinit GportTable<switch_volt_phy_gport_entry> g_switch_volt_phy_gport_tab;
constinit GportTable<switch_volt_used_int_gport_entry> g_switch_volt_used_int_gport_tab;

template <typename Record>
int set(GportTable<Record>& table, int32_t Record::* key, int32_t gport, Record** entry)
{
    Record* record = table.find_or_add(gport);
    if (record == nullptr) {
        return SWITCH_E_MEMORY;
    }
    record->*key = gport;
    *entry = record;
    return SWITCH_E_NONE;
}

template <typename Record>
int found(Record* record, Record** entry)
{
    *entry = record;
    return record != nullptr ? SWITCH_E_NONE : SWITCH_E_NOT_FOUND;
}

template <typename Record>
int first_of(GportTable<Record>& table, Record** first)
{
    return found(table.empty() ? nullptr : &*table.begin(), first);
}

template <typename Record>
int next_of(GportTable<Record>& table, int32_t gport, Record** next)
{
    return found(gport == INT32_MAX ? nullptr : table.find_from(gport + 1), next);
}

} // namespace

int switch_volt_phy_gport_tab_init()
{
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_set(int32_t gport, switch_volt_phy_gport_entry** entry)
{
    return set(g_switch_volt_phy_gport_tab, &switch_volt_phy_gport_entry::phy_gport_id, gport, entry);
}

int switch_volt_phy_gport_tab_del(int32_t gport)
{
    g_switch_volt_phy_gport_tab.erase(gport);
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_get(int32_t gport, switch_volt_phy_gport_entry** entry)
{
    return found(g_switch_volt_phy_gport_tab.find(gport), entry);
}

int switch_volt_phy_gport_tab_get_first(switch_volt_phy_gport_entry** entry)
{
    return first_of(g_switch_volt_phy_gport_tab, entry);
}

int switch_volt_phy_gport_tab_get_next(const switch_volt_phy_gport_entry* entry, switch_volt_phy_gport_entry** next)
{
    return next_of(g_switch_volt_phy_gport_tab, entry->phy_gport_id, next);
}

int switch_volt_phy_gport_tab_log_port_id_set(switch_volt_phy_gport_entry* entry, uint32_t lp)
{
    entry->log_port_id = lp;
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_log_port_id_del(switch_volt_phy_gport_entry* entry)
{
    entry->log_port_id = 0;
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_volt_id_set(switch_volt_phy_gport_entry* entry, uint32_t volt)
{
    entry->volt_id[volt] = 1;
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_volt_id_del(switch_volt_phy_gport_entry* entry, uint32_t volt)
{
    entry->volt_id[volt] = 0;
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_volt_id_get(const switch_volt_phy_gport_entry* entry, uint32_t volts[], uint32_t* count)
{
    *count = 0;
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        if (entry->volt_id[volt] == 1) {
            volts[(*count)++] = volt;
        }
    }
    return SWITCH_E_NONE;
}

bool lowest_volt_of(const switch_volt_phy_gport_entry& entry, uint32_t* volt)
{
    for (uint32_t candidate = 0; candidate < SWITCH_VOLT_CNT; ++candidate) {
        if (entry.volt_id[candidate] == 1) {
            *volt = candidate;
            return true;
        }
    }
    return false;
}

int switch_volt_phy_gport_tab_int_port_id_set(switch_volt_phy_gport_entry* entry, uint32_t volt, uint32_t lport)
{
    entry->int_port_id[volt] = lport;
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_int_port_id_del(switch_volt_phy_gport_entry* entry, uint32_t volt)
{
    entry->int_port_id[volt] = 0;
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_int_port_id_get(const switch_volt_phy_gport_entry* entry, uint32_t volt, uint32_t* lport)
{
    *lport = entry->int_port_id[volt];
    return SWITCH_E_NONE;
}

int switch_volt_phy_gport_tab_int_port_enabled_set(switch_volt_phy_gport_entry* entry, uint32_t flag)
{
    entry->int_port_enabled = flag;
    return SWITCH_E_NONE;
}

uint32_t switch_volt_phy_gport_tab_int_port_enabled_get(const switch_volt_phy_gport_entry* entry)
{
    return entry->int_port_enabled;
}

int switch_volt_phy_gport_tab_remote_flag_set(switch_volt_phy_gport_entry* entry, uint32_t flag)
{
    entry->remote_flag = flag;
    return SWITCH_E_NONE;
}

int switch_volt_used_int_gport_tab_init()
{
    return SWITCH_E_NONE;
}

int switch_volt_used_int_gport_tab_set(int32_t gport, switch_volt_used_int_gport_entry** entry)
{
    return set(g_switch_volt_used_int_gport_tab, &switch_volt_used_int_gport_entry::int_gport_id, gport, entry);
}

int switch_volt_used_int_gport_tab_del(int32_t gport)
{
    g_switch_volt_used_int_gport_tab.erase(gport);
    return SWITCH_E_NONE;
}

int switch_volt_used_int_gport_tab_get(int32_t gport, switch_volt_used_int_gport_entry** entry)
{
    return found(g_switch_volt_used_int_gport_tab.find(gport), entry);
}

int switch_volt_used_int_gport_tab_get_first(switch_volt_used_int_gport_entry** entry)
{
    return first_of(g_switch_volt_used_int_gport_tab, entry);
}

int switch_volt_used_int_gport_tab_get_next(const switch_volt_used_int_gport_entry* entry,
                                            switch_volt_used_int_gport_entry** next)
{
    return next_of(g_switch_volt_used_int_gport_tab, entry->int_gport_id, next);
}

int switch_volt_used_int_gport_tab_volt_id_set(switch_volt_used_int_gport_entry* entry, uint32_t volt)
{
    entry->volt_id = volt;
    return SWITCH_E_NONE;
}

int switch_volt_used_int_gport_tab_channel_agg_id_set(switch_volt_used_int_gport_entry* entry, uint32_t id)
{
    entry->channel_agg_id = id;
    return SWITCH_E_NONE;
}

int switch_volt_used_int_gport_tab_log_port_id_set(switch_volt_used_int_gport_entry* entry, uint32_t lp)
{
    entry->log_port_id = lp;
    return SWITCH_E_NONE;
}
