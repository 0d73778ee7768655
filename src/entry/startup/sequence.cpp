#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/board.h"
#include "core/model/numbering.h"
#include "entry/startup/sdk_init.h"

#include <host/system.h>

#include <cstdio>

namespace {

/// The chassis type and the numbering of its ports, before anything converts a port.
void number_the_chassis()
{
    g_device_type = get_system_device_type();
    switch_ctc_set_portno_base();
}

/// The driver lock, and everything else that must exist before the SDK can deliver a packet.
int prepare_for_sdk()
{
    if (!g_sdk_lock.create()) {
        REPORT(error, "Error: g_sdk_lock=osal_semMCreate() failed!\r\n");
        return SWITCH_E_INTERNAL;
    }
    // The receive lock and the receive handler list come next, before the SDK is handed the receive callback.
    return SWITCH_E_NONE;
}

int bring_up_sdk()
{
    const int status = switch_ctc_app_sdk_init();
    if (status != SWITCH_E_NONE) {
        std::printf("switch_ctc_app_sdk_init failed, error code is %d \n", status);
    }
    return status;
}

/// A step that reports its own failure; the start-up goes on after it.
using Step = int (*)();

/// The rest of the start-up, in an order in which each step finds what it needs already in place.
constexpr Step kSteps[] = {
    switch_ctc_db_init,     // id pools and hash tables
    switch_get_olt_hardver, // the board's revision
};

} // namespace

int switch_ctc_system_init()
{
    number_the_chassis();
    TRY(prepare_for_sdk());
    if (const int status = bring_up_sdk(); status != SWITCH_E_NONE) {
        return status;
    }
    for (const Step step : kSteps) {
        step();
    }
    return SWITCH_E_NONE;
}
