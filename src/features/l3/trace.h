// Parameter traces that several routing operations share.
#pragma once

#include "base/report.h"

#include <cstdint>

/// The value that an in/out id cell holds, for a trace that may run before the cell is checked.
inline uint32_t traced_cell(const uint32_t* cell)
{
    return cell != nullptr ? *cell : 0;
}

/// Traces `label` and the IPv4 address in dotted form, then "\r\n", at the param level; nothing for no address.
inline void trace_ipv4(const char* label, const uint8_t* address)
{
    if (address != nullptr) {
        TRACE(param, "%s%d.%d.%d.%d\r\n", label, address[0], address[1], address[2], address[3]);
    }
}
