/*
 * Turns a host flush request for one FID into the SDK's flush-by-FID call.
 */
#include "core/volt/fid_flush.h"

#include "base/check.h"
#include "base/report.h"

#include <ctc/l2.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>

int switch_ctc_delete_mac_by_fid(uint32_t unit, uint16_t fid, uint32_t flags)
{
    TRACE(param, "unit=%d, fid=%d, flags=%d", static_cast<int32_t>(unit), fid, static_cast<int32_t>(flags));
    CHECK_RANGE(flags, SWITCH_FLUSH_DYNAMIC, SWITCH_FLUSH_ALL);
    // The range check has to come first: flags index a three-entry table whose at() throws beyond
    // it.
    const ctc_l2_flush_fdb_t flush_fdb{
        .fid = fid, .flush_flag = flush_entry_flag(flags), .flush_type = CTC_L2_FDB_FLUSH_BY_FID};
    SDK_TRY(ctc_l2_flush_fdb(&flush_fdb));
    return SWITCH_E_NONE;
}
