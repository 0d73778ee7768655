// BFD sessions over IP and MPLS in the chip's OAM engine, which holds them by (MEP type, local discriminator) and
// reports their state changes to the BFD handlers. No table of sessions is kept here.
//
// Every operation runs under the driver lock.
#pragma once

#include <ctc/oam.h>
#include <oltswitch/oam.h>

#include <cstdint>

/// Start-up: the BFD handler list and its mutex, the engine's placeholder MEP and its BFD setting. The SDK's code
/// when the setting is refused, else 0 (a mutex that cannot be made leaves BFD without handlers).
int switch_ctc_bfd_init();

/// -4 for a unit outside 0 to 1 or a null record; a local record also needs out_vid up to 4095, port_type 0 to 2
/// and ip_type 1 or 2.
int switch_ctc_bfd_param_check(int32_t unit, const switch_bfd_mep_t* record, uint32_t is_remote);
/// The SDK's records of a host record: -4 for a null argument, -16 for a MEP type other than 3 or 4.
int switch_ctc_bfd_lmep_map(const switch_bfd_mep_t* switch_lmep, ctc_oam_lmep_t* sdk_lmep);
int switch_ctc_bfd_rmep_map(const switch_bfd_mep_t* switch_rmep, ctc_oam_rmep_t* sdk_rmep);
/// Traces a record at the parameter level.
void switch_ctc_bfd_param_print(int32_t unit, const switch_bfd_mep_t* record, uint32_t is_remote);

/// Adds the local MEP. MPLS BFD first takes the nexthop of its LSP (found by prefix) or pseudowire (by label) into
/// the host's `nhid`; -1 when there is none, `nhid` unchanged. The check's or the SDK's code.
int switch_ctc_bfd_lmep_add(int32_t unit, switch_bfd_mep_t* p_bfd_lmep);
/// Removes the local MEP of (mep_type, my_disc). -4, -16, or the SDK's result.
int switch_ctc_bfd_lmep_del(int32_t unit, const switch_bfd_mep_t* p_bfd_lmep);
int switch_ctc_bfd_rmep_add(int32_t unit, const switch_bfd_mep_t* p_bfd_rmep);
int switch_ctc_bfd_rmep_del(int32_t unit, const switch_bfd_mep_t* p_bfd_rmep);
/// One update; type 0 sends nothing and gives 0. -4, -16, or the SDK's result.
int switch_ctc_bfd_lmep_update(int32_t unit, const switch_bfd_update_t* p_update_info);
int switch_ctc_bfd_rmep_update(int32_t unit, const switch_bfd_update_t* p_update_info);

/// Writes the session's remote discriminator. -4 for a null `your_disc`; the SDK's code.
int switch_ctc_bfd_get_remote_disc(int32_t unit, uint32_t mep_type, uint32_t my_disc, uint32_t* your_disc);
