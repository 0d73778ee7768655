#include "features/fdb/entries.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/used_fids.h"
#include "features/fdb/entry_ports.h"
#include "features/fdb/query.h"
#include "features/vxlan/fids.h"

#include <ctc/error.h>
#include <ctc/fdb.h>
#include <host/system.h>
#include <oltswitch/fdb.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t kLastModid = 1;

ctc_l2_addr_t address_of(const uint8_t* mac, Fid fid)
{
    ctc_l2_addr_t address{};
    std::memcpy(address.mac, mac, kMacSize);
    address.fid = fid;
    return address;
}

/// The SDK flag of the host's static bit on an ordinary add.
uint32_t add_flag_of(uint32_t flag)
{
    return (flag & SWITCH_MAC_FLAG_STATIC) != 0 ? CTC_L2_FLAG_REMOVE_DYNAMIC : 0;
}

/// Where the host's port sends the address: a gport, or the CPU for logical port 0.
struct Destination {
    Gport gport = 0;
    bool cpu = false;
};

int destination_of(uint32_t port, uint32_t port_type, uint32_t modid, Destination* destination,
                   Site site = Site::here())
{
    switch (port_type) {
    case SWITCH_PORT_TYPE_LOGIC: {
        TRY(check_max("port", port, kLastLogPort, site));
        if (port == 0) {
            destination->cpu = true;
            return SWITCH_E_NONE;
        }
        PortGports gports;
        TRY(switch_port_gports(static_cast<LogPort>(port), &gports));
        destination->gport = gports.front();
        return SWITCH_E_NONE;
    }
    case SWITCH_PORT_TYPE_TRUNK:
        destination->gport = trunk_gport(port);
        return SWITCH_E_NONE;
    case SWITCH_PORT_TYPE_GPORT:
        // The host gives the gport without its chip field; the chip is added to what it gives.
        destination->gport = port | static_cast<uint32_t>(modid == 1 ? kChip2 : kChip0) << kGportChipShift;
        return SWITCH_E_NONE;
    default:
        REPORT_AT(site, Report::error, "port type error\n\r");
        return SWITCH_E_PARAM;
    }
}

/// What a FID lookup is for: an add, which on the standby card also needs the FID synchronised with the master's,
/// or a delete.
struct FidUse {
    bool adding;
    uint32_t vni; ///< the host's VNI, which the reports show for a vOLT VLAN too
};

/// On the standby card an add goes only into a FID that is synchronised with the master's. Caller holds the vOLT
/// lock.
int check_synchronised(uint32_t volt_id, Fid fid, FidUse use, Site site)
{
    if (use.adding && ysn_IsSmuMaster() != 1 && switch_fid_tab_sync_flag_get(fid) != 1) {
        REPORT_AT(site, Report::warning, "fid of volt %d vni %d not sync, rv %d\n\r", static_cast<int32_t>(volt_id),
                  static_cast<int32_t>(use.vni), 0);
        return SWITCH_E_NOT_FOUND;
    }
    return SWITCH_E_NONE;
}

/// The FID of the vOLT VLAN, under the vOLT lock, which it takes.
int vlan_fid(uint32_t volt_id, uint16_t vid, FidUse use, Fid* fid, Site site)
{
    TRY(check_max("vid", vid, kLastVlan, site));
    const Guard lock(g_switch_mutex_volt);
    if (const int status = switch_volt_tab_fid_get(volt_id, vid, fid); status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::warning, "fid of volt %d vlan %d not found rv %d\n\r", static_cast<int32_t>(volt_id),
                  vid, status);
        return SWITCH_E_NOT_FOUND;
    }
    return check_synchronised(volt_id, *fid, use, site);
}

