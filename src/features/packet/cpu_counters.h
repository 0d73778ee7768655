// Counters of every frame that the CPU receives and transmits, with the baseline of the last display. They are
// changed under the receive or the transmit lock and read, shown and cleared without one, so each is atomic.
#pragma once

#include "base/terminal.h"

#include <array>
#include <atomic>
#include <cstdint>

enum CpuCounter : uint8_t {
    rx_pkts,
    rx_bytes,
    rx_pkts_debug,
    rx_bytes_debug,
    rx_reserved,
    tx_pkts,
    tx_pkts_debug,
    tx_pkts_port,
    tx_pkts_vlan,
    tx_pkts_ether,
    tx_pkts_mcast,
    tx_pkts_arp_proxy,
    tx_pkts_null,
    tx_bytes,
    tx_bytes_debug,
    tx_bytes_port,
    tx_bytes_vlan,
    tx_bytes_ether,
    tx_bytes_mcast,
    tx_bytes_arp_proxy,
    tx_bytes_null,
    tx_reserved,
    kCpuCounterCount,
};

using switch_cpu_counter_t = std::array<std::atomic<uint64_t>, kCpuCounterCount>;

extern switch_cpu_counter_t switch_cpu_counter;
extern switch_cpu_counter_t switch_cpu_counter_old;

/// A transmit path's own pair of counters.
struct CounterPair {
    CpuCounter packets;
    CpuCounter bytes;
};

/// Adds `amount` to a counter. Only the holder of its direction's lock writes it, so no atomic addition is needed;
/// the atomic load and store keep readers from seeing half a value.
inline void add_to(CpuCounter counter, uint64_t amount)
{
    std::atomic<uint64_t>& entry = switch_cpu_counter[counter];
    entry.store(entry.load(std::memory_order_relaxed) + amount, std::memory_order_relaxed);
}

/// Adds a frame of `length` bytes to a pair. Caller holds the lock of the pair's direction.
inline void count_frame(CounterPair pair, int64_t length)
{
    add_to(pair.packets, 1);
    add_to(pair.bytes, static_cast<uint64_t>(length));
}

/// Zeroes every entry; a null record is ignored.
void switch_cpu_counter_struct_init(switch_cpu_counter_t* counters);

/// Zeroes the counters and the baseline.
void switch_clear_cpu_stat();

/// Zeroes the listed counters and their baseline.
void clear_cpu_counters(std::initializer_list<CpuCounter> counters);

/// The counters with their increase since the last display, which then becomes the baseline. `all` 0 shows only
/// the counts of the count filters.
void switch_show_cpu_stat(Terminal* vty, uint32_t all);
