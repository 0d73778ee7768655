// The FDB listings of the diagnostic commands: by port, by port and VLAN, by vOLT VLAN, by MAC, static entries or
// all, for one vOLT (0 to 7) or all of them (-1). Each show prints its entries and their count; each count twin
// prints the count alone. `hw` is the query's logic-port option. Callers hold the driver lock; the vOLT tables are
// read under it. 0; -4 for an argument out of range; -1 when the FDB capacity cannot be read; -2 without memory.
#pragma once

#include "base/terminal.h"
#include "base/types.h"

#include <cstdint>

// `type` names the port: 0 a logical port (the gports that each vOLT reaches through it), 1 a trunk id, 2 a gport.

int switch_ctc_show_fdb_entry_by_port(int32_t unit, uint32_t port, uint32_t type, Terminal* vty, int32_t volt,
                                      uint32_t hw);
int switch_ctc_show_fdb_count_entry_by_port(int32_t unit, uint32_t port, uint32_t type, Terminal* vty, int32_t volt,
                                            uint32_t hw);
int switch_ctc_show_fdb_entry_by_port_vlan(int32_t unit, uint32_t port, uint32_t type, Terminal* vty, uint32_t vid,
                                           int32_t volt, uint32_t hw);
int switch_ctc_show_fdb_count_entry_by_port_vlan(int32_t unit, uint32_t port, uint32_t type, Terminal* vty,
                                                 uint32_t vid, int32_t volt, uint32_t hw);
int switch_ctc_show_fdb_entry_by_volt_vlan(int32_t unit, int32_t volt, uint32_t vid, Terminal* vty, uint32_t hw);
int switch_ctc_show_fdb_count_entry_by_volt_vlan(int32_t unit, int32_t volt, uint32_t vid, Terminal* vty, uint32_t hw);
/// Checks the unit only: the vOLT VLAN members check the rest.
int switch_ctc_show_fdb_entry_by_fid(int32_t unit, uint32_t vid, Terminal* vty, uint32_t hw, int32_t volt);
int switch_ctc_show_fdb_count_entry_by_fid(int32_t unit, int32_t volt, uint32_t vid, Terminal* vty, uint32_t hw);
/// The by-FID show, with the logic-port option, of each vOLT in which the VLAN has a FID.
int switch_ctc_show_fdb_entry_by_vlan(int32_t unit, uint32_t vid, Terminal* vty);
/// -4 also for a null mac.
int switch_ctc_show_fdb_entry_by_mac(int32_t unit, const uint8_t* mac, Terminal* vty, int32_t volt, uint32_t hw);
int switch_ctc_show_fdb_count_entry_by_mac(int32_t unit, const uint8_t* mac, Terminal* vty, int32_t volt, uint32_t hw);
int switch_ctc_show_static_fdb_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw);
/// -1 also when the SDK's count fails, for all vOLTs, or, for one, when the read fails or reads an entry of a FID
/// that no vOLT owns; no count is printed then.
int switch_ctc_show_static_fdb_count_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw);
int switch_ctc_show_all_fdb_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw);
/// -1 as the static count.
int switch_ctc_show_all_fdb_count_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw);

/// Test printers on the console: entry `index` of a fresh snapshot, and the first `max` entries of a batch read.
int switch_ctc_get_fdb_entry_test(int32_t index);
int switch_ctc_get_fdb_entry_batch_test(int32_t max, uint32_t port_type);
