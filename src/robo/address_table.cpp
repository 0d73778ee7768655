// The switch's address table: aging, and static entries through the two-entry window of an address's bin.
//
// Entries are not kept per VLAN: the VLAN id of an operation is not used.
#include "base/report.h"
#include "base/types.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

#include <algorithm>

namespace {

using namespace robo;

constexpr Command kBinRead{kTableControl, kCommandStart | kCommandRead, kCommandRead, 30};
constexpr Command kBinWrite{kTableControl, kCommandStart, 0, 10};

constexpr uint8_t kStaticEntry = kEntryValid | kEntryStatic;
constexpr int kNoEntry = -1;

/// Names `mac` as the key of the next command.
int set_key(const uint8_t* mac)
{
    Bytes key{};
    std::copy_n(mac, kMacSize, key.begin());
    TRY(write(kAddressKey, key));
    return write(kAddressSecondKey, Bytes{mac[0], mac[1]});
}

bool holds(const Bytes& entry, const uint8_t* mac)
{
    return (entry[kEntryFlagsByte] & kEntryValid) != 0 && std::equal(mac, mac + kEntryMacBytes, entry.begin());
}

void log_entry(int index, const Bytes& e, Site site)
{
    REPORT_AT(site, Report::param, "entry%d reg:0x%02x%02x%02x%02x%02x%02x%02x%02x\r\n", index, e[7], e[6], e[5], e[4],
              e[3], e[2], e[1], e[0]);
}

/// Reads the bin of `mac` and finds its entry: the index in *index, or kNoEntry.
int find_entry(const uint8_t* mac, const char* failure, int* index, Bytes* entry, Site site)
{
    TRY(set_key(mac));
    TRY(run(kBinRead, failure, site));
    *index = kNoEntry;
    for (int at = 0; at < static_cast<int>(std::size(kAddressEntries)); ++at) {
        TRY(read(kAddressEntries[at], entry));
        log_entry(at, *entry, site);
        if (holds(*entry, mac)) {
            *index = at;
            return SWITCH_E_NONE;
        }
    }
    return SWITCH_E_NONE;
}

/// Writes `entry` as entry `index` of the bin that the key names.
int store_entry(int index, const Bytes& entry, const char* failure, Site site)
{
    TRY(write(kAddressEntries[index], entry));
    TRY(write(kAddressEntryTail, 0));
    return run(kBinWrite, failure, site);
}

} // namespace

int switch_set_age_time(uint32_t /*unit*/, uint32_t age)
{
    return write(kAgeTime, age & kAgeTimeMask);
}

int switch_get_age_time(uint32_t /*unit*/, uint32_t* age)
{
    if (age == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    uint64_t value = 0;
    TRY(read(kAgeTime, &value));
    *age = static_cast<uint32_t>(value) & kAgeTimeMask;
    return SWITCH_E_NONE;
}

int switch_add_static_mac(uint32_t /*unit*/, const uint8_t* mac, uint32_t /*vid*/, int32_t port)
{
    if (mac == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    const Site site = Site::here();
    const char* failure = "add static mac vlan fail \r";
    TRY(set_key(mac));
    TRY(run(kBinRead, failure, site)); // so that the bin's other entry is written back as it is
    Bytes entry{};
    std::copy_n(mac, kEntryMacBytes, entry.begin());
    entry[kEntryPortByte] = table_port(phy);
    entry[kEntryFlagsByte] = kStaticEntry;
    TRY(store_entry(0, entry, failure, site));
    REPORT(param, "add static mac success \r");
    return SWITCH_E_NONE;
}

int switch_delete_static_mac(uint32_t /*unit*/, const uint8_t* mac, uint32_t /*vid*/)
{
    if (mac == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    const Site site = Site::here();
    int index = kNoEntry;
    Bytes entry{};
    TRY(find_entry(mac, "read static mac vlan fail \r", &index, &entry, site));
    if (index == kNoEntry) {
        REPORT(error, "delete mac failed, not found.\r");
        return SWITCH_E_INTERNAL;
    }
    if ((entry[kEntryFlagsByte] & kEntryStatic) == 0) {
        REPORT(error, "delete mac failed, not static mac.\r");
        return SWITCH_E_INTERNAL;
    }
    TRY(store_entry(index, Bytes{}, "delete static mac vlan fail \r", site));
    REPORT(param, "delete static mac success \r");
    return SWITCH_E_NONE;
}

int switch_lookup_port_by_mac_vid(uint32_t /*unit*/, const uint8_t* mac, uint32_t /*vid*/, uint32_t* port,
                                  uint32_t* second)
{
    if (mac == nullptr || port == nullptr || second == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    const Site site = Site::here();
    int index = kNoEntry;
    Bytes entry{};
    TRY(find_entry(mac, "lookup_port_by_mac_vid fail \r", &index, &entry, site));
    if (index == kNoEntry) {
        REPORT(error, "switch_lookup_port_by_mac_vid failed, not valid\r");
        return SWITCH_E_INTERNAL;
    }
    int32_t logical = -1;
    if (switch_port_p2l(0, 0, entry[kEntryPortByte] - kPortMapShift, &logical) < 0 || logical < 0) {
        REPORT(error, "translate phy port to logic port error \r");
        return SWITCH_E_INTERNAL;
    }
    *port = static_cast<uint32_t>(logical);
    *second = 0;
    return SWITCH_E_NONE;
}
