// Every FDB listing is one walk: the filter names the key of its reads, whether it runs a pass per vOLT, and
// whether it prints entries or counts them.
#include "features/fdb/listings_show.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "core/model/log_port_table.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "features/fdb/batch.h"
#include "features/fdb/query.h"
#include "features/fdb/snapshot.h"

#include <ctc/fdb.h>
#include <ctc/l2.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int32_t kAllVolts = -1;
constexpr uint32_t kLastPortType = 2;

enum class Key : uint8_t { port, port_vlan, fid, mac, static_entries, all };

enum PortType : uint32_t { kLogicalPort = 0, kTrunkId = 1, kGport = 2 };

struct Filter {
    Key key;
    bool count_only;
    int32_t volt = kAllVolts;
    uint32_t hw = 0;
    uint32_t port = 0;
    uint32_t type = 0;
    uint32_t vid = 0;
    const uint8_t* mac = nullptr;
};

bool has_pass_per_volt(Key key)
{
    return key == Key::port || key == Key::port_vlan || key == Key::fid;
}

bool keyed_by_port(Key key)
{
    return key == Key::port || key == Key::port_vlan;
}

/// The SDK's query of the filter's key.
ctc_l2_fdb_query_t query_of(const Filter& filter)
{
    constexpr struct {
        uint8_t type, flag;
    } kQueries[] = {
        {CTC_L2_FDB_ENTRY_OP_BY_PORT, CTC_L2_FDB_ENTRY_ALL}, {CTC_L2_FDB_ENTRY_OP_BY_PORT_VLAN, CTC_L2_FDB_ENTRY_ALL},
        {CTC_L2_FDB_ENTRY_OP_BY_VID, CTC_L2_FDB_ENTRY_ALL},  {CTC_L2_FDB_ENTRY_OP_BY_MAC, CTC_L2_FDB_ENTRY_ALL},
        {CTC_L2_FDB_ENTRY_OP_ALL, CTC_L2_FDB_ENTRY_STATIC},  {CTC_L2_FDB_ENTRY_OP_ALL, CTC_L2_FDB_ENTRY_ALL},
    };
    const auto& query = kQueries[static_cast<size_t>(filter.key)];
    ctc_l2_fdb_query_t result = fdb_query(query.type, query.flag, low8(filter.hw));
    if (filter.mac != nullptr) {
        std::memcpy(result.mac, filter.mac, kMacSize);
    }
    return result;
}

/// The owner vOLT of a FID; false for a FID that no vOLT owns, which most listings count as vOLT 0's.
bool owner_of(Fid fid, uint32_t* volt)
{
    uint32_t vlan = 0;
    *volt = 0;
    return fid_owner(fid, volt, &vlan);
}

/// The static and all counts of one vOLT, which give up at an entry that no vOLT owns.
bool refuses_unowned(const Filter& filter)
{
    return filter.count_only && filter.volt != kAllVolts &&
           (filter.key == Key::static_entries || filter.key == Key::all);
}

/// One walk: the buffer that every read fills, and the count so far.
class Walk {
public:
    Walk(const Filter& filter, Terminal* vty, ctc_l2_addr_t* entries) : filter_(filter), vty_(vty), entries_(entries) {}

    /// The passes and reads of the filter. -1 for a failed count of static or all entries, or one of a vOLT that
    /// reads an entry without owner.
    int run()
    {
        if (!has_pass_per_volt(filter_.key)) {
            return read_once();
        }
        const int32_t first = filter_.volt == kAllVolts ? 0 : filter_.volt;
        const int32_t last = filter_.volt == kAllVolts ? kLastHostVolt : filter_.volt;
        for (int32_t volt = first; volt <= last; ++volt) {
            pass(volt);
        }
        return SWITCH_E_NONE;
    }

    uint32_t count() const { return count_; }

private:
    /// One vOLT's reads: one for each gport of the port, or one for the FID. A key that it cannot find reads nothing.
    void pass(int32_t volt)
    {
        ctc_l2_fdb_query_t query = query_of(filter_);
        if (filter_.key != Key::port) {
            if (switch_volt_tab_fid_get(static_cast<uint32_t>(volt), filter_.vid, &query.fid) != SWITCH_E_NONE) {
                return;
            }
        }
        if (!keyed_by_port(filter_.key)) {
            read(query, volt);
            return;
        }
        uint32_t gports[kMaxPortGports] = {};
        uint32_t count = 0;
        if (gports_of(volt, gports, &count) != SWITCH_E_NONE) {
            return;
        }
        for (uint32_t i = 0; i < count; ++i) {
            query.gport = gports[i];
            read(query, volt);
        }
    }

