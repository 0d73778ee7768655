// The host's vOLT objects: a logical port joins or leaves a vOLT (which programs its SCL classes and its ACL label
// groups), and an uplink lends single VLANs to a vOLT. The objects take the vOLT lock, inside the driver lock; the
// membership steps behind them expect it held, and the work modes and card removal use them too.
#pragma once

#include <cstdint>

/// Makes the port a member of the vOLT; an uplink leaves the vOLT it is in first. 0 also for a port above 41, a
/// port of the other main card and a member; -4 for a vOLT outside 0 to 7 or a port below 1.
int switch_volt_obj_add(int32_t volt_id, int32_t log_port_id);
/// Takes the port out of the vOLT; an uplink taken out of a vOLT other than 0 goes back to vOLT 0. 0, or -4 as
/// above.
int switch_volt_obj_del(int32_t volt_id, int32_t log_port_id);

/// Lends VLAN `vid` of an uplink to the vOLT, leaving it first in a vOLT it was lent to before. 0 also for a port
/// above 41 or of the other main card; -4 for a VLAN outside 1 to 4095, a port that is not an uplink or a vOLT
/// outside 0 to 7; else the translation's code.
int switch_volt_port_vlan_map_obj_add(int32_t volt_id, int32_t log_port_id, uint32_t vid);
/// Takes the lent VLAN back, with its membership in the vOLT. 0 also for a port above 41 or of the other main
/// card; -4 for a port that is not an uplink or a VLAN outside 1 to 4095; -7 when the VLAN is not lent to the vOLT.
int switch_volt_port_vlan_map_obj_del(int32_t volt_id, int32_t log_port_id, uint32_t vid);

/// The port becomes a member: its gports get the vOLT's class, and it gets its ACL label groups. Caller holds the
/// vOLT lock. 0, or the translation's code with nothing changed.
int switch_volt_port_set(uint32_t volt_id, int32_t log_port_id);
/// The port leaves every VLAN of the vOLT and stops being a member. Caller holds the vOLT lock. 0, or the
/// translation's code (the VLANs are left by then).
int switch_volt_port_del(uint32_t volt_id, int32_t log_port_id);
