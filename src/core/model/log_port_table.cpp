#include "core/model/log_port_table.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"

#include <oltswitch/status.h>

#include <cstring>

switch_log_port_entry g_switch_log_port_tab[kLogPortCount];

const switch_volt_port_map* switch_volt_port_map_of(int32_t device_type)
{
    switch (device_type) {
    case SWITCH_DEVICE_TYPE_17:
        return &switch_ctc_volt_port_map_07;
    case SWITCH_DEVICE_TYPE_18:
        return &switch_ctc_volt_port_map_15;
    case SWITCH_DEVICE_TYPE_15:
        return &switch_ctc_volt_port_map;
    default:
        return nullptr;
    }
}

namespace {

void lay_out_channels(switch_log_port_entry& entry, const switch_volt_port_map_entry& row)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (row.channel_agg[channel] == 0) {
            continue;
        }
        entry.channel_agg[channel] = row.channel_agg[channel];
        for (uint32_t volt = 0; volt < kVoltIdCount; ++volt) {
            entry.internal_lport[channel][volt] = row.int_lport_base[channel] + volt;
        }
    }
}

int acl_groups_of(const switch_acl_label_groups& groups, uint32_t* ingress_group, uint32_t* ingress_class,
                  uint32_t* egress_group, uint32_t* egress_class)
{
    *ingress_group = groups.ingress_group_id;
    *ingress_class = groups.ingress_class_id;
    *egress_group = groups.egress_group_id;
    *egress_class = groups.egress_class_id;
    return groups.ingress_group_id == 0 || groups.egress_group_id == 0 ? SWITCH_E_NOT_FOUND : SWITCH_E_NONE;
}

} // namespace

int switch_log_port_tab_init()
{
    clear_table(g_switch_log_port_tab);
    const switch_volt_port_map* map = switch_volt_port_map_of(g_device_type);
    if (map == nullptr) {
        REPORT(error, "device_type is %d. Not 07/15/17 \r\n", g_device_type);
        return SWITCH_E_INTERNAL;
    }
    for (uint32_t port = 0; port < kLogPortCount; ++port) {
        switch_log_port_entry& entry = g_switch_log_port_tab[port];
        entry.log_port_id = port;
        for (const switch_volt_port_map_entry& row : *map) {
            if (row.log_port != 0 && row.log_port == port) {
                lay_out_channels(entry, row);
            }
        }
    }
    return SWITCH_E_NONE;
}

int switch_log_port_tab_get(int32_t lp, switch_log_port_entry** entry)
{
    *entry = &g_switch_log_port_tab[lp];
    return SWITCH_E_NONE;
}

