// What the switch reports of each port: link, speed and duplex.
#include "base/report.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>

namespace {

using namespace robo;

constexpr uint32_t kSpeeds[] = {10, 100, 1000}; // by the gigabit ports' speed field
constexpr uint32_t kFastSpeed = 100;
constexpr uint32_t kSlowSpeed = 10;

/// The bit of `port` in a status map.
int read_status_bit(Register status, PhyPort port, uint32_t* bit)
{
    uint64_t map = 0;
    TRY(read(status, &map));
    *bit = (map & port_bit(port)) != 0 ? 1 : 0;
    return SWITCH_E_NONE;
}

int read_speed(PhyPort port, uint32_t* speed, Site site = Site::here())
{
    uint64_t map = 0;
    TRY(read(kSpeedStatus, &map));
    if (port <= kLastFastPort) {
        *speed = (map & port_bit(port)) != 0 ? kFastSpeed : kSlowSpeed;
        return SWITCH_E_NONE;
    }
    const int shift = kGigabitSpeedShift + kGigabitSpeedBits * (port - kLastFastPort - 1);
    const auto state = static_cast<uint32_t>((map >> shift) & kGigabitSpeedMask);
    if (state >= std::size(kSpeeds)) {
        REPORT_AT(site, Report::error, "unknow speed state %d for phy port %d", static_cast<int>(state), port);
        return SWITCH_E_INTERNAL;
    }
    *speed = kSpeeds[state];
    return SWITCH_E_NONE;
}

} // namespace

int switch_get_port_link_status(uint32_t /*unit*/, int32_t port, uint32_t* link)
{
    if (link == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    REPORT(param, "\r\nget phy port %d link status\r\n", phy);
    Bytes map{};
    TRY(read(kLinkStatus, &map));
    REPORT(param, "reg value:0x%02x 0x%02x 0x%02x 0x%02x\r\n", map[3], map[4], map[5], map[6]);
    *link = (word_of(map) & port_bit(phy)) != 0 ? 1 : 0;
    return SWITCH_E_NONE;
}

int switch_get_port_duplex(uint32_t /*unit*/, int32_t port, uint32_t* duplex)
{
    if (duplex == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    return read_status_bit(kDuplexStatus, phy, duplex);
}

int switch_get_port_speed(uint32_t /*unit*/, int32_t port, uint32_t* speed)
{
    if (speed == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    if (phy > kLastGigabitPort) {
        REPORT(error, "phy port %d over range", phy);
        return SWITCH_E_INTERNAL;
    }
    return read_speed(phy, speed);
}