    int gports_of(int32_t volt, uint32_t* gports, uint32_t* count) const
    {
        switch (filter_.type) {
        case kLogicalPort:
            return switch_volt_port_logical_to_gport(static_cast<uint32_t>(volt), static_cast<int32_t>(filter_.port),
                                                     gports, count);
        case kTrunkId:
            gports[0] = trunk_gport(filter_.port);
            break;
        default:
            gports[0] = filter_.port;
            break;
        }
        *count = 1;
        return SWITCH_E_NONE;
    }

    /// The one read of a listing by MAC, of static entries or of all entries; the SDK's own count where it can.
    int read_once()
    {
        const bool sdk_count = filter_.count_only && filter_.volt == kAllVolts &&
                               (filter_.key == Key::static_entries || filter_.key == Key::all);
        ctc_l2_fdb_query_t query = query_of(filter_);
        if (sdk_count) {
            if (ctc_l2_get_fdb_count(&query) < 0) {
                return SWITCH_E_INTERNAL;
            }
            count_ = query.count;
            return SWITCH_E_NONE;
        }
        const int status = read(query, filter_.volt);
        const bool failed = status < 0 || unowned_;
        return failed && filter_.count_only && filter_.key != Key::mac ? SWITCH_E_INTERNAL : SWITCH_E_NONE;
    }

    int read(ctc_l2_fdb_query_t& query, int32_t volt)
    {
        uint32_t found = 0;
        const int status = switch_ctc_fdb_entry_get(0, &query, entries_, &found);
        if (status == 0 || (status > 0 && filter_.count_only)) {
            take(found, volt);
        }
        return status;
    }

    /// The entries of one read, in the pass of `volt`, or of every vOLT for -1.
    void take(uint32_t found, int32_t volt)
    {
        const bool owner_is_known = filter_.key == Key::port_vlan || filter_.key == Key::fid;
        for (uint32_t i = 0; i < found; ++i) {
            const ctc_l2_addr_t& entry = entries_[i];
            if (filter_.key == Key::mac && std::memcmp(entry.mac, filter_.mac, kMacSize) != 0) {
                continue;
            }
            if (!filter_.count_only) {
                uint32_t owner = 0;
                switch_ctc_dump_l2_entry(0, &entry, vty_, static_cast<uint32_t>(volt), &owner,
                                         volt == kAllVolts ? kDumpModeAll : kDumpModeOwnVolt);
                count_ += volt == kAllVolts || owner == static_cast<uint32_t>(volt) ? 1 : 0;
            } else if (volt == kAllVolts || owner_is_known) {
                ++count_;
            } else {
                uint32_t owner = 0;
                if (!owner_of(entry.fid, &owner) && refuses_unowned(filter_)) {
                    unowned_ = true;
                    return;
                }
                count_ += owner == static_cast<uint32_t>(volt) ? 1 : 0;
            }
        }
    }

    const Filter& filter_;
    Terminal* vty_;
    ctc_l2_addr_t* entries_;
    uint32_t count_ = 0;
    bool unowned_ = false;
};

/// The frame of every listing: the buffer, the walk and the count line.
int list(const Filter& filter, Terminal* vty)
{
    uint32_t capacity = 0;
    if (fdb_table_capacity(&capacity) < 0) {
        return SWITCH_E_INTERNAL;
    }
    const std::unique_ptr<ctc_l2_addr_t[]> entries(new (std::nothrow) ctc_l2_addr_t[capacity]());
    if (!entries) {
        print_to(vty, vty != nullptr ? "allocate memory failed\r\n" : "allocate memory failed\r");
        return SWITCH_E_MEMORY;
    }
    Walk walk(filter, vty, entries.get());
    TRY(walk.run());
    print_to(vty, "\r\nfdb entry count = %d\r\n", static_cast<int32_t>(walk.count()));
    return SWITCH_E_NONE;
}

// The argument checks, in the order that the members make them.

int check_volt(int32_t volt, Site site = Site::here())
{
    TRY(check_max("volt", volt, {kLastHostVolt, "7"}, site));
    return check_min("volt", volt, {kAllVolts, "0 - 1"}, site);
}

