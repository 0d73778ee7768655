// The flood entry of each FID: the default entry of the FID in the chip's layer-2 table, a multicast group (whose
// id the vOLT model makes the FID itself) of the gports that the FID's broadcast and unknown traffic goes to.
// No lock of their own: callers hold the vOLT lock.
#pragma once

#include "core/model/port_translation.h"

#include <cstdint>

/// Creates the FID's flood entry with no gports. The SDK's result.
int switch_ctc_volt_l2_vlan_default_entry_set(uint16_t fid, uint16_t group_id);
/// The SDK's result.
int switch_ctc_volt_l2_vlan_default_entry_del(uint16_t fid);
/// Adds one gport; a failure is reported at error level. The SDK's result.
int switch_ctc_volt_l2_vlan_default_entry_port_set(uint16_t fid, uint32_t gport);
/// Removes one gport; a failure is reported at warning level. The SDK's result.
int switch_ctc_volt_l2_vlan_default_entry_port_del(uint16_t fid, uint32_t gport);

/// Adds the port's flood gports of the vOLT, each failure reported alone. The result of finding the gports.
int switch_ctc_volt_l2_vlan_default_entry_log_port_set(uint16_t fid, uint32_t volt_id, int32_t log_port_id);
/// Removes them, likewise.
int switch_ctc_volt_l2_vlan_default_entry_log_port_del(uint16_t fid, uint32_t volt_id, int32_t log_port_id);

/// Whether the FID drops multicast to unknown groups (1) or floods it (0); -4 for another value.
int switch_ctc_l2_fid_drop_unknown_mcast_set(uint16_t fid, uint32_t enable);

/// What the vOLT floods to through a logical port: an uplink's gports in translation order, a slot port's internal
/// gports of the vOLT (the first two of four), nothing for any other port. 0 or the translation's code.
int switch_volt_flood_gports_get(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count);
/// The same, with an uplink-card port's first gport on the master card's chip.
int switch_volt_flood_gports_in_use_get(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count);
