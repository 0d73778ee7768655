// The display of the CPU counters.
#include "features/packet/cpu_counters.h"

#include <cinttypes>
#include <cstdio>

namespace {

struct CounterRow {
    CpuCounter counter;
    const char* name;
    bool always; ///< shown also when not all are asked for
};

constexpr CounterRow kRows[] = {
    {rx_pkts, "rx_pkts", false},
    {rx_bytes, "rx_bytes", false},
    {rx_pkts_debug, "rx_pkts_debug", true},
    {rx_bytes_debug, "rx_bytes_debug", true},
    {tx_pkts, "tx_pkts", false},
    {tx_bytes, "tx_bytes", false},
    {tx_pkts_port, "tx_pkts_port", false},
    {tx_bytes_port, "tx_bytes_port", false},
    {tx_pkts_vlan, "tx_pkts_vlan", false},
    {tx_bytes_vlan, "tx_bytes_vlan", false},
    {tx_pkts_ether, "tx_pkts_ether", false},
    {tx_bytes_ether, "tx_bytes_ether", false},
    {tx_pkts_mcast, "tx_pkts_mcast", false},
    {tx_bytes_mcast, "tx_bytes_mcast", false},
    {tx_pkts_arp_proxy, "tx_pkts_arp_proxy", false},
    {tx_bytes_arp_proxy, "tx_bytes_arp_proxy", false},
    {tx_pkts_null, "tx_pkts_null", false},
    {tx_bytes_null, "tx_bytes_null", false},
    {tx_pkts_debug, "tx_pkts_debug", true},
    {tx_bytes_debug, "tx_bytes_debug", true},
};

constexpr size_t kNumberText = 24;

/// One row: the total and its increase over the baseline.
void switch_show_cpu_stat_1(Terminal* vty, const CounterRow& row)
{
    const uint64_t total = switch_cpu_counter[row.counter].load(std::memory_order_relaxed);
    const uint64_t baseline = switch_cpu_counter_old[row.counter].load(std::memory_order_relaxed);
    char total_text[kNumberText];
    char increase_text[kNumberText];
    std::snprintf(total_text, sizeof total_text, "%lld", static_cast<long long>(total));
    std::snprintf(increase_text, sizeof increase_text, "+%lld", static_cast<long long>(total - baseline));
    print_to(vty, "%-16s:%22s%20s\r\n", row.name, total_text, increase_text);
}

} // namespace

void switch_show_cpu_stat(Terminal* vty, uint32_t all)
{
    print_to(vty, "%-16s %22s%20s\r\n", "", "TOTAL", "INCREASED");
    for (const CounterRow& row : kRows) {
        if (row.always || all != 0) {
            switch_show_cpu_stat_1(vty, row);
        }
    }
    for (size_t i = 0; i < switch_cpu_counter.size(); ++i) {
        switch_cpu_counter_old[i].store(switch_cpu_counter[i].load(std::memory_order_relaxed),
                                        std::memory_order_relaxed);
    }
}
