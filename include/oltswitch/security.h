/* Port separation, storm control, DoS protection and MAC-move detection. */
#pragma once

#include <oltswitch/types.h>

#include <stdint.h>

OLTSWITCH_BEGIN_DECLS

/* 1 lets the six per-port storm limits below take the host's rate; while it is 0 they pass a rate of 0, which
 * switches the limit off. Only the diagnostic command writes it. */
extern int32_t g_set_pkt_limit_enable;

/* Stops (`enable` 1) or lets packets of every kind (host packet types 1 to 5) from `srcport` reach `dstport`, in
 * that direction only. Each port type must be 0 or 1 (both mean a logical port), else SWITCH_E_UNAVAIL. Always 0
 * otherwise. */
int hw_driver_set_port_separate(uint32_t unit, int32_t srcport, uint32_t src_port_type, int32_t dstport,
                                uint32_t dst_port_type, uint32_t enable);
/* The same for one packet type: 1 known unicast, 2 unknown unicast, 3 unknown multicast, 4 broadcast, 5 known
 * multicast; any other type means every kind. SWITCH_E_PARAM for an `enable` other than 0 or 1. */
int hw_driver_set_port_separate_by_pkt_type(uint32_t unit, int32_t srcport, uint32_t src_port_type, int32_t dstport,
                                            uint32_t dst_port_type, uint32_t pkt_type, uint32_t enable);
/* Separates (`enable` 1) vOLT `volt_id`'s (0 to 7) line-card ports of both main cards from one another, or lets
 * them talk. */
int hw_driver_set_volt_slot_separate(uint32_t unit, uint32_t volt_id, uint32_t enable);

/* Storm limits of a logical port: unknown unicast (dlf), broadcast and unknown multicast, in packets per second
 * (num) or kbit/s (speed); 0 switches the limit off. `port_type` must be 0, 1 or 2 and `port` is a logical port
 * whatever it says. Ports above 41 and the other main card's uplinks: 0 without action. */
int hw_driver_set_port_dlf_limit_by_num(uint32_t unit, int32_t port, uint32_t port_type, uint32_t pps);
int hw_driver_set_port_dlf_limit_by_speed(uint32_t unit, int32_t port, uint32_t port_type, uint32_t kbits_sec);
int hw_driver_set_port_bcast_limit_by_num(uint32_t unit, int32_t port, uint32_t port_type, uint32_t pps);
int hw_driver_set_port_bcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t port_type, uint32_t kbits_sec);
int hw_driver_set_port_mcast_limit_by_num(uint32_t unit, int32_t port, uint32_t port_type, uint32_t pps);
int hw_driver_set_port_mcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t port_type, uint32_t kbits_sec);

/* The storm limit of one traffic type on a VLAN: 0 unknown unicast, 1 broadcast, 2 unknown multicast, 3 all
 * multicast; SWITCH_E_PARAM for another type. */
int hw_driver_set_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable, uint32_t pps);
int hw_driver_set_vlan_storm_control_by_speed(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable,
                                              uint32_t kbits_sec);

/* The storm limit of one traffic type (as above) on what logical `port` carries in `vlan` (0 stands for 4088), for a
 * slot port in vOLT `volt_id` 0 to 7: `enable` 1 sets it up or gives it a new rate or a further type, 0 removes
 * it. SWITCH_E_PARAM for an argument out of range; SWITCH_E_EXISTS when the VLAN pointer named for it is in use. */
int hw_driver_set_port_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t volt_id, int32_t port,
                                                 uint32_t vlan, uint32_t enable, uint32_t pps);

/* The chip's six discard rules for malformed packets, on (1) or off (0) together. */
int hw_driver_set_dos_attack_protect(uint32_t unit, uint32_t enable);

/* MAC-move detection (`anti_macmove_enable`) and dropping of moved traffic (`drop_flag`), each 0 or 1, on every
 * port and trunk; a non-zero `limit` also limits the rate at which moves reach the CPU. */
int hw_driver_l2_move_detect(uint32_t anti_macmove_enable, uint32_t drop_flag, uint32_t limit);

OLTSWITCH_END_DECLS
