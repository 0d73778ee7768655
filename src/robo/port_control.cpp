// Port settings of the switch: duplex, speed, flow control, enable, auto-negotiation and separation.
#include "base/report.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>

namespace {

using namespace robo;

constexpr uint32_t kSpeed10 = 10;
constexpr uint32_t kSpeed100 = 100;
constexpr uint32_t kSpeed1000 = 1000;

constexpr uint32_t kAutonegOn = 1;
constexpr uint32_t kAutonegOff = 0;

constexpr uint64_t with(uint64_t value, uint64_t bits, bool on)
{
    return on ? value | bits : value & ~bits;
}

/// Rewrites one bit field of the control byte of logical `port`.
int change_control(int32_t port, uint64_t bits, bool on, Site site)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy, site));
    return modify(port_control(phy), [&](uint64_t& control) {
        control = with(control, bits, on);
        return SWITCH_E_NONE;
    });
}

/// The control byte's speed bits for `speed` on `port`, or -1 when the port cannot run at it.
int speed_bits(PhyPort port, uint32_t speed, uint64_t* mask, uint64_t* bits, Site site = Site::here())
{
    if (port <= kLastFastPort && (speed == kSpeed10 || speed == kSpeed100)) {
        *mask = kControlFast;
        *bits = speed == kSpeed100 ? kControlFast : 0;
        return SWITCH_E_NONE;
    }
    if (port > kLastFastPort && (speed == kSpeed10 || speed == kSpeed100 || speed == kSpeed1000)) {
        *mask = kControlSpeedMask;
        *bits = speed == kSpeed1000 ? kControlSpeed1000 : speed == kSpeed100 ? kControlSpeed100 : 0;
        return SWITCH_E_NONE;
    }
    REPORT_AT(site, Report::error, "speed %dM not supportted for phy port %d", static_cast<int>(speed), port);
    return SWITCH_E_INTERNAL;
}

/// The MII control value after `mode`: on enables, or restarts when it is on already; off disables.
uint64_t autoneg_control(PhyPort port, uint32_t mode, uint64_t control)
{
    if (port > kLastFastPort) {
        return with(control, kMiiAutonegEnable, mode == kAutonegOn);
    }
    if (mode == kAutonegOn) {
        return control | ((control & kMiiAutonegEnable) != 0 ? kMiiAutonegRestart : kMiiAutonegEnable);
    }
    return mode == kAutonegOff ? control & ~kMiiAutonegEnable : control;
}

} // namespace

int switch_set_port_duplex(uint32_t /*unit*/, int32_t port, uint32_t duplex)
{
    return change_control(port, kControlFullDuplex, duplex == 1, Site::here());
}

int switch_set_port_flowcontrol(uint32_t /*unit*/, int32_t port, uint32_t enable)
{
    return change_control(port, kControlFlowControl, enable == 1, Site::here());
}

int switch_set_port_speed(uint32_t /*unit*/, int32_t port, uint32_t speed)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    if (phy > kLastGigabitPort) {
        REPORT(error, "phy port %d over range", phy);
        return SWITCH_E_INTERNAL;
    }
    return modify(port_control(phy), [&](uint64_t& control) -> int {
        uint64_t mask = 0;
        uint64_t bits = 0;
        TRY(speed_bits(phy, speed, &mask, &bits, HERE));
        control = (control & ~mask) | bits;
        return SWITCH_E_NONE;
    });
}

int switch_set_port_enable(uint32_t /*unit*/, int32_t port, uint32_t enable)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    return modify(port_enable(phy), [&](uint64_t& control) {
        control = with(control, kPortEnableBits, enable != 0);
        return SWITCH_E_NONE;
    });
}

int switch_set_port_autoneg(uint32_t /*unit*/, int32_t port, uint32_t mode)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    if (phy > kLastGigabitPort) {
        REPORT(error, "phy port over range \r");
        return SWITCH_E_INTERNAL;
    }
    return modify(mii_control(phy), [&](uint64_t& control) {
        control = autoneg_control(phy, mode, control);
        return SWITCH_E_NONE;
    });
}

int switch_set_p2p_separate(uint32_t /*unit*/, int32_t port, int32_t peer, uint32_t separate)
{
    PhyPort phy = 0;
    PhyPort peer_phy = 0;
    TRY(physical_port(port, &phy));
    TRY(physical_port(peer, &peer_phy));
    return modify(forwarding_map(phy), [&](uint64_t& map) {
        map = with(map, port_bit(peer_phy), separate == 0);
        return SWITCH_E_NONE;
    });
}
