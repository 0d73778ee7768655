#include "features/packet/cpu_counters.h"

constinit switch_cpu_counter_t switch_cpu_counter{};
constinit switch_cpu_counter_t switch_cpu_counter_old{};

void switch_cpu_counter_struct_init(switch_cpu_counter_t* counters)
{
    if (counters == nullptr) {
        return;
    }
    for (std::atomic<uint64_t>& entry : *counters) {
        entry.store(0, std::memory_order_relaxed);
    }
}

void switch_clear_cpu_stat()
{
    switch_cpu_counter_struct_init(&switch_cpu_counter);
    switch_cpu_counter_struct_init(&switch_cpu_counter_old);
}

void clear_cpu_counters(std::initializer_list<CpuCounter> counters)
{
    for (const CpuCounter counter : counters) {
        switch_cpu_counter[counter].store(0, std::memory_order_relaxed);
        switch_cpu_counter_old[counter].store(0, std::memory_order_relaxed);
    }
}