/// The FID of the VNI, which the lookup never creates, under the vOLT lock, which it takes.
int vni_fid(uint32_t volt_id, FidUse use, Fid* fid, Site site)
{
    const Guard lock(g_switch_mutex_volt);
    if (const int status = switch_vxlan_get_fid_by_vni(use.vni, fid); status != SWITCH_E_NONE) {
        // The add's line and the delete's differ by a comma.
        REPORT_AT(site, Report::warning,
                  use.adding ? "fid of volt %d vni %d not found, rv %d\n\r"
                             : "fid of volt %d vni %d not found rv %d\n\r",
                  static_cast<int32_t>(volt_id), static_cast<int32_t>(use.vni), status);
        return SWITCH_E_NOT_FOUND;
    }
    return check_synchronised(volt_id, *fid, use, site);
}

/// The FID of an address that is not a nexthop MAC.
int fid_of(uint32_t mac_type, uint32_t volt_id, uint16_t vid, FidUse use, Fid* fid, Site site = Site::here())
{
    switch (mac_type) {
    case SWITCH_MAC_TYPE_VLAN:
        return vlan_fid(volt_id, vid, use, fid, site);
    case SWITCH_MAC_TYPE_VXLAN:
        return vni_fid(volt_id, use, fid, site);
    default:
        return SWITCH_E_UNAVAIL;
    }
}

/// The checks that both adds make first.
int check_add(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t modid, uint32_t mac_type,
              Site site = Site::here())
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("mac", mac, site));
    TRY(check_max("volt_id", volt_id, kLastVoltArgument, site));
    TRY(check_range("modid", modid, 0, kLastModid, site));
    return check_max("mac_type", mac_type, SWITCH_MAC_TYPE_NEXTHOP, site);
}

/// The SDK's add, reported as a warning.
int add_address(const ctc_l2_addr_t& address, Site site = Site::here())
{
    return noted_if_failed(Report::warning, ctc_l2_add_fdb(&address), "ctc_l2_add_fdb(&l2_addr)", site);
}

int add_to_cpu(const ctc_l2_addr_t& address, Site site = Site::here())
{
    return noted_if_failed(Report::warning, ctc_l2_add_fdb_with_nexthop(&address, kCpuNexthop),
                           "ctc_l2_add_fdb_with_nexthop(&l2_addr, nexthpid)", site);
}

/// Adds, or replaces what the FID holds for the MAC, unless the host wants an existing entry kept.
int add_or_replace(uint32_t unit, const ctc_l2_addr_t& address, uint32_t flag, Site site = Site::here())
{
    if ((flag & SWITCH_MAC_FLAG_KEEP_EXISTING) != 0) {
        const int exists = switch_ctc_is_fdb_entry_exist_by_mac_fid(unit, address.mac, address.fid);
        if (exists == 1) {
            TRACE(fdb, "entry exists, return OK\n\r");
            return SWITCH_E_NONE;
        }
        if (exists != 0) {
            REPORT_AT(site, Report::error, "switch_ctc_is_fdb_entry_exist_by_mac_fid rv %d\n\r", exists);
            return exists;
        }
        return add_address(address, site);
    }
    const int status = ctc_l2_add_fdb(&address);
    if (status != CTC_E_ENTRY_EXIST) {
        return status;
    }
    TRACE(fdb, "entry exists, replace it\n\r");
    const ctc_l2_addr_t old = address_of(address.mac, address.fid);
    ctc_l2_remove_fdb(&old);
    return add_address(address, site);
}

} // namespace

