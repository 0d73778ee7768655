// The chip SDK's IP unicast routes and IP tunnel terminations.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_ip_ver_t : uint8_t {
    CTC_IP_VER_4 = 0,
    CTC_IP_VER_6 = 1,
};

enum ctc_ipuc_flag_t : uint32_t {
    CTC_IPUC_FLAG_HOST = 0x80, ///< the route is a host entry: its mask covers the whole address
};

/// A route: (VRF, version, address, mask length) is its key. An IPv4 address is the first word.
struct ctc_ipuc_param_t {
    uint32_t nh_id;
    uint16_t vrf_id;
    uint8_t reserved0[2];
    uint32_t route_flag;
    uint8_t masklen;
    uint8_t ip_ver;
    uint8_t reserved1[6];
    uint32_t ip[4];
    uint8_t reserved2[80];
};
ASSERT_SIZE(ctc_ipuc_param_t, 116);
ASSERT_OFFSET(ctc_ipuc_param_t, vrf_id, 4);
ASSERT_OFFSET(ctc_ipuc_param_t, route_flag, 8);
ASSERT_OFFSET(ctc_ipuc_param_t, masklen, 12);
ASSERT_OFFSET(ctc_ipuc_param_t, ip_ver, 13);
ASSERT_OFFSET(ctc_ipuc_param_t, ip, 20);

enum ctc_ipuc_tunnel_flag_t : uint32_t {
    CTC_IPUC_TUNNEL_FLAG_GRE = 0x1,
    CTC_IPUC_TUNNEL_FLAG_GRE_WITH_KEY = 0x4,
    CTC_IPUC_TUNNEL_FLAG_INNER_ROUTE = 0x200,
};

/// A tunnel termination: packets from `ip_sa` to `ip_da` (with the key, when flagged) are decapsulated.
struct ctc_ipuc_tunnel_param_t {
    uint8_t reserved0[4];
    uint16_t vrf_id;
    uint8_t reserved1[2];
    uint32_t flag;
    uint8_t reserved2;
    uint8_t ip_ver;
    uint8_t reserved3[126];
    uint32_t gre_key;
    uint8_t reserved4[16];
    uint32_t ip_sa[4];
    uint32_t ip_da[4];
};
ASSERT_SIZE(ctc_ipuc_tunnel_param_t, 192);
ASSERT_OFFSET(ctc_ipuc_tunnel_param_t, vrf_id, 4);
ASSERT_OFFSET(ctc_ipuc_tunnel_param_t, flag, 8);
ASSERT_OFFSET(ctc_ipuc_tunnel_param_t, ip_ver, 13);
ASSERT_OFFSET(ctc_ipuc_tunnel_param_t, gre_key, 140);
ASSERT_OFFSET(ctc_ipuc_tunnel_param_t, ip_sa, 160);
ASSERT_OFFSET(ctc_ipuc_tunnel_param_t, ip_da, 176);

extern "C" {
int ctc_ipuc_add(const ctc_ipuc_param_t* param);
int ctc_ipuc_remove(const ctc_ipuc_param_t* param);
int ctc_ipuc_add_tunnel(const ctc_ipuc_tunnel_param_t* param);
int ctc_ipuc_remove_tunnel(const ctc_ipuc_tunnel_param_t* param);
}
