#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/board.h"
#include "core/model/numbering.h"
#include "features/l3/tables.h"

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
    return SWITCH_E_NONE;
}

void build_model()
{
    switch_ctc_db_init();
    switch_get_olt_hardver();
}

/// The features, in their fixed order; each reports its own failure.
void start_features()
{
    switch_ctc_l3_init(0);
}

} // namespace

int switch_ctc_system_init()
{
    number_the_chassis();
    TRY(prepare_for_sdk());
    build_model();
    start_features();
    return SWITCH_E_NONE;
}
