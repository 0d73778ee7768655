#include "features/packet/cpu_path.h"

#include "base/check.h"
#include "base/lock.h"
#include "core/model/inject_ports.h"
#include "features/packet/cpu_counters.h"
#include "features/packet/debug_filter.h"
#include "features/packet/receive.h"

#include <oltswitch/packet.h>
#include <oltswitch/status.h>

constinit HandlerList<switch_tx_handler_fn> g_tx_handler_list;

namespace {

constinit HostMutex s_tx_mutex;

} // namespace

int switch_ctc_cpu_init(uint32_t unit)
{
    if (switch_ctc_rx_init() != SWITCH_E_NONE) {
        return SWITCH_E_NONE;
    }
    if (!s_tx_mutex.create()) {
        REPORT(error, "Error: s_tx_mutex=osal_semMCreate() failed!\r");
        return SWITCH_E_NONE;
    }
    switch_rx_debug_struct_init(&switch_rx_stat_debug);
    switch_rx_debug_struct_init(&switch_rx_print_debug);
    switch_tx_debug_struct_init(&switch_tx_stat_debug);
    switch_tx_debug_struct_init(&switch_tx_print_debug);
    switch_cpu_counter_struct_init(&switch_cpu_counter);
    switch_cpu_counter_struct_init(&switch_cpu_counter_old);
    switch_cpu_send_packet_inter_port_alloc(unit);
    return SWITCH_E_NONE;
}

int switch_ctc_register_tx_handler(int unit, switch_tx_handler_fn func, uint8_t priority)
{
    REPORT(param, "unit=%d, func=%p, priority=%d\r\n", unit, reinterpret_cast<void*>(func), priority);
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(func);

    const Guard lock(s_tx_mutex);
    return g_tx_handler_list.add(func, priority, SWITCH_E_NONE);
}
