/*
 * Counts the heap allocations and mutex takes of polling passes that find nothing new, after
 * steady_links() has brought the ports up and polled until that change was seen.
 */
#include "chip/mac.h"
#include "core/model/port_conversion.h"
#include "features/port/link_poll.h"
#include "goal.h"
#include "host/mutexes.h"

namespace {

constexpr int kPasses = 500; ///< ten slow passes

/// Every port that has a role is up, and one pass of each kind has seen it.
void steady_links()
{
    boot();
    for (uint32_t lport = 0; lport < kLportCount; ++lport) {
        if (g_switch_lport_type[lport] != SWITCH_LPORT_TYPE_NONE) {
            chip::macs[gport_of(g_switch_gchip_id, lport)].cable = true;
            chip::macs[gport_of(g_switch_gchip_id, lport)].mac_enabled = true;
        }
    }
    // A slow pass comes once in this many, so the loop is long enough to include one.
    for (uint32_t pass = 0; pass < g_switch_slow_port_polling_multiple; ++pass) {
        must(switch_ctc_polling_port_maclink(0));
    }
}

const Goal kPollAllocations("link polling / allocations in a pass without a change", 0.5, [] {
    steady_links();
    const size_t before = allocations();
    for (int pass = 0; pass < kPasses; ++pass) {
        must(switch_ctc_polling_port_maclink(0));
    }
    // A limit of 0.5 allows 250 allocations in 500 passes: one in every pass misses the goal, one
    // in each of the ten slow passes does not.
    return static_cast<double>(allocations() - before) / kPasses;
});

const Goal kPollLocks("link polling / driver lock takes in a pass without a change", 0.5, [] {
    steady_links();
    const unsigned before = host::mutex_takes();
    for (int pass = 0; pass < kPasses; ++pass) {
        must(switch_ctc_polling_port_maclink(0));
    }
    return static_cast<double>(host::mutex_takes() - before) / kPasses;
});

} // namespace
