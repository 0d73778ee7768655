// The FID of a vOLT VLAN, for the host and for the FID synchronisation between the main cards.
#pragma once

#include <cstdint>

/// Under the vOLT lock, which it takes: 0 and the FID of (vOLT, VLAN); -4 for a null output, a VLAN outside 1 to
/// 4095 or a vOLT outside 0 to 7; -7 when the VLAN has no FID there. `type` and `vni` are not used.
int switch_ctc_get_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint32_t* fid);
