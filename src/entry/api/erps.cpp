// The ERPS trap, for the host.
#include "core/classify/erps_trap.h"
#include "entry/api/frame.h"

#include <oltswitch/erps.h>

int hw_driver_set_erps_enable(uint32_t limit_rate)
{
    return api::locked(Report::error, [&] { return switch_ctc_enable_erps_to_cpu(0, limit_rate); });
}

int hw_driver_set_erps_disable()
{
    return api::locked(Report::error, [] { return switch_ctc_disable_erps_to_cpu(0); });
}
