// Keeping the FID numbers of the two main cards in step. The host reads a vOLT VLAN's FID on the master and forces
// the same number on the standby card, renumbering whatever else holds it there; a FID forced this way is marked
// synchronised. The host also deletes a vOLT VLAN's FID. None of this is announced to the bridge.
//
// The three host operations take the vOLT lock, inside the driver lock; the two moves expect it held.
#pragma once

#include <cstdint>

/// Makes (vOLT, VLAN) of type 0, or the VNI of type 1, forward in FID `fid`, and marks it synchronised. 0; -4 for a
/// bad type or, for type 0, a vOLT outside 0 to 7 or a VLAN outside 1 to 4095; else the failing step's code, with
/// no FID left taken for the failed step.
int switch_ctc_set_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint32_t fid);
/// Type 0: releases the FID of (vOLT, VLAN), whatever members it has, with the sharing entries that point to it;
/// -7 when there is none; the SDK's code when its chip state cannot be removed (the FID is kept). Type 1: nothing.
/// -4 as above.
int switch_ctc_del_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni);

/// Moves an owner to FID `fid`, which the caller has taken for it. -4 for a bad type.
int switch_modify_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint16_t fid);
/// Moves a vOLT VLAN, with its members, flooding and sharing entries, to FID `fid`, and gives its old FID back.
/// -8 when the VLAN has no FID; a failure to remove the old chip state or to make the new one gives its code with
/// the VLAN left on its old FID.
int switch_volt_modify_fid(uint32_t unit, uint32_t volt_id, uint32_t vid, uint16_t fid);
