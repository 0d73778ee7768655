#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "features/packet/receive.h"

namespace {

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
}

} // namespace

int switch_ctc_system_init()
{
    TRY(prepare_for_sdk());
    build_model();
    return SWITCH_E_NONE;
}
