/*
 * Answers FID queries for host vOLTs from the vOLT table, checking the arguments before it takes
 * the lock.
 */
#include "core/volt/fid_get.h"

#include "base/check.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"

#include <oltswitch/status.h>

int switch_ctc_get_fid(uint32_t /*unit*/, uint32_t /*type*/, uint32_t volt_id, uint32_t vid, uint32_t /*vni*/,
                       uint32_t* fid)
{
    CHECK_NOT_NULL(fid);
    CHECK_RANGE(vid, kFirstVlan, kLastVlan);
    CHECK_RANGE(volt_id, 0, kLastHostVolt);
    const Guard lock(g_switch_mutex_volt);
    // The 16-bit local keeps the caller's output untouched when the lookup fails.
    uint16_t found = 0;
    TRY(switch_volt_tab_fid_get(volt_id, vid, &found));
    *fid = found;
    return SWITCH_E_NONE;
}
