#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "features/l3/tables.h"

namespace {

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
}

/// The features, in their fixed order; each reports its own failure.
void start_features()
{
    switch_ctc_l3_init(0);
}

} // namespace

int switch_ctc_system_init()
{
    TRY(prepare_for_sdk());
    build_model();
    start_features();
    return SWITCH_E_NONE;
}
