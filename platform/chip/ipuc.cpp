#include "chip/ipuc.h"

#include "chip/gate.h"

#include <algorithm>

namespace chip {

RouteKey route_key(const ctc_ipuc_param_t& param)
{
    RouteKey key{.vrf_id = param.vrf_id, .ip_ver = param.ip_ver, .ip = {}, .masklen = param.masklen};
    std::ranges::copy(param.ip, key.ip.begin());
    return key;
}

TunnelKey tunnel_key(const ctc_ipuc_tunnel_param_t& param)
{
    const bool with_key = (param.flag & CTC_IPUC_TUNNEL_FLAG_GRE_WITH_KEY) != 0;
    TunnelKey key{.ip_ver = param.ip_ver,
                  .ip_sa = {},
                  .ip_da = {},
                  .with_key = with_key,
                  .gre_key = with_key ? param.gre_key : 0};
    std::ranges::copy(param.ip_sa, key.ip_sa.begin());
    std::ranges::copy(param.ip_da, key.ip_da.begin());
    return key;
}

} // namespace chip

namespace {

constexpr uint8_t kIpv4Length = 32;
constexpr uint8_t kIpv6Length = 128;

bool is_valid_route(const ctc_ipuc_param_t& param)
{
    if (param.ip_ver > CTC_IP_VER_6) {
        return false;
    }
    return param.masklen <= (param.ip_ver == CTC_IP_VER_4 ? kIpv4Length : kIpv6Length);
}

} // namespace

int ctc_ipuc_add(const ctc_ipuc_param_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return is_valid_route(*param) ? chip::routes.add(chip::route_key(*param), *param) : CTC_E_INVALID_PARAM;
    });
}

int ctc_ipuc_remove(const ctc_ipuc_param_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return is_valid_route(*param) ? chip::routes.remove(chip::route_key(*param)) : CTC_E_INVALID_PARAM;
    });
}

int ctc_ipuc_add_tunnel(const ctc_ipuc_tunnel_param_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::tunnel_terminations.add(chip::tunnel_key(*param), *param);
    });
}

int ctc_ipuc_remove_tunnel(const ctc_ipuc_tunnel_param_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::tunnel_terminations.remove(chip::tunnel_key(*param));
    });
}