int switch_log_port_tab_phy_port_set(int32_t lp, uint32_t gport)
{
    TRY(check_range("log_port_id", lp, 0, kLastLogPort));
    switch_log_port_entry& entry = g_switch_log_port_tab[lp];
    if (entry.phy_ports_cnt >= kMaxPortGports) {
        REPORT(error, "log port %d has %d gports already\r\n", lp, kMaxPortGports);
        return SWITCH_E_FULL;
    }
    entry.phy_ports[entry.phy_ports_cnt++] = gport;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_phy_port_del(int32_t lp)
{
    switch_log_port_entry& entry = g_switch_log_port_tab[lp];
    std::memset(entry.phy_ports, 0, sizeof entry.phy_ports);
    entry.phy_ports_cnt = 0;
    entry.used_phy_gport_id_cnt = 0;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_phy_ports_get(int32_t lp, uint32_t** ports, uint32_t* count)
{
    *ports = g_switch_log_port_tab[lp].phy_ports;
    *count = g_switch_log_port_tab[lp].phy_ports_cnt;
    return SWITCH_E_NONE;
}

// The plain fields.
#define LOG_PORT_FIELD(name, field)                                                                                    \
    int switch_log_port_tab_##name##_set(int32_t lp, uint32_t value)                                                   \
    {                                                                                                                  \
        g_switch_log_port_tab[lp].field = value;                                                                       \
        return SWITCH_E_NONE;                                                                                          \
    }                                                                                                                  \
    uint32_t switch_log_port_tab_##name##_get(int32_t lp)                                                              \
    {                                                                                                                  \
        return g_switch_log_port_tab[lp].field;                                                                        \
    }

LOG_PORT_FIELD(work_mode, work_mode)
LOG_PORT_FIELD(phy_ports_cnt, phy_ports_cnt)
LOG_PORT_FIELD(mac_en, mac_en)
LOG_PORT_FIELD(autoneg_en, autoneg_en)
LOG_PORT_FIELD(untagged_vid, untagged_vid)

#undef LOG_PORT_FIELD

int switch_log_port_tab_used_phy_ports_cnt_set(int32_t lp, uint32_t count)
{
    g_switch_log_port_tab[lp].used_phy_gport_id_cnt = count;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_used_phy_ports_cnt_get(int32_t lp, uint32_t* count)
{
    *count = g_switch_log_port_tab[lp].used_phy_gport_id_cnt;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_channel_agg_get(int32_t lp, uint32_t** aggs)
{
    *aggs = g_switch_log_port_tab[lp].channel_agg;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_channel_agg_use_flag_set(int32_t lp, uint32_t channel, uint32_t flag)
{
    g_switch_log_port_tab[lp].channel_agg_use_flag[channel] = flag;
    return SWITCH_E_NONE;
}

uint32_t switch_log_port_tab_channel_agg_use_flag_get(int32_t lp, uint32_t channel)
{
    return g_switch_log_port_tab[lp].channel_agg_use_flag[channel];
}

int switch_log_port_tab_internal_lport_get(int32_t lp, uint32_t volt, uint32_t out[kChannelCount])
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        out[channel] = g_switch_log_port_tab[lp].internal_lport[channel][volt];
    }
    return SWITCH_E_NONE;
}

int switch_log_port_tab_uplink_acl_group_set(int32_t lp, uint32_t ingress_group, uint32_t ingress_class,
                                             uint32_t egress_group, uint32_t egress_class)
{
    g_switch_log_port_tab[lp].uplink_acl = {ingress_group, ingress_class, egress_group, egress_class};
    return SWITCH_E_NONE;
}

int switch_log_port_tab_uplink_acl_group_get(int32_t lp, uint32_t* ingress_group, uint32_t* ingress_class,
                                             uint32_t* egress_group, uint32_t* egress_class)
{
    return acl_groups_of(g_switch_log_port_tab[lp].uplink_acl, ingress_group, ingress_class, egress_group,
                         egress_class);
}

int switch_log_port_tab_slot_acl_group_set(int32_t lp, uint32_t volt, uint32_t ingress_group, uint32_t ingress_class,
                                           uint32_t egress_group, uint32_t egress_class)
{
    g_switch_log_port_tab[lp].slot_acl[volt] = {ingress_group, ingress_class, egress_group, egress_class};
    return SWITCH_E_NONE;
}

int switch_log_port_tab_slot_acl_group_get(int32_t lp, uint32_t volt, uint32_t* ingress_group, uint32_t* ingress_class,
                                           uint32_t* egress_group, uint32_t* egress_class)
{
    return acl_groups_of(g_switch_log_port_tab[lp].slot_acl[volt], ingress_group, ingress_class, egress_group,
                         egress_class);
}

int switch_log_port_tab_vlan_map_volt_set(int32_t lp, uint32_t vid, uint32_t volt)
{
    switch_vlan_map_volt& map = g_switch_log_port_tab[lp].vlan_map[vid];
    map.volt_id = volt;
    map.mapped = 1;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_vlan_map_volt_del(int32_t lp, uint32_t vid)
{
    switch_vlan_map_volt& map = g_switch_log_port_tab[lp].vlan_map[vid];
    map.volt_id = 0;
    map.mapped = 0;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_vlan_map_volt_get(int32_t lp, uint32_t vid, uint32_t* volt, uint32_t* flag)
{
    *volt = g_switch_log_port_tab[lp].vlan_map[vid].volt_id;
    *flag = g_switch_log_port_tab[lp].vlan_map[vid].mapped;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_vlan_map_volt_scl_entry_id_set(int32_t lp, uint32_t vid, uint32_t id)
{
    g_switch_log_port_tab[lp].vlan_map[vid].scl_entry_id = id;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_vlan_map_volt_scl_entry_id_get(int32_t lp, uint32_t vid, uint32_t* id)
{
    *id = g_switch_log_port_tab[lp].vlan_map[vid].scl_entry_id;
    return SWITCH_E_NONE;
}

int switch_log_port_tab_is_vlan_map_volt(int32_t lp, uint32_t vid, uint32_t volt)
{
    const switch_vlan_map_volt& map = g_switch_log_port_tab[lp].vlan_map[vid];
    return map.mapped == 1 && map.volt_id == volt ? 1 : 0;
}
