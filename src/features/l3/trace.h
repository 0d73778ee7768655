// Parameter traces that several routing operations share.
#pragma once

#include "base/report.h"
#include "base/types.h"

/// "mac=" and the address as aa-bb-cc-dd-ee-ff, or "null", at the param level.
inline void trace_mac(const uint8_t* mac)
{
    if (mac == nullptr) {
        TRACE(param, "mac=null\r\n");
    } else {
        TRACE(param, "mac=%02x-%02x-%02x-%02x-%02x-%02x\r\n", MAC_BYTES(mac));
    }
}

/// The value that an in/out id cell holds, for a trace that may run before the cell is checked.
inline uint32_t traced_cell(const uint32_t* cell)
{
    return cell != nullptr ? *cell : 0;
}
