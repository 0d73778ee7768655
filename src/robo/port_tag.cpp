// The default tag of each port: the VLAN and priority that untagged frames take on it.
#include "base/bytes.h"
#include "base/report.h"
#include "base/types.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

namespace {

using namespace robo;

/// The tag as the switch's traces show it: the high byte, then the low byte.
#define TAG_BYTES(tag) static_cast<unsigned>((tag) >> 8), static_cast<unsigned>((tag) & 0xFF)

/// Rewrites the default tag of `port` after `change`, which also gets the physical port.
template <typename Change>
int change_tag(int32_t port, Change change, Site site)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy, site));
    return modify(default_tag(phy), [&](uint64_t& tag) {
        change(tag, phy);
        return SWITCH_E_NONE;
    });
}

} // namespace

int switch_get_port_pvlan_priority(uint32_t /*unit*/, int32_t port, uint32_t* pvid, uint32_t* priority)
{
    if (pvid == nullptr || priority == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    uint64_t tag = 0;
    TRY(read(default_tag(phy), &tag));
    REPORT(param, "default port tag reg: 0x%02x%02x phy port %d\r\n", TAG_BYTES(tag), phy);
    *pvid = static_cast<uint32_t>(tag & kTagVlanMask);
    *priority = static_cast<uint32_t>(tag >> kTagPriorityShift);
    return SWITCH_E_NONE;
}

int switch_set_port_pvlan(uint32_t /*unit*/, int32_t port, uint32_t pvid)
{
    const Site site = Site::here();
    const VlanId vid = low16(pvid);
    REPORT(param, "\r\nset logic port %d pvid %d\r\n", port, vid);
    return change_tag(
        port,
        [&](uint64_t& tag, PhyPort phy) {
            tag = (tag & kTagPriorityMask) | (vid & kTagVlanMask);
            REPORT_AT(site, Report::param, "config pvlan 0x%02x%02x phy port %d\r\n", TAG_BYTES(tag), phy);
        },
        site);
}

int switch_set_port_priority(uint32_t /*unit*/, int32_t port, uint32_t priority)
{
    const Site site = Site::here();
    const uint8_t level = low8(priority);
    return change_tag(
        port,
        [&](uint64_t& tag, PhyPort phy) {
            tag = (tag & kTagVlanMask) | ((uint64_t{level} << kTagPriorityShift) & kTagPriorityMask);
            REPORT_AT(site, Report::param, "config priority %d phy port %d\r\n", level, phy);
        },
        site);
}
