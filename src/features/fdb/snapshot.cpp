/*
 * Copies the chip's FDB into one heap array, then translates single records of it for the host on
 * demand. Begin fills the array, reads by index follow, and end frees it; the array and its count
 * are shared by all callers, so a walk begun meanwhile replaces the records of the one in
 * progress. A read looks up the FID's owner, tries the overlay's terms for a VNI, and otherwise
 * gives vOLT, VLAN and port. Counts and callers' own queries go to the SDK and leave the snapshot
 * alone.
 */
#include "features/fdb/snapshot.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "base/types.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "core/volt/used_fids.h"
#include "features/fdb/entry_ports.h"
#include "features/fdb/query.h"
#include "features/vxlan/fdb_conversion.h"

#include <ctc/fdb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

/// Every address of the FDB as the last begin found it.
ctc_l2_addr_t* g_switch_ctc_fdb_entry = nullptr;
uint32_t g_switch_ctc_fdb_count = 0;

constexpr size_t kFakeVlan0Slots = 4;
constexpr VlanId kFakeVlan0 = 0;

/// A vOLT's addresses that are shown in VLAN 0 when they are in its VLAN 4088.
struct FakeVlan0 {
    std::array<Mac, kFakeVlan0Slots> macs;
    uint32_t enable;
};

constexpr Mac kFreeSlot{};
// Indexed by the vOLT number itself, hence the extra element: numbers 0 to 8 need nine.
constinit std::array<FakeVlan0, SWITCH_VOLT_EXTEND_VOLT_ID + 1> volt_mac_fake_vlan0_tab{};

// May run without a snapshot, since free accepts null. Pointer and count are reset together, so
// that a later read by index is refused instead of reaching freed memory.
void free_snapshot()
{
    std::free(g_switch_ctc_fdb_entry);
    g_switch_ctc_fdb_entry = nullptr;
    g_switch_ctc_fdb_count = 0;
}

/// What a collected entry keeps of a found one: its MAC, FID, gport and flags. Its other fields stay as they were.
void keep(ctc_l2_addr_t& kept, const ctc_l2_addr_t& found)
{
    std::memcpy(kept.mac, found.mac, kMacSize);
    kept.fid = found.fid;
    kept.gport = found.gport;
    kept.flag = found.flag;
}

/// Runs `query` through `page`, keeping up to `room` entries in `entries`, whose count `*stored` grows as they come.
int collect(ctc_l2_fdb_query_t& query, const SdkRecords& page, ctc_l2_addr_t* entries, uint32_t room, uint32_t* stored)
{
    // The lambda returns false once the room is used up, even if the last record just fitted: with
    // room for 5 and 3 stored, a page of 4 gives two records and then false. The count advances
    // with each record, so it still matches the array when a later page fails.
    return run_fdb_query(query, page, [&](const ctc_l2_addr_t* records, uint32_t count) {
        for (uint32_t i = 0; i < count && *stored < room; ++i) {
            keep(entries[(*stored)++], records[i]);
        }
        return *stored < room;
    });
}

// `volt_id` must not exceed SWITCH_VOLT_EXTEND_VOLT_ID, because at() throws beyond it.
bool is_fake_vlan0(uint32_t volt_id, const uint8_t* mac)
{
    const FakeVlan0& fake = volt_mac_fake_vlan0_tab.at(volt_id);
    return fake.enable == 1 && std::ranges::any_of(fake.macs, [&](const Mac& slot) {
               return std::memcmp(slot.data(), mac, kMacSize) == 0;
           });
}

/// The logical port of an entry's gport, or the trunk id; a port that does not translate keeps its negative code.
void port_of(Gport gport, switch_fdb_entry* pentry)
{
    if (is_trunk_gport(gport)) {
        // The low six bits: a trunk gport ending in 0x45 shows as trunk 5.
        pentry->port = gport & kTrunkIdMask;
        pentry->port_type = SWITCH_PORT_TYPE_TRUNK;
        return;
    }
    // The field is unsigned, so a code of -1 is stored as 0xFFFFFFFF, still typed as a logical
    // port.
    pentry->port = static_cast<uint32_t>(switch_gport_to_logical(gport));
    pentry->port_type = SWITCH_PORT_TYPE_LOGIC;
}

