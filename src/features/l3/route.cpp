#include "features/l3/route.h"

#include "base/check.h"
#include "features/l3/interface.h"

#include <ctc/ipuc.h>
#include <oltswitch/status.h>

namespace {

constexpr uint8_t kIpv4Length = 32;
constexpr uint8_t kIpv6Length = 128;

/// The route record of a prefix; `ip` is in network order, and each of its words goes in in host order.
ctc_ipuc_param_t route_of(uint16_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint8_t mask_len, uint32_t nhid)
{
    ctc_ipuc_param_t param{};
    param.nh_id = nhid;
    param.vrf_id = vrf_id;
    param.masklen = mask_len;
    param.ip_ver = ip_type == SWITCH_IP_TYPE_V6 ? CTC_IP_VER_6 : CTC_IP_VER_4;
    address_words(ip_type, ip, param.ip);
    return param;
}

bool is_host_entry(uint32_t ip_type, uint8_t mask_len)
{
    return mask_len == (ip_type == SWITCH_IP_TYPE_V6 ? kIpv6Length : kIpv4Length);
}

void trace_ip(uint32_t ip_type, const uint8_t* ip)
{
    if (ip != nullptr && reporting(Report::param)) {
        TRACE(param, "ip=%s\r\n", address_text(ip_type, ip).data());
    }
}

int check_route(int unit, uint16_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint8_t mask_len, uint32_t nhid,
                Site site)
{
    REPORT_AT(site, Report::param, "unit=%d, vrf_id=%d, ip_type=%d, mask_len=%d, nhid=%d\r\n", unit, vrf_id,
              static_cast<int32_t>(ip_type), mask_len, static_cast<int32_t>(nhid));
    trace_ip(ip_type, ip);
    TRY(check_not_null("ip", ip, site));
    TRY(check_range("ip_type", ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6, site));
    return check_max("vrf_id", vrf_id, SWITCH_LAST_VRF, site);
}

} // namespace

int switch_ctc_add_ip_entry(int unit, uint16_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint8_t mask_len,
                            uint32_t nhid)
{
    TRY(check_route(unit, vrf_id, ip_type, ip, mask_len, nhid, Site::here()));
    ctc_ipuc_param_t ipuc_param = route_of(vrf_id, ip_type, ip, mask_len, nhid);
    if (is_host_entry(ip_type, mask_len)) {
        ipuc_param.route_flag |= CTC_IPUC_FLAG_HOST;
    }
    SDK_TRY(ctc_ipuc_add(&ipuc_param));
    return SWITCH_E_NONE;
}

int switch_ctc_del_ip_entry(int unit, uint16_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint8_t mask_len,
                            uint32_t nhid)
{
    TRY(check_route(unit, vrf_id, ip_type, ip, mask_len, nhid, Site::here()));
    const ctc_ipuc_param_t ipuc_info = route_of(vrf_id, ip_type, ip, mask_len, nhid);
    SDK_TRY(ctc_ipuc_remove(&ipuc_info));
    return SWITCH_E_NONE;
}

int switch_ctc_add_l3_static_mac(int /*unit*/, uint32_t /*word*/, VlanId /*vid*/, uint32_t /*other_word*/)
{
    return SWITCH_E_NONE;
}
