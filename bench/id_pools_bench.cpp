/*
 * Compares taking and giving back a FID when one is left with the same at a sixteenth of that
 * fill, after free_ids() has counted the pool by draining and refilling it.
 */
#include "base/id_pools.h"
#include "base/status.h"
#include "goal.h"

#include <oltswitch/status.h>

#include <vector>

namespace {

/// How many ids of `type` are free now. The pool is left as it was.
int free_ids(switch_ctc_db_idx type)
{
    std::vector<uint32_t> taken;
    for (uint32_t id = 0; switch_ctc_db_index_get(type, &id) == SWITCH_E_NONE;) {
        taken.push_back(id);
    }
    for (const uint32_t id : taken) {
        must(switch_ctc_db_index_free(type, id));
    }
    return static_cast<int>(taken.size());
}

const Goal kFidPool("FID pool / take and give back an id, one free over a sixteenth full", 2.0, [] {
    boot();
    const auto take = [](int /*n*/) {
        uint32_t fid = 0;
        must(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_FID, &fid));
    };
    // With 1000 ids free the fill would hold 62 and then 999, leaving one for the measured take.
    return growth(free_ids(SWITCH_CTC_DB_IDX_FID) - 1, take, [] {
        uint32_t fid = 0;
        must(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_FID, &fid));
        must(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_FID, fid));
    });
});

} // namespace
