#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/board.h"
#include "core/model/numbering.h"
#include "features/packet/receive.h"

#include <host/system.h>

namespace {

/// The chassis type and the numbering of its ports, before anything converts a port.
void number_the_chassis()
{
    g_device_type = get_system_device_type();
    switch_ctc_set_portno_base();
}

/// Everything that must exist before the SDK can deliver a packet.
int prepare_for_sdk()
{
    if (!g_sdk_lock.create()) {
        REPORT(error, "Error: g_sdk_lock=osal_semMCreate() failed!\r\n");
        return SWITCH_E_INTERNAL;
    }
    switch_ctc_rx_init();
    return SWITCH_E_NONE;
}

void build_model()
{
    switch_ctc_db_init();
    switch_get_olt_hardver();
}

} // namespace

int switch_ctc_system_init()
{
    number_the_chassis();
    TRY(prepare_for_sdk());
    build_model();
    return SWITCH_E_NONE;
}