int check_port(uint32_t type, Site site = Site::here())
{
    return check_range("type", type, {0, "0"}, {kLastPortType, "2"}, site);
}

int check_vid(uint32_t vid, Site site = Site::here())
{
    return check_range("vid", vid, {0, "0"}, {kLastVlan, "4095"}, site);
}

int check_unit_of(int32_t unit, Site site = Site::here())
{
    return check_range("unit", unit, {0, "0"}, {kLastUnit, "1"}, site);
}

int by_port(bool count_only, int32_t unit, uint32_t port, uint32_t type, Terminal* vty, int32_t volt, uint32_t hw,
            Site site)
{
    TRY(check_unit_of(unit, site));
    TRY(check_port(type, site));
    TRY(check_volt(volt, site));
    return list({.key = Key::port, .count_only = count_only, .volt = volt, .hw = hw, .port = port, .type = type}, vty);
}

int by_port_vlan(bool count_only, int32_t unit, uint32_t port, uint32_t type, Terminal* vty, uint32_t vid, int32_t volt,
                 uint32_t hw, Site site)
{
    TRY(check_unit_of(unit, site));
    TRY(check_port(type, site));
    TRY(check_vid(vid, site));
    TRY(check_volt(volt, site));
    return list({.key = Key::port_vlan,
                 .count_only = count_only,
                 .volt = volt,
                 .hw = hw,
                 .port = port,
                 .type = type,
                 .vid = vid},
                vty);
}

int by_fid(bool count_only, int32_t unit, uint32_t vid, Terminal* vty, uint32_t hw, int32_t volt, Site site)
{
    TRY(check_unit_of(unit, site));
    return list({.key = Key::fid, .count_only = count_only, .volt = volt, .hw = hw, .vid = vid}, vty);
}

int by_volt_vlan(bool count_only, int32_t unit, int32_t volt, uint32_t vid, Terminal* vty, uint32_t hw, Site site)
{
    TRY(check_unit_of(unit, site));
    TRY(check_vid(vid, site));
    TRY(check_volt(volt, site));
    return by_fid(count_only, unit, vid, vty, hw, volt, site);
}

int by_mac(bool count_only, int32_t unit, const uint8_t* mac, Terminal* vty, int32_t volt, uint32_t hw, Site site)
{
    TRY(check_unit_of(unit, site));
    TRY(check_not_null("mac", mac, site));
    TRY(check_volt(volt, site));
    return list({.key = Key::mac, .count_only = count_only, .volt = volt, .hw = hw, .mac = mac}, vty);
}

int of_kind(Key key, bool count_only, int32_t unit, Terminal* vty, int32_t volt, uint32_t hw, Site site)
{
    TRY(check_unit_of(unit, site));
    TRY(check_volt(volt, site));
    return list({.key = key, .count_only = count_only, .volt = volt, .hw = hw}, vty);
}

} // namespace

int switch_ctc_show_fdb_entry_by_port(int32_t unit, uint32_t port, uint32_t type, Terminal* vty, int32_t volt,
                                      uint32_t hw)
{
    return by_port(false, unit, port, type, vty, volt, hw, Site::here());
}

int switch_ctc_show_fdb_count_entry_by_port(int32_t unit, uint32_t port, uint32_t type, Terminal* vty, int32_t volt,
                                            uint32_t hw)
{
    return by_port(true, unit, port, type, vty, volt, hw, Site::here());
}

int switch_ctc_show_fdb_entry_by_port_vlan(int32_t unit, uint32_t port, uint32_t type, Terminal* vty, uint32_t vid,
                                           int32_t volt, uint32_t hw)
{
    return by_port_vlan(false, unit, port, type, vty, vid, volt, hw, Site::here());
}

int switch_ctc_show_fdb_count_entry_by_port_vlan(int32_t unit, uint32_t port, uint32_t type, Terminal* vty,
                                                 uint32_t vid, int32_t volt, uint32_t hw)
{
    return by_port_vlan(true, unit, port, type, vty, vid, volt, hw, Site::here());
}

int switch_ctc_show_fdb_entry_by_volt_vlan(int32_t unit, int32_t volt, uint32_t vid, Terminal* vty, uint32_t hw)
{
    return by_volt_vlan(false, unit, volt, vid, vty, hw, Site::here());
}

