#include "features/packet/cpu_queries.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "core/classify/cpu_reasons.h"
#include "core/model/port_translation.h"

#include <oltswitch/status.h>

namespace {

constexpr Lport kPortsInMap = 256; ///< the host's map has 32 bytes

} // namespace

int switch_get_cpu_queue_max(uint32_t unit, uint32_t* qmax)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(qmax);
    *qmax = kCpuQueueCount;
    return SWITCH_E_NONE;
}

int switch_ctc_pbmp_port_add(uint8_t* buf, int32_t log_port)
{
    CHECK_NOT_NULL(buf);
    PortGports gports;
    TRY(switch_port_gports(log_port, &gports));
    for (const Gport gport : gports) {
        if (const Lport lport = lport_of(gport); lport < kPortsInMap) {
            buf[lport / kBitsPerByte] = static_cast<uint8_t>(buf[lport / kBitsPerByte] | 1U << (lport % kBitsPerByte));
        }
    }
    return SWITCH_E_NONE;
}
