#include "features/fdb/reports.h"

#include "base/bytes.h"
#include "base/gport.h"
#include "base/lock.h"
#include "base/report.h"
#include "base/types.h"
#include "core/model/port_conversion.h"
#include "core/model/volt_lock.h"
#include "core/volt/used_fids.h"
#include "features/fdb/entry_ports.h"
#include "features/fdb/l2_handlers.h"

#include <ctc/event.h>
#include <ctc/fdb.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr uint32_t kLearned = 1;
constexpr uint32_t kAged = 0;

uint32_t own_modid()
{
    return g_switch_gchip_id == kChip2 ? 1 : 0;
}

/// The MAC of a learned entry, laid out by the event's transfer mode.
void learned_mac(const ctc_learning_cache_entry_t& entry, bool dma, uint8_t* mac)
{
    if (dma) {
        std::memcpy(mac, entry.mac, kMacSize);
        return;
    }
    store_be16(mac, entry.mac_sa_32to47);
    store_be32(mac + 2, entry.mac_sa_0to31);
}

/// The FID's owner in the record, under the driver lock, which it takes. False for a FID that no vOLT VLAN or VNI
/// owns: its MAC is of the nexthop kind, with the FID for a VLAN.
bool owner_into(uint16_t fid, switch_mac_info* record)
{
    uint32_t volt_id = 0;
    uint32_t vlan = 0;
    uint32_t vni = 0;
    uint32_t type = 0;
    int status = 0;
    {
        const Guard lock(g_sdk_lock);
        status = switch_volt_used_fid_tab_volt_id_and_vlan_get(fid, &volt_id, &vlan, &vni, &type);
    }
    if (status != SWITCH_E_NONE) {
        record->mac_type = SWITCH_MAC_TYPE_NEXTHOP;
        record->vid = fid;
        return false;
    }
    record->volt = volt_id;
    if (type == SWITCH_FID_TYPE_VXLAN) {
        record->mac_type = SWITCH_MAC_TYPE_VXLAN;
        record->vni = vni;
        record->vid = low16(vni);
    } else {
        record->mac_type = SWITCH_MAC_TYPE_VLAN;
        record->vid = low16(vlan);
    }
    return true;
}

/// The learning report's line on the owner that owner_into found.
void trace_owner(const switch_mac_info& record, Site site)
{
    if (record.mac_type == SWITCH_MAC_TYPE_VXLAN) {
        REPORT_AT(site, Report::fdb, "mac type vxlan, vni %d\n\r", static_cast<int32_t>(record.vni));
    } else {
        REPORT_AT(site, Report::fdb, "mac type volt, vlan %d\n\r", record.vid);
    }
}

/// The logical port or trunk of a learned gport, under the vOLT lock, which it takes; false when no gport table
/// knows the gport.
bool port_into(Gport gport, switch_mac_info* record, Site site = Site::here())
{
    if (is_trunk_gport(gport)) {
        record->tgid = trunk_of(gport);
        return true;
    }
    GportTable table = GportTable::none;
    {
        const Guard lock(g_switch_mutex_volt);
        table = gport_table_log_port(gport, &record->log_port);
    }
    const auto volt = static_cast<int32_t>(record->volt);
    const auto log_port = static_cast<int32_t>(record->log_port);
    switch (table) {
    case GportTable::none:
        REPORT_AT(site, Report::fdb, "unknow port 0x%x\n\r", gport);
        return false;
    case GportTable::physical:
        REPORT_AT(site, Report::fdb, "is phy port, volt_id=%d log_port=%d\r\n", volt, log_port);
        break;
    case GportTable::internal:
        REPORT_AT(site, Report::fdb, "is internal port, volt_id=%d log_port=%d\r\n", volt, log_port);
        break;
    }
    record->phyport = without_chip(gport);
    return true;
}

