// The host's translation service between logical ports, internal ports and the two main cards' gports.
#include "core/model/two_chip.h"
#include "entry/api/frame.h"

#include <oltswitch/port_identity.h>

int hw_driver_is_gport_local(uint32_t unit, uint32_t gport)
{
    return api::locked(Report::warning, [&] { return switch_ctc_is_gport_local(unit, gport); });
}

int hw_driver_gport_local_to_remote(uint32_t unit, uint32_t gport, uint32_t* remote_gport)
{
    return api::locked(Report::warning, [&] { return switch_ctc_gport_local_to_remote(unit, gport, remote_gport); });
}

int hw_driver_gport_remote_to_local(uint32_t unit, uint32_t gport, uint32_t* local_gport)
{
    return api::locked(Report::warning, [&] { return switch_ctc_gport_remote_to_local(unit, gport, local_gport); });
}

int hw_driver_gport_compare(uint32_t unit, uint32_t gport1, uint32_t gport2)
{
    return api::locked(Report::error, [&] { return switch_ctc_gport_compare(unit, gport1, gport2); });
}

int hw_driver_gport_to_maincard_slot(uint32_t unit, uint32_t gport)
{
    return api::locked(Report::error, [&] { return switch_ctc_gport_to_maincard_slot(unit, gport); });
}
