/*
 * Divides the time of an empty operation run through api::locked by that of one bare take and give
 * of g_sdk_lock; at 1.2 the frame may add a fifth.
 */
#include "entry/api/frame.h"
#include "goal.h"

#include <oltswitch/status.h>

namespace {

int empty_operation()
{
    int status = SWITCH_E_NONE;
    benchmark::DoNotOptimize(status);
    return status;
}

const Goal kFrame("API frame / bare take and give", 1.2, [] {
    boot();
    const double bare = nanoseconds([] {
        vor_semTakeEx(g_sdk_lock.handle(), VOR_WAIT_FOREVER, __FILE__, __LINE__);
        vor_semGiveEx(g_sdk_lock.handle(), __FILE__, __LINE__);
    });
    return nanoseconds([] { api::locked(Report::error, [] { return empty_operation(); }); }) / bare;
});

} // namespace
