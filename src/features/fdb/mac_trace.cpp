#include "features/fdb/mac_trace.h"

#include "base/types.h"

#include <cstdio>

void trace_mac(Report level, const uint8_t* mac)
{
    if (!reporting(level)) {
        return;
    }
    if (mac == nullptr) {
        std::printf("mac=null\n\r");
        return;
    }
    std::printf("mac=%02x-%02x-%02x-%02x-%02x-%02x\n\r", MAC_BYTES(mac));
}
