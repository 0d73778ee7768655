// The logical ports that the rule engine walks for rules bound to ports, and where the timing FPGA's rules go.
#pragma once

#include "base/types.h"
#include "core/classify/rule.h"

/// The first line-card port.
LogPort fp_first_scan_port();

/// The last port of this card: the uplink-card ports, and on chip 2 of device type 15 also the other main card's.
LogPort fp_last_scan_port();

/// Whether an IPv6 port-bitmap rule names every port of the scan that this card owns: it is then bound to all ports.
bool fp_rule_covers_every_port(const fp_rule& rule);

/// The timing FPGA port of this card's chip, as a rule's `qulify.in_port` names it.
Gport fp_fpga_port();
