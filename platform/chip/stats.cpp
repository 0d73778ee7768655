/*
 * Serves two independent sets of counters: those of statistics ids, which must be created before
 * they are read or cleared, and those of MAC ports, which need no creation. An absent id is an
 * error, while a MAC port without an entry reads as zeros.
 */
#include "chip/stats.h"

#include "chip/gate.h"
#include "chip/gport.h"

#include <algorithm>

int ctc_stats_create_statsid(ctc_stats_statsid_t* statsid)
{
    return chip::call([&] { return chip::stats_ids.add(statsid->stats_id, {*statsid, {}}); });
}

int ctc_stats_destroy_statsid(uint32_t stats_id)
{
    return chip::call([&] { return chip::stats_ids.remove(stats_id); });
}

int ctc_stats_get_stats(uint32_t stats_id, ctc_stats_basic_t* stats)
{
    return chip::call([&] {
        return chip::stats_ids.with(stats_id, [&](const chip::StatsId& id) {
            *stats = id.counters;
            return CTC_E_NONE;
        });
    });
}

int ctc_stats_clear_stats(uint32_t stats_id)
{
    return chip::call([&] {
        return chip::stats_ids.with(stats_id, [&](chip::StatsId& id) {
            // Only the counters are reset; the id stays, along with the request that created it.
            id.counters = {};
            return CTC_E_NONE;
        });
    });
}

namespace {

bool is_mac_port(uint32_t gport, uint8_t dir)
{
    return chip::is_chip_port_gport(gport) && dir <= CTC_STATS_MAC_STATS_TX;
}

} // namespace

int ctc_stats_get_mac_stats(uint32_t gport, uint8_t dir, ctc_mac_stats_t* stats)
{
    return chip::call([&]() -> int {
        // stats_mode is an input: the caller must set it to the detailed mode before the call.
        if (!is_mac_port(gport, dir) || stats->stats_mode != CTC_STATS_MODE_DETAIL) {
            return CTC_E_INVALID_PARAM;
        }
        const chip::MacCounters counters = chip::mac_counters.value_or({gport, dir});
        std::copy(counters.begin(), counters.end(), stats->counters);
        return CTC_E_NONE;
    });
}

int ctc_stats_clear_mac_stats(uint32_t gport, uint8_t dir)
{
    return chip::call([&]() -> int {
        if (!is_mac_port(gport, dir)) {
            return CTC_E_INVALID_PARAM;
        }
        // Dropping the entry makes the next read give zeros. The result is ignored because a port
        // that never counted has no entry, and clearing it still succeeds.
        chip::mac_counters.remove({gport, dir});
        return CTC_E_NONE;
    });
}
