// The pseudowires of VPLS instances, and the ILM entry of an incoming VC label that every pseudowire has. A VPLS
// pseudowire joins its instance as a circuit does, by a push nexthop on its tunnel, and holds one reference on the
// tunnel FTN. Caller holds the driver lock.
#pragma once

#include "features/mpls/l2vpn_records.h"

#include <oltswitch/mpls.h>

/// The entry of `label`: VPLS (`is_vpls` 1) into `fid` from `logic_port`, else VPWS to `nhid`.
/// SWITCH_MPLS_E_NO_LABEL for no label, else the SDK's result.
int switch_ctc_l2vpn_ilm_entry_add(uint32_t unit, uint32_t nhid, uint16_t logic_port, uint16_t fid,
                                   const switch_mpls_label* label, uint32_t is_vpls, uint8_t pw_mode, uint8_t cw);
/// As the add, rewriting the entry of `label`.
int switch_ctc_l2vpn_ilm_entry_update(uint32_t unit, uint32_t nhid, uint16_t logic_port, uint16_t fid,
                                      const switch_mpls_label* label, uint32_t is_vpls, uint8_t pw_mode, uint8_t cw);

/// Adds the pseudowire to its instance over the tunnel FTN of its tunnel prefix, whose port type and out port
/// `info->intf` receives. `*nhid` and `*logic_port` are id cells. A failed add leaves the chip as it was.
int switch_ctc_vpls_pw_entry_add(int32_t unit, switch_l2vpn_pw_info* info, uint32_t* nhid, uint32_t* logic_port);

/// Removes the VPLS pseudowire of `info->pwid`, going on past failed steps: 0 or the failure mask. A VPWS
/// pseudowire counts as not found.
int switch_ctc_vpls_pw_entry_del(int32_t unit, const switch_l2vpn_pw_info* info);