/// An entry of a VNI's FID in the overlay's terms; false, `pentry` untouched, when no interface explains it.
bool vxlan_entry_into(const ctc_l2_addr_t& entry, switch_fdb_entry* pentry)
{
    // Locals take the result, so that a refused conversion leaves the record to the caller's
    // ordinary path.
    uint32_t vlan = 0;
    uint32_t port = 0;
    uint32_t port_type = 0;
    if (switch_ctc_convert_vxlan_fdb_entry(&entry, &vlan, &port, &port_type) != SWITCH_E_NONE) {
        return false;
    }
    pentry->vid = static_cast<uint16_t>(vlan);
    pentry->volt_id = 0;
    pentry->port = port;
    pentry->port_type = static_cast<uint8_t>(port_type);
    pentry->static_flag = static_flag_of(entry);
    return true;
}

} // namespace

int fdb_table_capacity(uint32_t* capacity)
{
    return ctc_ftm_get_profile_specs(CTC_FTM_SPEC_MAC, capacity);
}

bool fid_owner(uint16_t fid, uint32_t* volt_id, uint32_t* vlan)
{
    uint32_t vni = 0;
    uint32_t type = 0;
    return switch_volt_used_fid_tab_volt_id_and_vlan_get(fid, volt_id, vlan, &vni, &type) == SWITCH_E_NONE;
}

int switch_ctc_begin_get_fdb_entry(uint32_t unit, uint32_t* count)
{
    TRACE(param, "unit=%d, count=%p\r\n", static_cast<int32_t>(unit), static_cast<void*>(count));
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(count);
    // The old snapshot goes before the first step that can fail in the SDK or for memory, so after
    // such a failure no stale entry can be read. A bad unit or null `count` returns earlier and
    // leaves it in place.
    free_snapshot();
    uint32_t capacity = 0;
    if (fdb_table_capacity(&capacity) < 0) {
        return SWITCH_E_INTERNAL;
    }
    const SdkRecords page(kQueryPageRecords);
    if (!page) {
        return SWITCH_E_MEMORY;
    }
    // At least one record is requested, because calloc may return null for a size of zero, which
    // would pass for lack of memory. The zero fill also gives a defined value to the fields that
    // keep() does not copy.
    g_switch_ctc_fdb_entry = static_cast<ctc_l2_addr_t*>(std::calloc(std::max(capacity, 1U), sizeof(ctc_l2_addr_t)));
    if (g_switch_ctc_fdb_entry == nullptr) {
        return SWITCH_E_MEMORY;
    }
    ctc_l2_fdb_query_t query = fdb_query(CTC_L2_FDB_ENTRY_OP_ALL, CTC_L2_FDB_ENTRY_ALL);
    // The shared count is passed directly, so entries read before a failure stay readable by index
    // although `*count` is not written.
    if (collect(query, page, g_switch_ctc_fdb_entry, capacity, &g_switch_ctc_fdb_count) < 0) {
        return SWITCH_E_INTERNAL;
    }
    *count = g_switch_ctc_fdb_count;
    return SWITCH_E_NONE;
}

int switch_ctc_get_fdb_entry_by_index(uint32_t unit, int32_t index, switch_fdb_entry* pentry)
{
    TRACE(param, "unit=%d, index=%d, pentry=%p\r\n", static_cast<int32_t>(unit), index, static_cast<void*>(pentry));
    CHECK_NOT_NULL(pentry);
    TRY(check_not_null("g_switch_ctc_fdb_entry", g_switch_ctc_fdb_entry));
    // The sign is tested before the cast, and the bound is the number stored, not the size of the
    // array.
    if (index < 0 || static_cast<uint32_t>(index) >= g_switch_ctc_fdb_count) {
        return SWITCH_E_PARAM;
    }
    const ctc_l2_addr_t& entry = g_switch_ctc_fdb_entry[index];
    std::memcpy(pentry->mac, entry.mac, kMacSize);
    uint32_t volt_id = 0;
    uint32_t vlan = 0;
    if (fid_owner(entry.fid, &volt_id, &vlan)) {
        // An owner with VLAN 0 and a nonzero FID is taken for a VNI. If the conversion succeeds
        // the record is complete; if not, it is filled below with VLAN 0 and the owner's vOLT.
        if (vlan == 0 && entry.fid != 0 && vxlan_entry_into(entry, pentry)) {
            return SWITCH_E_NONE;
        }
        pentry->vid = static_cast<uint16_t>(vlan);
        pentry->volt_id = volt_id;
        // Only the VLAN shown changes: a listed MAC in VLAN 4088 of vOLT 3 reads as VLAN 0, still
        // of vOLT 3.
        if (vlan == VLAN_4088 && is_fake_vlan0(volt_id, entry.mac)) {
            pentry->vid = kFakeVlan0;
        }
    } else {
        // Without an owner the FID itself stands in for the VLAN: FID 100 reads as VLAN 100 of
        // vOLT 0.
        pentry->vid = entry.fid;
        pentry->volt_id = 0;
    }
    port_of(entry.gport, pentry);
    pentry->static_flag = static_flag_of(entry);
    return SWITCH_E_NONE;
}

