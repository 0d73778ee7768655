// One record per logical port 0 to 41: the chip gports bound to it, its work mode and attributes, its ACL label
// groups, its untagged VLAN, the VLANs that an uplink lends to a vOLT, and the port-extender channels of a
// line-card port with the internal local port of every vOLT on each.
//
// No lock of its own. Writers hold the driver lock (and the vOLT lock for the vOLT fields); the accessors trust
// their arguments: a logical port 0 to 41, a vOLT 0 to 8, a VLAN 0 to 4095, a channel 0 to 3.
#pragma once

#include "base/types.h"
#include "core/model/numbering.h"
#include "core/model/volt_port_maps.h"

#include <layout.h>

#include <cstdint>

constexpr int kMaxPortGports = 12;

/// The four ids of a port's ACL label groups.
struct switch_acl_label_groups {
    uint32_t ingress_group_id;
    uint32_t ingress_class_id;
    uint32_t egress_group_id;
    uint32_t egress_class_id;
};

/// A VLAN that an uplink lends to a vOLT, and the SCL entry that does it.
struct switch_vlan_map_volt {
    uint32_t volt_id;
    uint32_t mapped;
    uint32_t scl_entry_id;
};

struct switch_log_port_entry {
    uint32_t log_port_id;
    uint32_t work_mode;
    uint32_t mac_en;
    uint32_t autoneg_en;
    uint32_t phy_ports[kMaxPortGports]; ///< in binding order
    uint32_t phy_ports_cnt;             ///< how many are bound
    uint32_t used_phy_gport_id_cnt;     ///< how many the work mode uses: 1, 2, 4, 8 or 12; 0 without one
    switch_acl_label_groups uplink_acl;
    switch_acl_label_groups slot_acl[kVoltIdCount];
    uint32_t untagged_vid;
    switch_vlan_map_volt vlan_map[kVlanCount];
    uint32_t channel_agg[kChannelCount]; ///< 0 for no channel
    uint32_t channel_agg_use_flag[kChannelCount];
    uint32_t internal_lport[kChannelCount][kVoltIdCount];
};
ASSERT_OFFSET(switch_log_port_entry, phy_ports, 16);
ASSERT_OFFSET(switch_log_port_entry, phy_ports_cnt, 64);
ASSERT_OFFSET(switch_log_port_entry, uplink_acl, 72);
ASSERT_OFFSET(switch_log_port_entry, untagged_vid, 232);
ASSERT_OFFSET(switch_log_port_entry, vlan_map, 236);
ASSERT_OFFSET(switch_log_port_entry, channel_agg, 49388);
ASSERT_SIZE(switch_log_port_entry, 49564);

extern switch_log_port_entry g_switch_log_port_tab[kLogPortCount];

/// Start-up: zeroes the table and lays out the channels of the chassis; -1 for an unknown device type.
int switch_log_port_tab_init();

int switch_log_port_tab_get(int32_t lp, switch_log_port_entry** entry);

/// Appends a bound gport; -4 for a port outside 0 to 41, -6 for a thirteenth gport.
int switch_log_port_tab_phy_port_set(int32_t lp, uint32_t gport);
/// Forgets the bound gports and the used count.
int switch_log_port_tab_phy_port_del(int32_t lp);
int switch_log_port_tab_phy_ports_get(int32_t lp, uint32_t** ports, uint32_t* count);

int switch_log_port_tab_work_mode_set(int32_t lp, uint32_t mode);
uint32_t switch_log_port_tab_work_mode_get(int32_t lp);
int switch_log_port_tab_phy_ports_cnt_set(int32_t lp, uint32_t count);
uint32_t switch_log_port_tab_phy_ports_cnt_get(int32_t lp);
int switch_log_port_tab_used_phy_ports_cnt_set(int32_t lp, uint32_t count);
int switch_log_port_tab_used_phy_ports_cnt_get(int32_t lp, uint32_t* count);
int switch_log_port_tab_mac_en_set(int32_t lp, uint32_t enable);
uint32_t switch_log_port_tab_mac_en_get(int32_t lp);
int switch_log_port_tab_autoneg_en_set(int32_t lp, uint32_t enable);
uint32_t switch_log_port_tab_autoneg_en_get(int32_t lp);
int switch_log_port_tab_untagged_vid_set(int32_t lp, uint32_t vid);
uint32_t switch_log_port_tab_untagged_vid_get(int32_t lp);

int switch_log_port_tab_channel_agg_get(int32_t lp, uint32_t** aggs);
int switch_log_port_tab_channel_agg_use_flag_set(int32_t lp, uint32_t channel, uint32_t flag);
uint32_t switch_log_port_tab_channel_agg_use_flag_get(int32_t lp, uint32_t channel);
/// The vOLT's internal local port on each of the four channels, 0 where there is no channel.
int switch_log_port_tab_internal_lport_get(int32_t lp, uint32_t volt, uint32_t out[kChannelCount]);

int switch_log_port_tab_uplink_acl_group_set(int32_t lp, uint32_t ingress_group, uint32_t ingress_class,
                                             uint32_t egress_group, uint32_t egress_class);
/// Writes the four ids; -7 while the ingress or the egress group id is 0.
int switch_log_port_tab_uplink_acl_group_get(int32_t lp, uint32_t* ingress_group, uint32_t* ingress_class,
                                             uint32_t* egress_group, uint32_t* egress_class);
int switch_log_port_tab_slot_acl_group_set(int32_t lp, uint32_t volt, uint32_t ingress_group, uint32_t ingress_class,
                                           uint32_t egress_group, uint32_t egress_class);
/// As the uplink getter, for one vOLT of a slot port.
int switch_log_port_tab_slot_acl_group_get(int32_t lp, uint32_t volt, uint32_t* ingress_group, uint32_t* ingress_class,
                                           uint32_t* egress_group, uint32_t* egress_class);

/// Lends the VLAN to the vOLT.
int switch_log_port_tab_vlan_map_volt_set(int32_t lp, uint32_t vid, uint32_t volt);
/// Takes the VLAN back: not lent, vOLT 0. Its SCL entry id stays.
int switch_log_port_tab_vlan_map_volt_del(int32_t lp, uint32_t vid);
int switch_log_port_tab_vlan_map_volt_get(int32_t lp, uint32_t vid, uint32_t* volt, uint32_t* flag);
int switch_log_port_tab_vlan_map_volt_scl_entry_id_set(int32_t lp, uint32_t vid, uint32_t id);
int switch_log_port_tab_vlan_map_volt_scl_entry_id_get(int32_t lp, uint32_t vid, uint32_t* id);
/// 1 when the VLAN is lent, and to that vOLT.
int switch_log_port_tab_is_vlan_map_volt(int32_t lp, uint32_t vid, uint32_t volt);
