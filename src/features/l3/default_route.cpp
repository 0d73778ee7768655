#include "features/l3/default_route.h"

#include "base/check.h"
#include "core/classify/cpu_reasons.h"
#include "features/l3/interface.h"
#include "features/l3/route.h"

#include <ctc/ipuc.h>
#include <oltswitch/status.h>

int switch_ctc_default_route_set(int unit, uint8_t ip_type, uint16_t vrf_id, uint32_t enable, uint32_t pir,
                                 uint32_t pbs)
{
    REPORT(param, "unit=%d, ip_type=%d, vrf_id=%d, enable=%d, pir=%d, pbs=%d\n", unit, ip_type, vrf_id,
           static_cast<int32_t>(enable), static_cast<int32_t>(pir), static_cast<int32_t>(pbs));
    CHECK_RANGE(ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6);
    CHECK_MAX(vrf_id, SWITCH_LAST_VRF);

    const switch_cpu_queue_reason_t& to_cpu = switch_cpu_queue_reason[CPU_REASON_ROW_DEFAULT_ROUTE];
    ctc_ipuc_param_t ipuc_param{};
    ipuc_param.nh_id = to_cpu.nexthop_id;
    ipuc_param.vrf_id = vrf_id;
    ipuc_param.ip_ver = ip_type == SWITCH_IP_TYPE_V6 ? CTC_IP_VER_6 : CTC_IP_VER_4;
    if (enable == 0) {
        SDK_TRY(ctc_ipuc_remove(&ipuc_param));
        return SWITCH_E_NONE;
    }
    SDK_TRY(ctc_ipuc_add(&ipuc_param));
    SDK_TRY_AS("switch_ctc_set_cpu_queue_ratelimite(CTC_PKT_CUSTOM_REASON_11_DEFAULT_ROUTE, pir, pbs)",
               switch_ctc_set_cpu_queue_ratelimite(to_cpu.reason, pir, pbs));
    return SWITCH_E_NONE;
}
