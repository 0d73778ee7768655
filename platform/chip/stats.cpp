#include "chip/stats.h"

#include "chip/gate.h"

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
            id.counters = {};
            return CTC_E_NONE;
        });
    });
}
