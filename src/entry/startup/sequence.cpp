#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/classify/acl_groups.h"
#include "core/classify/rule_list.h"
#include "core/model/board.h"
#include "core/model/numbering.h"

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
    switch_ctc_fp_module_init(0);
    switch_ctc_acl_create_start_up_groups();
}

} // namespace

int switch_ctc_system_init()
{
    number_the_chassis();
    TRY(prepare_for_sdk());
    build_model();
    return SWITCH_E_NONE;
}
