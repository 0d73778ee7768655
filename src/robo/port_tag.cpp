// The default tag of each port: the VLAN and priority that untagged frames take on it.
#include "base/bytes.h"
#include "base/report.h"
#include "base/types.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>

namespace {

using namespace robo;

constexpr int kVlanLow = 0;  // the tag's byte of VLAN bits 0 to 7
constexpr int kVlanHigh = 1; // VLAN bits 8 to 11 below, the priority on top

/// Rewrites the default tag of `port`, after `change` has altered its bytes.
template <typename Change>
int change_tag(int32_t port, Change change, Site site)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy, site));
    Bytes tag{};
    TRY(read(default_tag(phy), &tag));
    change(tag, phy);
    return write(default_tag(phy), tag);
}

} // namespace

int switch_get_port_pvlan_priority(uint32_t /*unit*/, int32_t port, uint32_t* pvid, uint32_t* priority)
{
    if (pvid == nullptr || priority == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    Bytes tag{};
    TRY(read(default_tag(phy), &tag));
    REPORT(param, "default port tag reg: 0x%02x%02x phy port %d\r\n", tag[kVlanHigh], tag[kVlanLow], phy);
    *pvid = static_cast<uint32_t>(tag[kVlanHigh] & kTagVlanHighMask) << 8 | tag[kVlanLow];
    *priority = tag[kVlanHigh] >> kTagPriorityShift;
    return SWITCH_E_NONE;
}

int switch_set_port_pvlan(uint32_t /*unit*/, int32_t port, uint32_t pvid)
{
    const Site site = Site::here();
    REPORT(param, "\r\nset logic port %d pvid %d\r\n", port, low16(pvid));
    return change_tag(
        port,
        [&](Bytes& tag, PhyPort phy) {
            const VlanId vid = low16(pvid);
            tag[kVlanLow] = low8(vid);
            tag[kVlanHigh] = low8((tag[kVlanHigh] & kTagPriorityMask) | ((vid >> 8) & kTagVlanHighMask));
            REPORT_AT(site, Report::param, "config pvlan 0x%02x%02x phy port %d\r\n", tag[kVlanHigh], tag[kVlanLow],
                      phy);
        },
        site);
}

int switch_set_port_priority(uint32_t /*unit*/, int32_t port, uint32_t priority)
{
    const Site site = Site::here();
    return change_tag(
        port,
        [&](Bytes& tag, PhyPort phy) {
            tag[kVlanHigh] = low8((tag[kVlanHigh] & kTagVlanHighMask) | low8(priority) << kTagPriorityShift);
            REPORT_AT(site, Report::param, "config priority %d phy port %d\r\n", low8(priority), phy);
        },
        site);
}
