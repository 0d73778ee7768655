// Moving a VNI to another FID in place: the old FID's chip side goes, the VNI is bound to the new one, and each
// interface of the VNI is moved over, keeping its logic ports and, where it was a member, its flood membership.
// The host bridge is not told: the caller in the vOLT model owns that. No lock: caller holds the vOLT lock.
#pragma once

#include <cstdint>

/// -7 when the VNI has no binding; the binding's code, with the VNI on its old FID's record; else the new flood
/// entry's code (the interfaces and the record are moved all the same) or 0.
int switch_vxlan_modify_fid(uint32_t unit, uint32_t volt_id, uint32_t vni, uint16_t fid);
