#include "features/fdb/batch.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/port_conversion.h"
#include "core/model/two_chip.h"
#include "core/model/volt_lock.h"
#include "core/volt/used_fids.h"
#include "features/fdb/entry_ports.h"
#include "features/fdb/query.h"
#include "features/mpls/l2vpn_records.h"
#include "features/vxlan/fdb_conversion.h"

#include <cstring>

namespace {

// What the port of a batch record names.
constexpr uint8_t kBatchLogicalPort = 0;
constexpr uint8_t kBatchTrunk = 1;
constexpr uint8_t kBatchGport = 2;
constexpr uint8_t kBatchUnknownGport = 3;

uint32_t is_chip2(uint32_t chip)
{
    return chip == kChip2 ? 1 : 0;
}

/// The logical port, or the gport without its chip, of a port gport; type 3 for a gport no table knows.
void port_into(uint32_t unit, Gport gport, uint32_t port_type, switch_fdb_batch_entry* record)
{
    record->modid = is_chip2(chip_of(gport));
    const Guard lock(g_switch_mutex_volt);
    if (switch_ctc_is_gport_local_include_maincard_uplink_port(unit, gport) == 0) {
        switch_ctc_gport_remote_to_local(unit, gport, &gport);
    }
    uint32_t log_port = 0;
    if (gport_table_log_port(gport, &log_port) == GportTable::none) {
        record->port = gport;
        record->type = kBatchUnknownGport;
        return;
    }
    const bool by_gport = port_type == SWITCH_PORT_TYPE_GPORT;
    record->port = by_gport ? without_chip(gport) : log_port;
    record->type = by_gport ? kBatchGport : kBatchLogicalPort;
}

/// The entry of a VPLS instance's FID, whose gport field holds the logic port of its attachment. False, and the
/// record untouched, when that logic port has no nexthop: the entry is left out.
bool vpls_entry_into(const ctc_l2_addr_t& entry, switch_fdb_batch_entry* record)
{
    uint32_t nexthop = 0;
    if (ctc_l2_get_nhid_by_logic_port(static_cast<uint16_t>(entry.gport), &nexthop) < 0) {
        TRACE(fdb, "Can't find nh_id by logic port ,Learning failed ");
        return false;
    }
    TRACE(fdb, "nh_id->%d \n", static_cast<int32_t>(nexthop));
    std::memcpy(record->mac, entry.mac, sizeof record->mac);
    record->vid = entry.fid;
    record->volt = 0;
    record->mac_type = SWITCH_MAC_TYPE_NEXTHOP;
    record->static_flag = static_flag_of(entry);
    record->type = kBatchGport;
    record->port = entry.gport;
    record->reserved = nexthop;
    return true;
}

/// The VLAN, port and type of an entry of a VNI's FID as the overlay names them; false, the record untouched,
/// when no interface explains it.
bool vxlan_entry_into(const ctc_l2_addr_t& entry, switch_fdb_batch_entry* record)
{
    uint32_t vlan = 0;
    uint32_t port = 0;
    uint32_t type = 0;
    if (switch_ctc_convert_vxlan_fdb_entry(&entry, &vlan, &port, &type) != SWITCH_E_NONE) {
        return false;
    }
    record->vid = static_cast<uint16_t>(vlan);
    record->port = port;
    record->type = static_cast<uint8_t>(type);
    record->static_flag = static_flag_of(entry);
    return true;
}

/// One entry into its batch record.
void entry_into(uint32_t unit, const ctc_l2_addr_t& entry, uint32_t port_type, switch_fdb_batch_entry* record)
{
    std::memcpy(record->mac, entry.mac, sizeof record->mac);
    uint32_t volt_id = 0;
    uint32_t vlan = 0;
    uint32_t vni = 0;
    uint32_t type = 0;
    if (switch_volt_used_fid_tab_volt_id_and_vlan_get(entry.fid, &volt_id, &vlan, &vni, &type) == SWITCH_E_NONE) {
        record->vid = static_cast<uint16_t>(vlan);
        record->volt = static_cast<int16_t>(volt_id);
        record->vni = vni;
        if (vlan == 0 && entry.fid != 0 && vxlan_entry_into(entry, record)) {
            return;
        }
    } else {
        record->vid = entry.fid;
        record->volt = 0;
    }
    record->static_flag = static_flag_of(entry);
    if (is_trunk_gport(entry.gport)) {
        record->port = trunk_of(entry.gport);
        record->type = kBatchTrunk;
        record->modid = is_chip2(g_switch_gchip_id);
        return;
    }
    port_into(unit, entry.gport, port_type, record);
}

} // namespace

int switch_ctc_get_fdb_entry_batch(uint32_t unit, uint32_t port_type, switch_fdb_batch_entry* entries, int32_t capacity,
                                   uint32_t* count)
{
    TRACE(param, "unit=%d, count=%p\r\n", static_cast<int32_t>(unit), static_cast<void*>(count));
    CHECK_UNIT(unit);
    TRY(check_not_null("pEntry", entries));
    CHECK_NOT_NULL(count);
    CHECK_RANGE(port_type, SWITCH_PORT_TYPE_LOGIC, SWITCH_PORT_TYPE_GPORT);
    TRY(check_min("max", capacity, 0));

    const SdkRecords page(kQueryPageRecords);
    if (!page) {
        return SWITCH_E_MEMORY;
    }
    ctc_l2_fdb_query_t query = fdb_query(CTC_L2_FDB_ENTRY_OP_ALL, CTC_L2_FDB_ENTRY_ALL);
    const auto room = static_cast<uint32_t>(capacity);
    uint32_t written = 0;
    // The array is full when one more entry comes, so a read that fills it at the end of a page asks for the next.
    const int status = run_fdb_query(query, page, [&](const ctc_l2_addr_t* records, uint32_t found) {
        for (uint32_t i = 0; i < found; ++i) {
            if (written == room) {
                return false;
            }
            uint16_t vpls_id = 0;
            switch_ctc_vpls_id_get(records[i].fid, &vpls_id);
            if (vpls_id == 0) {
                entry_into(unit, records[i], port_type, &entries[written++]);
            } else if (vpls_entry_into(records[i], &entries[written])) {
                ++written;
            }
        }
        return true;
    });
    if (status < 0) {
        return status;
    }
    *count = written;
    return SWITCH_E_NONE;
}
