/* VLANs and logical ports' membership of them, and the ports' VLAN attributes. Every VLAN 1 to 4095 exists from
 * start-up. `port_type`, where an entry takes one, must be 0, 1 or 2 (else SWITCH_E_UNAVAIL); the port is always
 * a logical port. */
#pragma once

#include <oltswitch/types.h>

/* Where VLAN membership filtering applies. */
enum switch_vlan_filter_direction {
    SWITCH_VLAN_FILTER_INGRESS = 0,
    SWITCH_VLAN_FILTER_EGRESS = 1,
    SWITCH_VLAN_FILTER_BOTH = 2,
};

/* What a FID does with multicast that no group holds. */
enum switch_mcast_flood_mode {
    SWITCH_MCAST_FLOOD = 0,
    SWITCH_MCAST_FLOOD_TOO = 1, /* the same as SWITCH_MCAST_FLOOD */
    SWITCH_MCAST_DROP = 2,
};

OLTSWITCH_BEGIN_DECLS

/* An existing VLAN on create and a missing one on destroy are no failures. */
int hw_driver_create_vlan(uint32_t unit, uint32_t vid);
int hw_driver_destroy_vlan(uint32_t unit, uint32_t vid);

/* Joins the port to VLAN `vid`, tagged for a non-zero `tag`; VLAN 0 switches the port's VLAN 0 mode on. A port
 * untagged in no other VLAN is untagged in VLAN 4088. 0 without action for a port above 41 or without work mode. */
int hw_driver_add_port_vlan(uint32_t unit, int32_t port, int32_t port_type, uint32_t vid, uint32_t tag);
/* Takes the port out of the VLAN; leaving its untagged VLAN returns it to VLAN 4088 untagged. */
int hw_driver_delete_port_vlan(uint32_t unit, int32_t port, int32_t port_type, uint32_t vid);

/* 1 when the VLAN exists, 0 when not, SWITCH_E_INTERNAL when the chip cannot say. */
int hw_driver_is_vlan_exist(uint32_t unit, uint32_t vid);
/* Writes 1 when the port is tagged in the VLAN, 0 when untagged; SWITCH_E_INTERNAL, unreported, when it is no
 * member. */
int hw_driver_get_vlan_port_flag(uint32_t unit, uint32_t vid, int32_t port, uint32_t* tag);

/* The default VLAN (1 to 4095) of every chip port of the port. */
int hw_driver_set_port_pvlan(uint32_t unit, int32_t port, int32_t port_type, uint32_t pvid);
/* The default priority of every chip port of the port; `port_type` is not looked at. */
int hw_driver_set_port_priority(uint32_t unit, int32_t port, int32_t port_type, uint32_t priority);
/* VLAN membership filtering in direction `dir`, a switch_vlan_filter_direction. */
int hw_driver_set_port_vlan_filter_en(uint32_t unit, int32_t port, int32_t port_type, uint32_t dir, uint32_t enable);

/* Unknown multicast of the FID of (volt_id 0 to 7, vid 1 to 4084), a switch_mcast_flood_mode: 0 or 1 floods, 2 drops.
 * SWITCH_E_INTERNAL when the vOLT VLAN has no FID. */
int hw_driver_set_vlan_mcast_floodmode(uint32_t unit, uint32_t volt_id, uint32_t vid, uint32_t mode);

OLTSWITCH_END_DECLS