int switch_ctc_show_fdb_count_entry_by_volt_vlan(int32_t unit, int32_t volt, uint32_t vid, Terminal* vty, uint32_t hw)
{
    return by_volt_vlan(true, unit, volt, vid, vty, hw, Site::here());
}

int switch_ctc_show_fdb_entry_by_fid(int32_t unit, uint32_t vid, Terminal* vty, uint32_t hw, int32_t volt)
{
    return by_fid(false, unit, vid, vty, hw, volt, Site::here());
}

int switch_ctc_show_fdb_count_entry_by_fid(int32_t unit, int32_t volt, uint32_t vid, Terminal* vty, uint32_t hw)
{
    return by_fid(true, unit, vid, vty, hw, volt, Site::here());
}

int switch_ctc_show_fdb_entry_by_vlan(int32_t unit, uint32_t vid, Terminal* vty)
{
    TRY(check_unit_of(unit));
    TRY(check_vid(vid));
    for (uint32_t volt = 0; volt <= kLastHostVolt; ++volt) {
        Fid fid = 0;
        if (switch_volt_tab_fid_get(volt, vid, &fid) == SWITCH_E_NONE) {
            switch_ctc_show_fdb_entry_by_fid(unit, vid, vty, kQueryLogicPort, static_cast<int32_t>(volt));
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_show_fdb_entry_by_mac(int32_t unit, const uint8_t* mac, Terminal* vty, int32_t volt, uint32_t hw)
{
    return by_mac(false, unit, mac, vty, volt, hw, Site::here());
}

int switch_ctc_show_fdb_count_entry_by_mac(int32_t unit, const uint8_t* mac, Terminal* vty, int32_t volt, uint32_t hw)
{
    return by_mac(true, unit, mac, vty, volt, hw, Site::here());
}

int switch_ctc_show_static_fdb_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw)
{
    return of_kind(Key::static_entries, false, unit, vty, volt, hw, Site::here());
}

int switch_ctc_show_static_fdb_count_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw)
{
    return of_kind(Key::static_entries, true, unit, vty, volt, hw, Site::here());
}

int switch_ctc_show_all_fdb_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw)
{
    return of_kind(Key::all, false, unit, vty, volt, hw, Site::here());
}

int switch_ctc_show_all_fdb_count_entry(int32_t unit, Terminal* vty, int32_t volt, uint32_t hw)
{
    return of_kind(Key::all, true, unit, vty, volt, hw, Site::here());
}

int switch_ctc_get_fdb_entry_test(int32_t index)
{
    uint32_t count = 0;
    switch_ctc_begin_get_fdb_entry(0, &count);
    std::printf("count = %d\n", static_cast<int32_t>(count));
    switch_fdb_entry entry{};
    switch_ctc_get_fdb_entry_by_index(0, index, &entry);
    std::printf("mac=%02x:%02x:%02x:%02x:%02x:%02x\n", MAC_BYTES(entry.mac));
    std::printf("port = %d, port_type = %d\n", static_cast<int32_t>(entry.port), entry.port_type);
    std::printf("static_flag = %d, vid = %d\n", entry.static_flag, entry.vid);
    return SWITCH_E_NONE;
}

int switch_ctc_get_fdb_entry_batch_test(int32_t max, uint32_t port_type)
{
    const std::unique_ptr<switch_fdb_batch_entry[]> entries(
        new (std::nothrow) switch_fdb_batch_entry[max > 0 ? static_cast<size_t>(max) : 0]());
    if (!entries) {
        return SWITCH_E_MEMORY;
    }
    uint32_t count = 0;
    TRY(switch_ctc_get_fdb_entry_batch(0, port_type, entries.get(), max, &count));
    std::printf("get %d MACs\n\r", static_cast<int32_t>(count));
    for (uint32_t i = 0; i < count; ++i) {
        const switch_fdb_batch_entry& entry = entries[i];
        std::printf("mac=%02x:%02x:%02x:%02x:%02x:%02x ", MAC_BYTES(entry.mac));
        std::printf("modid %d,port 0x%x,type %d, static %d,vid %d,volt %d, mac_type %d, reserved %d\n\r",
                    static_cast<int32_t>(entry.modid), entry.port, entry.type, entry.static_flag, entry.vid, entry.volt,
                    static_cast<int32_t>(entry.mac_type), static_cast<int32_t>(entry.reserved));
    }
    return SWITCH_E_NONE;
}
