// The timing FPGA's port: local port 0 of this card's chip, which carries the 1588 traffic.
#pragma once

#include "base/site.h"
#include "core/model/port_conversion.h"

/// Start-up: the FPGA port on, its MAC on, classified by an ingress ACL label group of its own, in the default
/// VLAN. Reports the failures of its enables; a label group that cannot be had leaves the port without one. Then
/// switch_ctc_fpga_port_init. The failures are reported in the name of `site`, the chip port start-up.
void switch_ctc_fpga_port_setup(Site site = Site::here());

/// Keys the FPGA port's SCL lookup with vOLT 0's class, and once vOLT 0 has a FID for its default VLAN stops
/// learning on it and allows no S-tag operation toward it. 0, or -7 while that FID does not exist (then learning
/// stays on). Caller holds the driver lock, or runs at start-up.
int switch_ctc_fpga_port_init();
