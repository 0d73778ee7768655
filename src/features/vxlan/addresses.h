// The IPv4 addresses that the host hands the overlay's operations: 32-bit words in network order, behind a pointer.
#pragma once

#include "base/report.h"

#include <cstdint>
#include <cstring>

/// Traces `name` and the address dotted, as the host wrote it.
inline void trace_network_address(const char* name, const uint32_t* address)
{
    uint8_t bytes[sizeof *address];
    std::memcpy(bytes, address, sizeof bytes);
    TRACE(param, "%s%d.%d.%d.%d\n\r", name, bytes[0], bytes[1], bytes[2], bytes[3]);
}
