// PTP steering by VLAN: PTP frames from the FPGA in a port's VLAN go to the port (an uplink's without the VLAN),
// and the port's PTP frames go to the FPGA (an uplink's with the VLAN added). PTP over UDP takes two rules each
// way, for UDP ports 319 and 320.
//
// Caller holds the driver lock.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Sets (1) or clears (0) the VLAN steering of one port, replacing the rules of a changed setting. -4, nothing
/// changed, for a port outside 1 to 41 or `enable` outside 0 to 1; 0 for a port of the other main card. A clear
/// takes the stored setting and so does not look at `vlan` or `type`. A set with `vlan` outside 0 to 4095 or
/// `type` outside 0 to 1 is refused by the rule builder with -4, after the old setting's rules are removed. A
/// refused rule returns its code with the new rules removed and the port's entry disabled.
int switch_set_1588_port_vlan_mapping(LogPort log_port, uint32_t vlan, uint32_t type, uint32_t enable);

/// The FPGA-to-port rules, sharing one nexthop. -8, nothing changed, when another port's rule of the same VLAN and
/// type is installed; -18 when the port has no gport in vOLT 0; else the code of the nexthop or a rule, with
/// nothing left. A removal gives each removed rule's nexthop back.
int switch_1588_fpga_vlan_to_port(LogPort log_port, uint32_t vlan, uint32_t vlan_strip_en, uint32_t type,
                                  uint32_t enable);
/// The port-to-FPGA rules, priority 60001. -18 when the port has no gport; a refused rule's code, with nothing
/// left.
int switch_1588_port_to_fpga_vlan(LogPort log_port, uint32_t vlan, uint32_t vlan_add_en, uint32_t type,
                                  uint32_t enable);
