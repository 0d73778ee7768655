#include "features/mirror/internal_loops.h"

#include "base/check.h"
#include "core/model/loop_ports.h"

#include <ctc/internal_port.h>
#include <oltswitch/status.h>

namespace {

ctc_internal_port_assign_para_t eloop_request(uint8_t gchip, uint32_t nexthop = 0, uint32_t lport = 0)
{
    return internal_port_request(CTC_INTERNAL_PORT_TYPE_ELOOP, gchip, lport, nexthop);
}

} // namespace

int switch_ctc_alloc_int_iloop_lport(uint8_t gchip, uint32_t* lport, uint32_t* nexthop)
{
    return switch_ctc_alloc_int_loopback_lport(gchip, lport, nexthop);
}

int switch_ctc_free_int_iloop_lport(uint8_t gchip, uint32_t lport, uint32_t nexthop)
{
    return switch_ctc_free_int_loopback_lport(gchip, lport, nexthop);
}

int switch_ctc_alloc_int_eloop_lport(uint8_t gchip, uint32_t nexthop, uint32_t* lport)
{
    CHECK_NOT_NULL(lport);
    ctc_internal_port_assign_para_t port_assign = eloop_request(gchip, nexthop);
    SDK_TRY(ctc_alloc_internal_port(&port_assign));
    REPORT(param, "alloc eloop internal port %d\n\r", port_assign.inter_port);
    *lport = port_assign.inter_port;
    return SWITCH_E_NONE;
}

int switch_ctc_free_int_eloop_lport(uint8_t gchip, uint32_t lport)
{
    REPORT(param, "gchip_id %d, lport %d", gchip, lport);
    const ctc_internal_port_assign_para_t port_assign = eloop_request(gchip, 0, lport);
    SDK_NOTE(error, ctc_free_internal_port(&port_assign));
    return SWITCH_E_NONE;
}
