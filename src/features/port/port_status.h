// The link counters of every logical port, which the link reports keep and the port-status listing prints.
#pragma once

#include "base/types.h"
#include "core/model/numbering.h"

#include <cstdint>

/// How a port's interface is named in listings.
enum switch_intf_type : uint32_t {
    SWITCH_INTF_SERDES = 0,
    SWITCH_INTF_SGMII = 1,
    SWITCH_INTF_XAUI = 2,
    SWITCH_INTF_DXAUI = 3,
    SWITCH_INTF_KR = 4,
    SWITCH_INTF_KR4 = 5,
    SWITCH_INTF_XFI = 6,
    SWITCH_INTF_XLG = 7,
    SWITCH_INTF_COUNT,
};

/// The name of an interface type; "UNKNOWN" past the last.
const char* switch_intf_type_name(uint32_t type);

struct switch_port_status_entry {
    uint32_t interface; ///< a switch_intf_type; the driver sets none but SERDES
    uint32_t linkup_count;
    uint32_t linkdown_count;
};

/// By logical port. Written on the link-reporting road only; listings on other threads read it while the poller
/// counts, so its counters are reached through the two functions below.
extern switch_port_status_entry g_switch_port_status[kLogPortCount];

/// Counts one link change of the port, up or down. Caller holds the link mutex.
void switch_port_status_count(LogPort port, bool up);

/// A copy of the port's entry, each counter read whole.
switch_port_status_entry switch_port_status_of(LogPort port);

/// Zeroes the table. Start-up.
void switch_ctc_port_status_init();
