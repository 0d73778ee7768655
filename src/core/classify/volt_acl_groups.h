// The ACL label groups through which classification rules of one vOLT reach exactly that vOLT's ports: each
// (logical port, vOLT) has an ingress and an egress label group with a class id, bound on the vOLT's internal
// gports of a slot port and on the chip gports of an uplink (which has one pair for every vOLT). Made at
// start-up, bound and unbound as ports join and leave vOLTs. Callers hold the driver lock, and the vOLT lock for
// the binding.
#pragma once

#include <cstdint>

/// Start-up: every slot port's pairs of vOLTs 0 to 7, this card's uplinks' pairs, then every slot port's pair of
/// vOLT 8. Results are not tested; 0.
int switch_volt_acl_group_id_set_for_all_ports(uint32_t unit);
/// Makes the port's pair of the vOLT (an uplink's only pair) unless it exists. 0 for a port of another class;
/// else 0 or the group creation's code, with nothing recorded.
int switch_volt_acl_group_id_set(uint32_t unit, int32_t log_port_id, uint32_t volt_id);
/// The pair's group ids: -7 when it was not made, -1 for a port that is neither a slot port nor an uplink, -4 for
/// a slot port and a vOLT outside 0 to 8.
int switch_volt_acl_group_id_get(uint32_t volt_id, int32_t log_port_id, uint32_t* ingress_group,
                                 uint32_t* egress_group);

/// Makes the slot port's pair of the vOLT if it is missing and binds it on the vOLT's internal gports. -1 for a
/// port that is not a slot port, else 0 or the creation's code.
int switch_volt_slot_acl_label_group_set(uint32_t volt_id, int32_t log_port_id);
/// Unbinds it; its class ids stay on the gports and the groups stay recorded. -1, or -7 when it was not made.
int switch_volt_slot_acl_label_group_del(uint32_t volt_id, int32_t log_port_id);
/// The same for an uplink, on its chip gports: -1 for a port that is not an uplink, or the translation's code.
int switch_volt_uplink_acl_label_group_set(int32_t log_port_id);
int switch_volt_uplink_acl_label_group_del(int32_t log_port_id);
