// The switch's VLAN table: a tagged and an untagged member map for each VLAN id, reached through one entry window.
#include "base/bytes.h"
#include "base/report.h"
#include "base/types.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

namespace {

using namespace robo;

constexpr Command kEntryRead{kTableControl, kCommandStart | kCommandVlan | kCommandRead, kCommandVlan | kCommandRead,
                             15};
constexpr Command kEntryWrite{kTableControl, kCommandStart | kCommandVlan, kCommandVlan, 1};

constexpr uint32_t kTaggedMap = 1;
constexpr uint32_t kUntaggedMap = 0;

/// The host's map: physical port i at bit i.
uint32_t host_map(uint64_t map)
{
    return static_cast<uint32_t>(map >> kPortMapShift);
}

void log_map(const char* action, const char* kind, uint64_t map, Site site)
{
    const Bytes b = bytes_of(map);
    REPORT_AT(site, Report::param, "config vlan %s%spbmp 0x%02x%02x%02x%02x%02x%02x%02x%02x \r\n", action, kind, b[7],
              b[6], b[5], b[4], b[3], b[2], b[1], b[0]);
}

/// Loads the entry of `vid` into the window.
int read_entry(VlanId vid, Site site)
{
    REPORT_AT(site, Report::param, "config vlan 0x%02x%02x \r\n", vid >> 8, vid & 0xFF);
    TRY(write(kVlanIndex, vid));
    uint8_t last = 0;
    const int status = start_and_wait(kEntryRead, &last);
    if (status == SWITCH_E_TIMEOUT) {
        REPORT_AT(site, Report::error, "%s time out, last reg value is 0x%02x \r\n", site.function, last);
    }
    return status < 0 ? SWITCH_E_INTERNAL : SWITCH_E_NONE;
}

/// Stores the window's two maps as the entry of the VLAN last read.
int write_entry(Site site)
{
    uint8_t last = 0;
    const int status = start_and_wait(kEntryWrite, &last);
    if (status == SWITCH_E_TIMEOUT) {
        REPORT_AT(site, Report::error, "config vlan fail \r");
    } else if (status == SWITCH_E_NONE) {
        REPORT_AT(site, Report::param, "config vlan success \r");
    }
    return status < 0 ? SWITCH_E_INTERNAL : SWITCH_E_NONE;
}

/// Puts `port` in or out of one map of the window when `chosen`; the map is written back either way.
int update_map(Register map_register, const char* kind, bool chosen, PhyPort port, bool member, Site site)
{
    return modify(map_register, [&](uint64_t& map) {
        log_map("get ", kind, map, site);
        if (chosen) {
            map = member ? map | port_bit(port) : map & ~port_bit(port);
        }
        log_map("set ", kind, map, site);
        return SWITCH_E_NONE;
    });
}

int change_port(int32_t port, uint32_t vid, uint32_t tagged, bool member, Site site)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy, site));
    TRY(read_entry(low16(vid), site));
    TRY(update_map(kVlanTagged, "tag ", tagged == kTaggedMap, phy, member, site));
    TRY(update_map(kVlanUntagged, "untag ", tagged == kUntaggedMap, phy, member, site));
    return write_entry(site);
}

int read_map(Register map_register, const char* kind, uint32_t* pbm, Site site)
{
    uint64_t map = 0;
    TRY(read(map_register, &map));
    log_map("get ", kind, map, site);
    *pbm = host_map(map);
    return SWITCH_E_NONE;
}

} // namespace

int switch_create_vlan(uint32_t /*unit*/, uint32_t /*vid*/)
{
    return SWITCH_E_NONE;
}

int switch_destroy_vlan(uint32_t /*unit*/, uint32_t /*vid*/)
{
    return SWITCH_E_NONE;
}

int switch_enable_vlan(uint32_t enable)
{
    TRY(modify(kSwitchMode, [](uint64_t& mode) {
        mode |= kSwitchModeVlan;
        return SWITCH_E_NONE;
    }));
    return modify(kVlanControl, [&](uint64_t& control) {
        control = enable != 0 ? control | kVlanControl8021q : control & ~uint64_t{kVlanControl8021q};
        return SWITCH_E_NONE;
    });
}

int switch_add_port_vlan(uint32_t /*unit*/, int32_t port, uint32_t vid, uint32_t tagged)
{
    return change_port(port, vid, tagged, true, Site::here());
}

int switch_delete_port_vlan(uint32_t /*unit*/, int32_t port, uint32_t vid, uint32_t tagged)
{
    return change_port(port, vid, tagged, false, Site::here());
}

int switch_get_vlan_port(uint32_t /*unit*/, uint32_t vid, uint32_t* tag_pbm, uint32_t* untag_pbm)
{
    if (tag_pbm == nullptr || untag_pbm == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    const Site site = Site::here();
    TRY(read_entry(low16(vid), site));
    TRY(read_map(kVlanTagged, "tag ", tag_pbm, site));
    return read_map(kVlanUntagged, "untag ", untag_pbm, site);
}

int switch_set_vlan_pbm(uint32_t /*unit*/, uint32_t pbm, uint32_t vid, uint32_t tagged)
{
    const Site site = Site::here();
    TRY(read_entry(low16(vid), site)); // the other map stays as the entry holds it
    const uint64_t map = uint64_t{pbm} << kPortMapShift;
    log_map("set ", "", map, site);
    TRY(write(tagged == kTaggedMap ? kVlanTagged : kVlanUntagged, map));
    return write_entry(site);
}