int switch_ctc_end_get_fdb_entry(uint32_t unit)
{
    TRACE(param, "unit=%d\r\n", static_cast<int32_t>(unit));
    free_snapshot();
    return SWITCH_E_NONE;
}

int switch_ctc_set_mac_fake_vlan0(uint32_t /*unit*/, uint32_t volt_id, int32_t en, const uint8_t* mac)
{
    CHECK_RANGE(en, 0, 1);
    if (volt_id > SWITCH_VOLT_EXTEND_VOLT_ID || (en == 1 && mac == nullptr)) {
        return SWITCH_E_PARAM;
    }
    FakeVlan0& fake = volt_mac_fake_vlan0_tab.at(volt_id);
    fake.enable = static_cast<uint32_t>(en);
    if (en == 0) {
        fake.macs.fill(kFreeSlot);
        return SWITCH_E_NONE;
    }
    // The first free slot is taken without looking for the same MAC, so listing one twice uses two
    // of the four. When none is free the list stays as it was and remains enabled.
    const auto slot = std::ranges::find(fake.macs, kFreeSlot);
    if (slot == fake.macs.end()) {
        return SWITCH_E_FULL;
    }
    std::memcpy(slot->data(), mac, kMacSize);
    return SWITCH_E_NONE;
}

void switch_ctc_mac_fake_vlan0_clear()
{
    volt_mac_fake_vlan0_tab = {};
}

int switch_ctc_get_fdb_count(uint32_t unit, uint32_t* count)
{
    TRACE(param, "unit=%d, count=%p\r\n", static_cast<int32_t>(unit), static_cast<void*>(count));
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(count);
    ctc_l2_fdb_query_t query = fdb_query(CTC_L2_FDB_ENTRY_OP_ALL, CTC_L2_FDB_ENTRY_ALL, kQueryLogicPort);
    if (ctc_l2_get_fdb_count(&query) < 0) {
        return SWITCH_E_INTERNAL;
    }
    *count = query.count;
    return SWITCH_E_NONE;
}

// A result of 0 can mean no entries or a failed query; the caller cannot tell them apart.
uint32_t switch_ctc_get_fdb_count_by_gport(uint32_t unit, uint32_t gport)
{
    TRACE(param, "unit=%d, gport=0x%x\r\n", static_cast<int32_t>(unit), gport);
    ctc_l2_fdb_query_t query = fdb_query(CTC_L2_FDB_ENTRY_OP_BY_PORT, CTC_L2_FDB_ENTRY_ALL);
    query.gport = gport;
    if (SDK_NOTE(warning, ctc_l2_get_fdb_count(&query)) < 0) {
        return 0;
    }
    return query.count;
}

int switch_ctc_fdb_entry_get(uint32_t unit, ctc_l2_fdb_query_t* query, ctc_l2_addr_t* entries, uint32_t* count)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(query);
    CHECK_NOT_NULL(entries);
    CHECK_NOT_NULL(count);
    uint32_t capacity = 0;
    if (fdb_table_capacity(&capacity) < 0) {
        return SWITCH_E_INTERNAL;
    }
    const SdkRecords page(kQueryPageRecords);
    if (!page) {
        return SWITCH_E_MEMORY;
    }
    uint32_t stored = 0;
    // On failure `entries` may already hold some matches, but `*count` keeps its old value.
    const int status = collect(*query, page, entries, capacity, &stored);
    if (status < 0) {
        return SWITCH_E_INTERNAL;
    }
    *count = stored;
    return status;
}

// A fixed 262144, independent of the profile that fdb_table_capacity reads and that limits the
// snapshot.
uint32_t switch_mac_count_max_get()
{
    return kFdbCapacity;
}

// The records still belong to the snapshot: the pointer is dangling after the next begin or end.
const ctc_l2_addr_t* fdb_snapshot_records(uint32_t* count)
{
    *count = g_switch_ctc_fdb_count;
    return g_switch_ctc_fdb_entry;
}