int switch_ctc_add_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint16_t vid, uint32_t modid, uint32_t port,
                       uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type, uint32_t nhid)
{
    TRY(check_add(unit, volt_id, mac, modid, mac_type));
    TRACE(fdb, "unit=%d, vid=%d, modid=%d,port=%d,port_type=%d,flag=%d,vni=%d,mac_type=%d, nhid=%d\n\r",
          static_cast<int32_t>(unit), vid, static_cast<int32_t>(modid), static_cast<int32_t>(port),
          static_cast<int32_t>(port_type), static_cast<int32_t>(flag), static_cast<int32_t>(vni),
          static_cast<int32_t>(mac_type), static_cast<int32_t>(nhid));
    trace_mac(Report::fdb, "mac=", mac, "\n\r");

    if (mac_type == SWITCH_MAC_TYPE_NEXTHOP) {
        ctc_l2_addr_t address = address_of(mac, vid);
        address.flag = add_flag_of(flag);
        address.gport = port;
        TRACE(fdb, "fid=%d, gport=%d, nhid=%d\n\r", address.fid, static_cast<int32_t>(address.gport),
              static_cast<int32_t>(nhid));
        return ctc_l2_add_fdb_with_nexthop(&address, nhid);
    }
    const uint32_t volt = volt_id == SWITCH_VOLT_EXTEND_VOLT_ID ? 0 : volt_id;
    Destination destination;
    TRY(destination_of(port, port_type, modid, &destination));
    Fid fid = 0;
    TRY(fid_of(mac_type, volt, vid, {.adding = true, .vni = vni}, &fid));

    ctc_l2_addr_t address = address_of(mac, fid);
    address.flag = add_flag_of(flag);
    if (destination.cpu) {
        return add_to_cpu(address);
    }
    address.gport = destination.gport;
    return add_or_replace(unit, address, flag);
}

int switch_ctc_add_mac_w_check(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint16_t vid, uint32_t modid,
                               uint32_t port, uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type)
{
    TRY(check_add(unit, volt_id, mac, modid, mac_type));
    TRACE(fdb, "unit=%d, vid=%d, modid=%d,port=%d,port_type=%d,flag=%d,vni=%d,mac_type=%d\n\r",
          static_cast<int32_t>(unit), vid, static_cast<int32_t>(modid), static_cast<int32_t>(port),
          static_cast<int32_t>(port_type), static_cast<int32_t>(flag), static_cast<int32_t>(vni),
          static_cast<int32_t>(mac_type));
    trace_mac(Report::fdb, "mac=", mac, "\n\r");

    Destination destination;
    TRY(destination_of(port, port_type, modid, &destination));
    Fid fid = 0;
    TRY(fid_of(mac_type, volt_id, vid, {.adding = true, .vni = vni}, &fid));
    ctc_l2_addr_t address = address_of(mac, fid);
    address.flag = add_flag_of(flag);
    if (destination.cpu) {
        return add_to_cpu(address);
    }
    address.gport = destination.gport;

    uint32_t gport = 0;
    const int found = switch_ctc_get_fdb_entry_by_mac_fid(unit, mac, fid, &gport);
    if (found == 1 && gport == address.gport) {
        TRACE(fdb, "entry exists & has the same gport, return OK\n\r");
        return SWITCH_E_NONE;
    }
    if (found == 1) {
        TRACE(fdb, "entry exists but has different gport 0x%x, replace it\n\r", gport);
    } else if (found != 0) {
        REPORT(warning, "switch_ctc_get_fdb_entry_by_mac_fid rv %d\n\r", found);
        return found;
    }
    return add_address(address);
}

int switch_ctc_delete_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint16_t vid, uint32_t vni,
                          uint32_t mac_type)
{
    CHECK_NOT_NULL(mac);
    TRY(check_max("volt_id", volt_id, kLastVoltArgument));
    TRY(check_max("mac_type", mac_type, SWITCH_MAC_TYPE_NEXTHOP));
    TRACE(fdb, "unit=%d, volt=%d, vid=%d, vni=%d, mac_type=%d\n\r", static_cast<int32_t>(unit),
          static_cast<int32_t>(volt_id), vid, static_cast<int32_t>(vni), static_cast<int32_t>(mac_type));
    trace_mac(Report::fdb, "mac=", mac, "\n\r");

    Fid fid = vid;
    if (mac_type != SWITCH_MAC_TYPE_NEXTHOP) {
        TRY(fid_of(mac_type, volt_id, vid, {.adding = false, .vni = vni}, &fid));
    }
    const ctc_l2_addr_t address = address_of(mac, fid);
    const int status = ctc_l2_remove_fdb(&address);
    return status == CTC_E_ENTRY_NOT_EXIST ? SWITCH_E_NONE : status;
}

