// The frame around every hw_driver_* entry. An entry names its form and calls one operation:
//
//     int hw_driver_create_vlan(uint32_t unit, uint32_t vid)
//     {
//         return api::locked(Report::error, [&] { return switch_ctc_create_vlan(unit, low16(vid)); });
//     }
//
// An entry with a fixed result needs no frame: it returns its constant.
#pragma once

#include "base/bytes.h"
#include "base/lock.h"
#include "base/report.h"

#include <oltswitch/status.h>
#include <oltswitch/types.h>

namespace api {

/// Reports a failure other than SWITCH_E_PORT in the entry's name, and passes the status on.
inline int reported(Report level, int status, Site entry)
{
    if (status < 0 && status != SWITCH_E_PORT) [[unlikely]] {
        REPORT_AT(entry, level, "%s=%d %s\r\n", "rv", status, status_text(status));
    }
    return status;
}

/// Runs `operation` under the driver lock and reports nothing.
template <typename Operation>
int silent(Operation operation, Site entry = Site::here())
{
    const Guard lock(g_sdk_lock, entry);
    return without_exceptions(operation);
}

/// Runs `operation` under the driver lock, and reports a failure once the lock is released.
template <typename Operation>
int locked(Report level, Operation operation, Site entry = Site::here())
{
    return reported(level, silent(operation, entry), entry);
}

/// As `locked` when the entry's type arguments are `accepted`; else SWITCH_E_UNAVAIL, reported, without the lock.
template <typename Operation>
int dispatched(Report level, bool accepted, Operation operation, Site entry = Site::here())
{
    return reported(level, accepted ? silent(operation, entry) : SWITCH_E_UNAVAIL, entry);
}

/// For an operation that guards its own state: no driver lock, but the same report.
template <typename Operation>
int unlocked(Report level, Operation operation, Site entry = Site::here())
{
    return reported(level, without_exceptions(operation), entry);
}

/// A host word that the operation takes signed: the entries declare 32-bit words unsigned, and a few operations
/// keep -1 or a negative count meaningful.
constexpr int32_t as_signed(uint32_t word)
{
    return static_cast<int32_t>(word);
}

constexpr bool is_port_or_trunk(int port_type)
{
    return port_type == SWITCH_PORT_TYPE_LOGIC || port_type == SWITCH_PORT_TYPE_TRUNK;
}

/// Both port types of a pairing entry (a separation, a mirror) name a logical port or a trunk.
constexpr bool are_ports_or_trunks(uint32_t first_type, uint32_t second_type)
{
    return is_port_or_trunk(static_cast<int>(first_type)) && is_port_or_trunk(static_cast<int>(second_type));
}

constexpr bool is_port_type(int port_type)
{
    return is_port_or_trunk(port_type) || port_type == SWITCH_PORT_TYPE_GPORT;
}

} // namespace api
