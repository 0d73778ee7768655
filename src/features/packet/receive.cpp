#include "features/packet/receive.h"

#include "base/check.h"
#include "base/lock.h"

#include <layout.h>
#include <oltswitch/packet.h>
#include <oltswitch/status.h>

ASSERT_SIZE_32(switch_rx_port_info_t, 16);
ASSERT_OFFSET_32(switch_rx_port_info_t, phy_gport, 4);
ASSERT_OFFSET_32(switch_rx_port_info_t, oam_info, 8);
ASSERT_OFFSET_32(switch_rx_port_info_t, oam_info_len, 12);

constinit HandlerList<switch_rx_handler_fn> g_rx_handler_list;
uint32_t g_rx_pack_print_flags = 0;

namespace {

/// Guards the receive buffer and g_rx_handler_list; the host's handlers run under it.
constinit HostMutex s_rx_mutex;

} // namespace

int switch_ctc_rx_init()
{
    if (s_rx_mutex.exists()) {
        return SWITCH_E_NONE;
    }
    if (!s_rx_mutex.create()) {
        REPORT(error, "Error: s_rx_mutex=osal_semMCreate() failed!\r");
        return SWITCH_E_INTERNAL;
    }
    g_rx_handler_list.init();
    return SWITCH_E_NONE;
}

int switch_ctc_register_rx_handler(int unit, switch_rx_handler_fn func, uint8_t priority)
{
    REPORT(param, "unit=%d, func=%p, priority=%d\r\n", unit, reinterpret_cast<void*>(func), priority);
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(func);

    const Guard lock(s_rx_mutex);
    // A second registration is no failure: the handler keeps its first place.
    return g_rx_handler_list.add(func, priority, SWITCH_E_NONE);
}

const HostMutex& switch_rx_mutex()
{
    return s_rx_mutex;
}