int switch_ctc_add_static_mac(uint32_t unit, const uint8_t* mac, uint16_t vid, uint32_t port)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(mac);
    Gport gport = 0;
    if (port != SWITCH_STATIC_MAC_CPU_PORT) {
        PortGports gports;
        TRY(switch_port_gports(static_cast<LogPort>(port), &gports));
        gport = gports.front();
    }
    TRACE(fdb, "unit=%d, vid=%d, port=%d, ", static_cast<int32_t>(unit), vid, static_cast<int32_t>(gport));
    trace_mac(Report::fdb, "mac=", mac, "\n\r");

    ctc_l2_addr_t address = address_of(mac, vid);
    address.flag = CTC_L2_FLAG_IS_STATIC;
    if (port == SWITCH_STATIC_MAC_CPU_PORT) {
        SDK_TRY_AS("ctc_l2_add_fdb_with_nexthop(&l2_addr, nexthpid)",
                   ctc_l2_add_fdb_with_nexthop(&address, kCpuNexthop));
        return SWITCH_E_NONE;
    }
    address.gport = gport;
    SDK_TRY_AS("ctc_l2_add_fdb(&l2_addr)", ctc_l2_add_fdb(&address));
    return SWITCH_E_NONE;
}

namespace {

int remove_address(const uint8_t* mac, Fid fid, Site site = Site::here())
{
    const ctc_l2_addr_t address = address_of(mac, fid);
    TRY(fatal_if_failed(ctc_l2_remove_fdb(&address), "ctc_l2_remove_fdb(&l2_addr)", site));
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_delete_static_mac(uint32_t unit, const uint8_t* mac, uint16_t vid)
{
    CHECK_NOT_NULL(mac);
    TRACE(fdb, "unit=%d, vid=%d, ", static_cast<int32_t>(unit), vid);
    trace_mac(Report::fdb, "mac=", mac, "\n\r");
    return remove_address(mac, vid);
}

int switch_ctc_delete_mac_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t vid)
{
    CHECK_NOT_NULL(mac);
    TRY(check_max("vid", vid, kLastVlan));
    TRACE(param, "unit=%d, vid=%d, ", static_cast<int32_t>(unit), static_cast<int32_t>(vid));
    trace_mac(Report::param, "mac=", mac, "\n\r");
    return remove_address(mac, low16(vid));
}

namespace {

/// One page of the entry (MAC, FID): the SDK's result, with the count in the query.
int query_one(const uint8_t* mac, Fid fid, uint8_t option, const SdkRecords& page, ctc_l2_fdb_query_t* query)
{
    *query = fdb_query(CTC_L2_FDB_ENTRY_OP_BY_MAC_VLAN, CTC_L2_FDB_ENTRY_ALL, option);
    std::memcpy(query->mac, mac, kMacSize);
    query->fid = fid;
    uint32_t next = 0;
    bool end = false;
    return fdb_query_page(*query, page, 0, &next, &end);
}

/// 1 and the first record when the FDB holds (MAC, FID), 0 when not, -2 without memory.
int find_address(const uint8_t* mac, Fid fid, ctc_l2_addr_t* found)
{
    const SdkRecords page(kQueryPageRecords);
    if (!page) {
        if (reporting(Report::error)) {
            std::puts("Alloc memory failed ");
        }
        return SWITCH_E_MEMORY;
    }
    ctc_l2_fdb_query_t query;
    const int status = query_one(mac, fid, 0, page, &query);
    if (status < 0 || query.count == 0) {
        TRACE(fdb, "entry not exist rv %d count %d", status, static_cast<int32_t>(query.count));
        return 0;
    }
    *found = page[0];
    return 1;
}

} // namespace

int switch_ctc_is_fdb_entry_exist_by_mac_fid(uint32_t /*unit*/, const uint8_t* mac, uint16_t fid)
{
    CHECK_NOT_NULL(mac);
    ctc_l2_addr_t found;
    return find_address(mac, fid, &found);
}

int switch_ctc_get_fdb_entry_by_mac_fid(uint32_t /*unit*/, const uint8_t* mac, uint16_t fid, uint32_t* gport)
{
    CHECK_NOT_NULL(gport);
    CHECK_NOT_NULL(mac);
    ctc_l2_addr_t found;
    const int status = find_address(mac, fid, &found);
    if (status == 1) {
        *gport = found.gport;
        TRACE(fdb, "gport 0x%x\n\r", found.gport);
    }
    return status;
}

int switch_ctc_lookup_port_by_mac_vid(uint32_t unit, const uint8_t* mac, uint16_t vid, uint32_t* port,
                                      uint32_t* port_type)
{
    TRACE(param, "unit=%d, vid=%d, port=%p, port_type=%p,", static_cast<int32_t>(unit), vid, static_cast<void*>(port),
          static_cast<void*>(port_type));
    trace_mac(Report::param, "mac=", mac, "\n\r");
    CHECK_NOT_NULL(mac);
    CHECK_NOT_NULL(port);
    CHECK_NOT_NULL(port_type);

    const SdkRecords page(1);
    if (!page) {
        return SWITCH_E_INTERNAL;
    }
    ctc_l2_fdb_query_t query;
    if (query_one(mac, vid, kQueryLogicPort, page, &query) < 0 || query.count == 0) {
        return SWITCH_E_INTERNAL;
    }
    const Gport gport = page[0].gport;
    // Not a trace: the line is printed whatever the debug flags.
    std::printf("physical_port = %d;%#x\n", static_cast<int>(gport), gport);
    if (is_trunk_gport(gport)) {
        *port = gport & kTrunkIdMask;
        *port_type = SWITCH_PORT_TYPE_TRUNK;
        return SWITCH_E_NONE;
    }
    const int32_t log_port = switch_ctc_gport_to_logic_map(static_cast<int32_t>(gport));
    TRACE(port, "unit=%d,port=%d => log_port=%d\r\n", static_cast<int32_t>(unit), static_cast<int>(gport), log_port);
    if (log_port < 0) {
        REPORT(warning, "unit=%d,port=%d => log_port=%d\r\n", static_cast<int32_t>(unit), static_cast<int>(gport),
               log_port);
        return SWITCH_E_INTERNAL;
    }
    *port = static_cast<uint32_t>(log_port);
    *port_type = SWITCH_PORT_TYPE_LOGIC;
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_info_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t volt_id, uint16_t vid,
                                        uint32_t* gport, uint32_t* logport, uint32_t* logport_type)
{
    CHECK_NOT_NULL(gport);
    CHECK_NOT_NULL(logport);
    CHECK_NOT_NULL(logport_type);
    // The vOLT table's range, refused without a line.
    if (volt_id > kLastVoltArgument.value || vid > kLastVlan) {
        return SWITCH_E_PARAM;
    }
    CHECK_NOT_NULL(mac);
    Fid fid = 0;
    {
        const Guard lock(g_switch_mutex_volt);
        if (switch_volt_tab_fid_get(volt_id, vid, &fid) != SWITCH_E_NONE) {
            return SWITCH_E_BADID;
        }
    }
    uint32_t found = 0;
    const int status = switch_ctc_get_fdb_entry_by_mac_fid(unit, mac, fid, &found);
    if (status != 1) {
        return status == 0 ? SWITCH_E_NOT_FOUND : status;
    }
    if (is_trunk_gport(found)) {
        *logport = trunk_of(found);
        *logport_type = SWITCH_PORT_TYPE_TRUNK;
    } else {
        const int log_port = switch_gport_to_logical(found);
        if (log_port < 0) {
            return log_port;
        }
        *logport = static_cast<uint32_t>(log_port);
        *logport_type = SWITCH_PORT_TYPE_LOGIC;
    }
    *gport = found;
    return SWITCH_E_NONE;
}
