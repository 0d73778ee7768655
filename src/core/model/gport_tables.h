// The chip ports that the port model knows, in gport order: one record per chip port bound to a logical port,
// and one per internal port made on the chip's port extender.
//
// No lock of their own: callers hold the vOLT lock around lookups and changes, or run in the start-up thread.
// Records keep their addresses until they are deleted.
#pragma once

#include "core/model/volt_port_maps.h"

#include <cstdint>

struct switch_volt_phy_gport_entry {
    int32_t phy_gport_id;               ///< the key
    uint32_t log_port_id;               ///< 0 once unbound
    uint32_t volt_id[kVoltIdCount];     ///< 1 where the gport belongs to that vOLT
    uint32_t int_port_enabled;          ///< 1 when its internal ports exist
    uint32_t int_port_id[kVoltIdCount]; ///< the internal local port of each vOLT
    uint32_t remote_flag;
};

struct switch_volt_used_int_gport_entry {
    int32_t int_gport_id; ///< the key
    uint32_t volt_id;
    uint32_t channel_agg_id;
    uint32_t log_port_id;
};

// Physical gports. Each returns 0 unless its comment says otherwise.

int switch_volt_phy_gport_tab_init();
/// The record of `gport`, made zeroed when there is none; -2 without memory.
int switch_volt_phy_gport_tab_set(int32_t gport, switch_volt_phy_gport_entry** entry);
/// 0 also when there is no such record.
int switch_volt_phy_gport_tab_del(int32_t gport);
/// -7 and null when there is no such record.
int switch_volt_phy_gport_tab_get(int32_t gport, switch_volt_phy_gport_entry** entry);
/// -7 and null when the table is empty.
int switch_volt_phy_gport_tab_get_first(switch_volt_phy_gport_entry** entry);
/// The record after `entry` in gport order; -7 and null after the last.
int switch_volt_phy_gport_tab_get_next(const switch_volt_phy_gport_entry* entry, switch_volt_phy_gport_entry** next);

int switch_volt_phy_gport_tab_log_port_id_set(switch_volt_phy_gport_entry* entry, uint32_t lp);
int switch_volt_phy_gport_tab_log_port_id_del(switch_volt_phy_gport_entry* entry);
int switch_volt_phy_gport_tab_volt_id_set(switch_volt_phy_gport_entry* entry, uint32_t volt);
int switch_volt_phy_gport_tab_volt_id_del(switch_volt_phy_gport_entry* entry, uint32_t volt);
/// The vOLTs 0 to 7 that the gport belongs to, ascending; vOLT 8 is never listed.
int switch_volt_phy_gport_tab_volt_id_get(const switch_volt_phy_gport_entry* entry, uint32_t volts[], uint32_t* count);
/// The first of those vOLTs; false when there is none.
bool lowest_volt_of(const switch_volt_phy_gport_entry& entry, uint32_t* volt);
int switch_volt_phy_gport_tab_int_port_id_set(switch_volt_phy_gport_entry* entry, uint32_t volt, uint32_t lport);
int switch_volt_phy_gport_tab_int_port_id_del(switch_volt_phy_gport_entry* entry, uint32_t volt);
int switch_volt_phy_gport_tab_int_port_id_get(const switch_volt_phy_gport_entry* entry, uint32_t volt, uint32_t* lport);
int switch_volt_phy_gport_tab_int_port_enabled_set(switch_volt_phy_gport_entry* entry, uint32_t flag);
uint32_t switch_volt_phy_gport_tab_int_port_enabled_get(const switch_volt_phy_gport_entry* entry);
int switch_volt_phy_gport_tab_remote_flag_set(switch_volt_phy_gport_entry* entry, uint32_t flag);

// Internal gports, as their physical twins.

int switch_volt_used_int_gport_tab_init();
int switch_volt_used_int_gport_tab_set(int32_t gport, switch_volt_used_int_gport_entry** entry);
int switch_volt_used_int_gport_tab_del(int32_t gport);
int switch_volt_used_int_gport_tab_get(int32_t gport, switch_volt_used_int_gport_entry** entry);
int switch_volt_used_int_gport_tab_get_first(switch_volt_used_int_gport_entry** entry);
int switch_volt_used_int_gport_tab_get_next(const switch_volt_used_int_gport_entry* entry,
                                            switch_volt_used_int_gport_entry** next);
int switch_volt_used_int_gport_tab_volt_id_set(switch_volt_used_int_gport_entry* entry, uint32_t volt);
int switch_volt_used_int_gport_tab_channel_agg_id_set(switch_volt_used_int_gport_entry* entry, uint32_t id);
int switch_volt_used_int_gport_tab_log_port_id_set(switch_volt_used_int_gport_entry* entry, uint32_t lp);
