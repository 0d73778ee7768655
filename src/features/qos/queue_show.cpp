/*
 * Prints queue counters and the CoS-colour table on a terminal. The counter listing takes the
 * port's first gport, switches its queue counters on, then lets the CoS's row in
 * g_cos_color_queue_tab choose the two queues to query and the meter that supplies the red drops.
 * The map listing prints the same table without asking the chip.
 */
#include "features/qos/queue_show.h"

#include "base/check.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "features/qos/queue_maps.h"

#include <ctc/qos.h>
#include <oltswitch/status.h>

#include <cinttypes>

namespace {

constexpr uint32_t kLastCos = kCosCount - 1;
constexpr uint32_t kClear = 1;

/// Prints the dequeued and dropped packets of one queue of `gport`, and clears them when asked; a failure is
/// reported in the name of the show at `site`.
void show_queue(Gport gport, int32_t queue, uint32_t clear, Terminal* vty, Site site = Site::here())
{
    ctc_qos_queue_stats_t queue_stats_param{};
    queue_stats_param.queue.queue_type = CTC_QUEUE_TYPE_NETWORK_EGRESS;
    queue_stats_param.queue.queue_id = static_cast<uint8_t>(queue);
    queue_stats_param.queue.gport = gport;
    // After a failed query both columns are still printed from the struct, which was zeroed
    // beforehand, so the row keeps its layout.
    noted_if_failed(Report::error, ctc_qos_query_queue_stats(&queue_stats_param),
                    "ctc_qos_query_queue_stats(&queue_stats_param)", site);
    print_to(vty, "%-15" PRIu64 " ", queue_stats_param.stats.deq_packets);
    print_to(vty, "%-15" PRIu64 " ", queue_stats_param.stats.drop_packets);
    // Clearing has to follow the query and the printing, or the listing would show counters
    // already reset.
    if (clear == kClear) {
        noted_if_failed(Report::error, ctc_qos_clear_queue_stats(&queue_stats_param),
                        "ctc_qos_clear_queue_stats(&queue_stats_param)", site);
    }
}

} // namespace

int switch_ctc_show_cos_color_queue_stat(uint32_t cos, uint32_t egress_port, uint32_t clear, Terminal* vty)
{
    CHECK_RANGE(cos, 0, kLastCos);
    CHECK_RANGE(egress_port, first_slot_log_port(), switch_last_own_log_port());
    PortGports gports;
    // A port without gports prints nothing and is no error; the test also protects gports[0]
    // below.
    if (switch_port_gports(static_cast<LogPort>(egress_port), &gports) != SWITCH_E_NONE || gports.empty()) {
        return SWITCH_E_NONE;
    }
    const Gport gport = gports[0];
    const switch_cos_color_queue& row = g_cos_color_queue_tab[cos];
    // The show itself turns the counters on before reading them, and leaves them on afterwards.
    switch_ctc_qos_gport_stat_enable(gport, 1);

    print_to(vty, "\n\r");
    print_to(vty, "%-8s %-15s %-15s %-15s %-15s %-15s   (unit:Pkts)\n\r", "Cos", "Green Deq", "Green Drop",
             "Yellow Deq", "Yellow Drop", "Red Drop");
    print_to(vty, "--------------------------------------------------------------------------------\n\r");
    print_to(vty, "%-8d ", static_cast<int>(cos));
    show_queue(gport, row.green_queue, clear, vty);
    show_queue(gport, row.yellow_queue, clear, vty);

    ctc_qos_policer_stats_t policer_stats_param{};
    // Red drops are read from a flow policer as its violating packets, not from red_queue. Meter
    // id 0 stands for no meter.
    if (row.meter_id != 0) {
        policer_stats_param.type = CTC_QOS_POLICER_TYPE_FLOW;
        policer_stats_param.id = static_cast<uint32_t>(row.meter_id);
        SDK_NOTE(error, ctc_qos_query_policer_stats(&policer_stats_param));
        print_to(vty, "%-15" PRIu64 "\n\r", policer_stats_param.stats.violate_packets);
    }
    if (clear == kClear) {
        SDK_NOTE(error, ctc_qos_clear_policer_stats(&policer_stats_param));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_show_cos_color_queue_map(Terminal* vty)
{
    print_to(vty, "\n\r");
    // Shows the mapping as recorded, in the table's own units: chip queue 63 appears as 7.
    for (int cos = 0; cos < kCosCount; ++cos) {
        const switch_cos_color_queue& row = g_cos_color_queue_tab[cos];
        print_to(vty, "cos %d green_queue %d yellow_queue %d red_queue %d meter_id %d\n\r", cos, row.green_queue,
                 row.yellow_queue, row.red_queue, row.meter_id);
    }
    return SWITCH_E_NONE;
}
