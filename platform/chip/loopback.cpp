/*
 * Keeps the local port of each internal-loopback nexthop and the nexthop that a port
 * cross-connects to.
 */
#include "chip/loopback.h"

#include "chip/gate.h"

#include <ctc/nexthop.h>
#include <ctc/port.h>

int ctc_nh_add_iloop(uint32_t nhid, ctc_loopback_nexthop_param_t* iloop)
{
    return chip::call([&] { return chip::iloop_nexthops.add(nhid, iloop->lpbk_lport); });
}

int ctc_nh_remove_iloop(uint32_t nhid)
{
    return chip::call([&] { return chip::iloop_nexthops.remove(nhid); });
}

int ctc_port_set_cross_connect(uint32_t gport, uint32_t nhid)
{
    return chip::call([&]() -> int {
        // This id means no nexthop and is never stored. The result of remove is dropped, so
        // clearing a port that has no cross-connect succeeds.
        if (nhid == chip::kNoCrossConnect) {
            chip::cross_connects.remove(gport);
            return CTC_E_NONE;
        }
        return chip::cross_connects.set(gport, nhid);
    });
}
