#include "features/l3/gre_tunnel.h"

#include "base/bytes.h"
#include "base/check.h"
#include "features/l3/interface.h"
#include "features/l3/trace.h"

#include <ctc/ipuc.h>
#include <oltswitch/status.h>

namespace {

void trace_addresses(const uint8_t* sip, const uint8_t* dip)
{
    trace_ipv4("sip ", sip);
    trace_ipv4("dip ", dip);
}

/// The termination of (`sip`, `dip`, key); the removal names no VRF and no inner routing.
ctc_ipuc_tunnel_param_t termination(const uint8_t* sip, const uint8_t* dip, int32_t gre_key)
{
    ctc_ipuc_tunnel_param_t param{};
    param.flag = CTC_IPUC_TUNNEL_FLAG_GRE;
    param.ip_ver = CTC_IP_VER_4;
    if (gre_key >= 0) {
        param.flag |= CTC_IPUC_TUNNEL_FLAG_GRE_WITH_KEY;
        param.gre_key = static_cast<uint32_t>(gre_key);
    }
    param.ip_sa[0] = load_be32(sip);
    param.ip_da[0] = load_be32(dip);
    return param;
}

} // namespace

int switch_add_gre_tunnel(int unit, uint16_t vrf_id, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                          uint32_t gre_checksum_en)
{
    REPORT(param, "unit %d vrf %d gre_key %d gre_checksum_en %d\n\r", unit, vrf_id, gre_key,
           static_cast<int32_t>(gre_checksum_en));
    trace_addresses(sip, dip);
    CHECK_NOT_NULL(sip);
    CHECK_NOT_NULL(dip);
    CHECK_MAX(vrf_id, SWITCH_LAST_VRF);

    ctc_ipuc_tunnel_param_t tunnel_info = termination(sip, dip, gre_key);
    tunnel_info.vrf_id = vrf_id;
    tunnel_info.flag |= CTC_IPUC_TUNNEL_FLAG_INNER_ROUTE;
    SDK_TRY(ctc_ipuc_add_tunnel(&tunnel_info));
    return SWITCH_E_NONE;
}

int switch_del_gre_tunnel(int unit, const uint8_t* sip, const uint8_t* dip, int32_t gre_key)
{
    REPORT(param, "unit %d gre_key %d \n\r", unit, gre_key);
    trace_addresses(sip, dip);
    CHECK_NOT_NULL(sip);
    CHECK_NOT_NULL(dip);

    const ctc_ipuc_tunnel_param_t tunnel_info = termination(sip, dip, gre_key);
    SDK_TRY(ctc_ipuc_remove_tunnel(&tunnel_info));
    return SWITCH_E_NONE;
}