/// What is learned on a logic port: the nexthop that serves it. False when the SDK knows none.
bool logic_port_into(const ctc_learning_cache_entry_t& entry, switch_mac_info* record, Site site)
{
    REPORT_AT(site, Report::fdb, "Learning logic_port %d\n\r", entry.logic_port);
    uint32_t nhid = 0;
    if (ctc_l2_get_nhid_by_logic_port(entry.logic_port, &nhid) < 0) {
        REPORT_AT(site, Report::fdb, "Can't find nh_id by logic port ,Learning failed ");
        return false;
    }
    REPORT_AT(site, Report::fdb, "Learning: nh_id->%d \n", static_cast<int32_t>(nhid));
    record->mac_type = SWITCH_MAC_TYPE_NEXTHOP;
    record->vid = entry.fid;
    record->phyport = entry.logic_port;
    record->nhid = nhid;
    return true;
}

/// A learned entry into `record`; false when it is not to be reported.
bool learned_into(const ctc_learning_cache_entry_t& entry, bool dma, switch_mac_info* record, Site site = Site::here())
{
    *record = {};
    REPORT_AT(site, Report::fdb, "Learning fid %d\n\r", entry.fid);
    REPORT_AT(site, Report::fdb, dma ? "dma\n\r" : "fifo\n\r");
    learned_mac(entry, dma, record->mac);
    REPORT_AT(site, Report::fdb, "mac %02x%02x%02x%02x%02x%02x\n\r", MAC_BYTES(record->mac));
    if (entry.is_oam != 0) {
        REPORT_AT(site, Report::fdb, "OAM\n\r");
    }
    REPORT_AT(site, Report::fdb, entry.is_hw_learning != 0 ? "hw learning\n\r" : "software learning\n\r");
    record->l2_status = kLearned;
    record->modid = own_modid();

    if (entry.is_logic_port != 0) {
        return logic_port_into(entry, record, site);
    }
    REPORT_AT(site, Report::fdb, "Learning gport 0x%x\n\r", entry.global_src_port);
    if (owner_into(entry.fid, record)) {
        trace_owner(*record, site);
    }
    record->fid = entry.fid;
    record->gport = entry.global_src_port;
    return port_into(entry.global_src_port, record, site);
}

} // namespace

int switch_ctc_sw_learning_handler(uint8_t /*gchip*/, void* data)
{
    const auto* event = static_cast<const ctc_learning_cache_t*>(data);
    std::array<switch_mac_info, CTC_L2_EVENT_MAX_ENTRIES> records{};
    const uint32_t count = std::min(event->entry_num, CTC_L2_EVENT_MAX_ENTRIES);
    REPORT(fdb, "sw learning got %d MACs\n\r", static_cast<int32_t>(count));
    const bool dma = event->sync_mode != 0;
    int reported = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (learned_into(event->learning_entry[i], dma, &records[reported])) {
            ++reported;
        }
    }
    switch_l2_handlers_notify(records.data(), reported);
    return SWITCH_E_NONE;
}

int switch_ctc_sw_aging_handler(uint8_t /*gchip*/, void* data)
{
    const auto* event = static_cast<const ctc_aging_fifo_info_t*>(data);
    REPORT(fdb, event->sync_mode != 0 ? "dma\n\r" : "fifo\n\r");
    const uint32_t count = std::min<uint32_t>(event->fifo_idx_num, CTC_L2_EVENT_MAX_ENTRIES);
    for (uint32_t i = 0; i < count; ++i) {
        const ctc_aging_info_entry_t& entry = event->aging_entry[i];
        if (entry.aging_type == CTC_AGING_TYPE_IPV4) {
            REPORT(fdb, "Aging IPV4\n\r");
        } else if (entry.aging_type == CTC_AGING_TYPE_IPV6) {
            REPORT(fdb, "Aging IPV6\n\r");
        }
        if (entry.aging_type != CTC_AGING_TYPE_MAC) {
            continue;
        }
        switch_mac_info record{};
        std::memcpy(record.mac, entry.mac, kMacSize);
        REPORT(fdb, "mac %02x%02x%02x%02x%02x%02x fid %d\n\r", MAC_BYTES(record.mac), entry.fid);
        owner_into(entry.fid, &record);
        record.l2_status = kAged;
        record.modid = own_modid();
        record.fid = entry.fid;
        switch_l2_handlers_notify(&record, 1);
    }
    return SWITCH_E_NONE;
}
