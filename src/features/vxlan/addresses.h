// The outer header of a tunnel as the host hands it to the overlay's operations: IPv4 addresses as 32-bit words in
// network order, behind a pointer, and the outer VLAN.
#pragma once

#include "base/check.h"
#include "base/report.h"
#include "base/types.h"

#include <cstdint>
#include <cstring>

/// Traces `name` and the address dotted, as the host wrote it.
inline void trace_network_address(const char* name, const uint32_t* address)
{
    uint8_t bytes[sizeof *address];
    std::memcpy(bytes, address, sizeof bytes);
    TRACE(param, "%s%d.%d.%d.%d\n\r", name, bytes[0], bytes[1], bytes[2], bytes[3]);
}

/// -4, reported in the name of `site`, for an outer VLAN outside 0 to 4095.
inline int check_outer_vlan(int32_t outer_vlan, Site site = Site::here())
{
    return check_range("outer_vlan", outer_vlan, 0, {kLastVlan, "4095"}, site);
}
