// The VNI-to-FID bindings. A binding is a record, the overlay module's VNI entry and the FID's flood entry
// (multicast group = FID); its FID's owner is recorded by the vOLT model. At most one record per VNI. No lock:
// callers hold the vOLT lock.
#pragma once

#include "features/vxlan/records.h"

#include <cstdint>

/// Binds the VNI to `fid` in the chip and records it, without telling the host. The SDK's code of the binding, -1
/// when the flood entry fails, -2 without memory; on a failure nothing of it is left in the chip.
int switch_vxlan_create_fid(uint32_t vni, uint16_t fid);

/// The VNI's FID, bound on first use (the specified FID of g_vxlan_specified_vni, or a new one from the pool) and
/// then announced to the host bridge. -4 for a null pointer, -14 for an exhausted pool, or the binding's code,
/// with the FID taken here given back.
int switch_vxlan_get_fid(uint32_t vni, uint16_t* p_fid);

/// Binds a VNI without a binding to `fid` in place of one from the pool. 0 when the VNI's FID is `fid` afterwards,
/// else -1, reported: a VNI that has a FID keeps it.
int switch_vxlan_specify_vni_fid(uint32_t vni, uint16_t fid);

/// The first record of the FID (of the VNI): 0, or -7 with `*out` unchanged.
int switch_vxlan_get_fid_info(uint16_t fid, switch_vxlan_fid_info** out);
int switch_vxlan_get_fid_info_by_vni(uint32_t vni, switch_vxlan_fid_info** out);
/// The VNI's FID without binding one: 0, or -7 with `*fid` unchanged.
int switch_vxlan_get_fid_by_vni(uint32_t vni, uint16_t* fid);
/// The FID's VNI: 0, or -7, warned.
int switch_vxlan_get_vni_by_fid(uint16_t fid, uint32_t* vni);

/// Removes the chip side of the VNI's binding and keeps its record: statistics ids, flood entry, VNI entry and
/// every MAC of the FID. -7 when the VNI has no record; else 0, whatever the steps gave.
int switch_ctc_destroy_vxlan_fid(uint32_t unit, uint32_t vni);
/// Destroys the binding, forgets it, frees the FID and tells the host bridge. The VNI's interfaces must be gone.
/// -7 when the VNI has no record.
int switch_vxlan_delete_vxlan_fid(uint32_t vni);
