// Storm control: limits on flooded traffic per logical port (unknown unicast, broadcast, unknown multicast) and per
// VLAN, by packets per second or by kilobits per second, and the (port, VLAN) table that a (port, VLAN) limit keeps
// its VLAN pointer and SCL entry in. No lock of its own: callers hold the driver lock or run at start-up.
#pragma once

#include <cstdint>

/// The host's storm types of the VLAN operations.
enum switch_storm_type : uint32_t {
    SWITCH_STORM_UNKNOWN_UCAST = 0,
    SWITCH_STORM_BCAST = 1,
    SWITCH_STORM_UNKNOWN_MCAST = 2,
    SWITCH_STORM_ALL_MCAST = 3,
};

// The port operations. A rate of 0 switches the type off on the port. A slot port is limited on its internal
// ports of vOLTs 0 to 7, an own uplink on its physical gports; ports above 41 and the other card's uplinks give 0
// without action, any other port -4. The first SDK failure ends the walk with its code.

int switch_ctc_set_port_dlf_limit_by_num(uint32_t unit, int32_t port, uint32_t pps);
int switch_ctc_set_port_dlf_limit_by_speed(uint32_t unit, int32_t port, uint32_t kbits_sec);
int switch_ctc_set_port_bcast_limit_by_num(uint32_t unit, int32_t port, uint32_t pps);
int switch_ctc_set_port_bcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t kbits_sec);
int switch_ctc_set_port_mcast_limit_by_num(uint32_t unit, int32_t port, uint32_t pps);
int switch_ctc_set_port_mcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t kbits_sec);

/// The limit of host storm `type` 0 to 3 on VLAN (or VLAN pointer) `vlan`; -4 for another type, before any SDK
/// call; else the SDK's code.
int switch_ctc_set_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable,
                                             uint32_t pps);
int switch_ctc_set_vlan_storm_control_by_speed(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable,
                                               uint32_t kbits_sec);

/// Enables (1), updates or disables (0) the limit of host storm `type` on the traffic of (logical port, VLAN): an
/// SCL entry steers it to a VLAN pointer of its own, which gets the VLAN limit; a slot port's traffic is that of
/// its internal ports of vOLT `volt`. VLAN 0 stands for 4088. -4 for `enable` above 1, `volt` above 7,
/// `specify_vlan_ptr` or `vlan` above 4095, `port` outside 1 to 41, or, when enabling, `type` above 3; -8 for a
/// pre-specified pointer in use; else the failing step's code with everything taken given back. 0 without
/// action for the other card's uplink, or to disable what is not enabled. An enabled pair takes a new rate or type.
int switch_ctc_set_port_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t volt, int32_t port,
                                                  uint32_t vlan, uint32_t enable, uint32_t pps,
                                                  uint32_t specify_vlan_ptr);

/// Names the VLAN pointer that a later enable of (port, VLAN) is to use. -4 for a vOLT outside 0 to 7, a pointer
/// or VLAN outside 0 to 4095 or a port outside 1 to 41; -1 while the limit is enabled.
int switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(uint32_t unit, uint32_t volt, int32_t port, uint32_t vlan,
                                                        uint32_t vlan_ptr);

/// The start-up step: the engine's global settings; once they are set, the (port, VLAN) table is cleared.
int switch_ctc_security_storm_ctl_set_global_cfg_init();
/// Rewrites the granularity of the global settings. 0 or the SDK's code.
int switch_ctc_security_storm_ctl_set_global_granularity_mode(uint16_t granularity);

/// What the (port, VLAN) table holds for one entry.
struct PortVlanStorm {
    uint32_t scl_entry_id;
    uint32_t vlan_ptr;
    uint32_t enabled;
};

/// The table's entry of (port 0 to 41, VLAN 0 to 4095); VLAN 0 is kept as 4088. The driver reads the table only
/// inside this file; this reader lets tests see what an enable or disable left behind.
PortVlanStorm port_vlan_storm_of(int32_t port, uint32_t vlan);
