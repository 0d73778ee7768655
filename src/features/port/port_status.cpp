/*
 * Counts link changes per port and turns interface codes into names. Counting and reading go
 * through atomic references to the same plain counters, so a listing thread gets no torn value;
 * the reset uses plain writes and must finish before either begins.
 */
#include "features/port/port_status.h"

#include <array>
#include <atomic>

switch_port_status_entry g_switch_port_status[kLogPortCount];

namespace {

constexpr std::array<const char*, SWITCH_INTF_COUNT> kIntfTypeNames = {
    "SERDES", "SGMII", "XAUI", "DXAUI", "KR", "KR4", "XFI", "XLG",
};

} // namespace

const char* switch_intf_type_name(uint32_t type)
{
    return type < kIntfTypeNames.size() ? kIntfTypeNames[type] : "UNKNOWN";
}

void switch_ctc_port_status_init()
{
    for (switch_port_status_entry& entry : g_switch_port_status) {
        entry = {};
    }
}

void switch_port_status_count(LogPort port, bool up)
{
    switch_port_status_entry& entry = g_switch_port_status[port];
    // Relaxed order is enough, since no other data is published through the counters. The port
    // indexes the table directly, so it must be a valid logical port.
    std::atomic_ref(up ? entry.linkup_count : entry.linkdown_count).fetch_add(1, std::memory_order_relaxed);
}

switch_port_status_entry switch_port_status_of(LogPort port)
{
    // Not const, because atomic_ref is made on a modifiable object. The two loads are separate, so
    // a link change may fall between them.
    switch_port_status_entry& entry = g_switch_port_status[port];
    return {.interface = entry.interface,
            .linkup_count = std::atomic_ref(entry.linkup_count).load(std::memory_order_relaxed),
            .linkdown_count = std::atomic_ref(entry.linkdown_count).load(std::memory_order_relaxed)};
}
