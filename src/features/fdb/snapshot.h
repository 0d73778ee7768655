// The host's walk over the forwarding database: a snapshot of every entry, read back one entry at a time in host
// terms; the vOLTs' addresses that are shown in VLAN 0 instead of 4088; the FDB's counts and its capacity; and the
// query that collects every matching entry. Everything expects the driver lock held.
#pragma once

#include "base/terminal.h"

#include <ctc/fdb.h>
#include <oltswitch/fdb.h>

#include <cstdint>

/// The capacity of the forwarding database that the host is told.
constexpr uint32_t kFdbCapacity = 0x40000;

/// Replaces the snapshot by every entry of the FDB, up to the capacity of the chip's MAC table, and gives the
/// number stored. -4; -1 when the capacity or a query fails (the entries read so far stay); -2 without memory.
int switch_ctc_begin_get_fdb_entry(uint32_t unit, uint32_t* count);
/// Snapshot entry `index` in host terms. -4 for a null record, no snapshot or an index out of range.
int switch_ctc_get_fdb_entry_by_index(uint32_t unit, int32_t index, switch_fdb_entry* pentry);
/// The records of the snapshot as the chip gave them, and their number; null when there is none.
const ctc_l2_addr_t* fdb_snapshot_records(uint32_t* count);
/// Frees the snapshot. Always 0.
int switch_ctc_end_get_fdb_entry(uint32_t unit);

/// `en` 1 lists `mac` among the vOLT's four addresses shown in VLAN 0, `en` 0 clears the list. -4 for `en`
/// outside 0 and 1, a vOLT outside 0 to 8 or a null MAC to list; -6 when the four are taken.
int switch_ctc_set_mac_fake_vlan0(uint32_t unit, uint32_t volt_id, int32_t en, const uint8_t* mac);
/// Clears every vOLT's list; at start-up.
void switch_ctc_mac_fake_vlan0_clear();

/// Every entry of the FDB. -4; -1 when the SDK fails.
int switch_ctc_get_fdb_count(uint32_t unit, uint32_t* count);
/// The entries on `gport`; 0 when the SDK fails, which is reported.
uint32_t switch_ctc_get_fdb_count_by_gport(uint32_t unit, uint32_t gport);

/// Runs `query` to its end, copying MAC, FID, gport and flags of every match into `entries`, whose other fields
/// stay as they were; `entries` holds the capacity of the chip's MAC table, and copying stops there. 0 or the last SDK
/// result, with the number stored; -4; -2; -1 when the capacity or a query fails.
int switch_ctc_fdb_entry_get(uint32_t unit, ctc_l2_fdb_query_t* query, ctc_l2_addr_t* entries, uint32_t* count);

/// The capacity of the chip's MAC table, from its memory profile; the SDK's code on failure.
int fdb_table_capacity(uint32_t* capacity);

/// The owner of a FID for listings: its vOLT and VLAN, or false when no vOLT VLAN or VNI owns it.
bool fid_owner(uint16_t fid, uint32_t* volt_id, uint32_t* vlan);

/// The modes of switch_ctc_dump_l2_entry.
constexpr uint32_t kDumpModeOwnVolt = 0;
constexpr uint32_t kDumpModeAll = 1;

/// Prints one entry on one line, to `vty` or the console: in kDumpModeAll always, in kDumpModeOwnVolt when the
/// owner vOLT of its FID (0 for none) is `volt_id`. Always writes that owner vOLT. -4.
int switch_ctc_dump_l2_entry(uint32_t unit, const ctc_l2_addr_t* l2addr, Terminal* vty, uint32_t volt_id,
                             uint32_t* owner_volt, uint32_t mode);

/// The capacity of the forwarding database that the host is told.
uint32_t switch_mac_count_max_get();
