// Listings of the L2 multicast group table for the diagnostic commands. They write to the terminal, or to the
// console without one. Callers hold the driver lock; the table lock is not taken, the vOLT lock only around a FID
// lookup.
#pragma once

#include "base/terminal.h"
#include "base/types.h"

#include <cstdint>

/// The group of the MAC in the FID of (volt_id, vid): its count line and members; nothing when there is none. 0;
/// -4 for a unit outside 0..1 or a null mac; -1 for a MAC without the group bit or a vOLT VLAN without FID (a vOLT
/// or VLAN out of range among them).
int switch_ctc_show_mcast_port(int32_t unit, const uint8_t* mac, VoltId volt_id, uint16_t vid, Terminal* vty);

/// Every group with vid 0, else the first group in the FID of (volt_id, vid). 0; -4 for a unit outside 0..1; -1
/// for a vOLT VLAN without FID.
int switch_ctc_show_mcast_all(int32_t unit, VoltId volt_id, uint16_t vid, Terminal* vty);
