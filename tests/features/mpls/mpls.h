// Records of label-switched paths for the tests of MPLS, and where the card keeps their chip state.
#pragma once

#include "base/id_pools.h"
#include "chip/id_pool.h"
#include "chip/ipuc.h"
#include "chip/mpls.h"
#include "chip/nexthop.h"
#include "chip/opf.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/ilm_list.h"
#include "support/card.h"

#include <oltswitch/mpls.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

constexpr uint32_t kNoLabel = SWITCH_MPLS_NO_LABEL;
constexpr uint32_t kOutGport = 0x0010;
constexpr std::array<uint8_t, 6> kNextHopMac = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

inline switch_mpls_label label_of(uint32_t value, uint8_t exp = 0)
{
    return {.label = value, .ttl_mode = 0, .ttl = 64, .exp_type = 0, .exp = exp, .reserved = {}};
}

inline switch_mpls_intf interface_to(uint32_t port_type, uint32_t out_port)
{
    switch_mpls_intf intf{};
    intf.port_type = port_type;
    intf.out_port = out_port;
    std::memcpy(intf.out_dmac, kNextHopMac.data(), kNextHopMac.size());
    intf.out_vid = 100;
    intf.tunnel_ip_type = 1;
    intf.vpn_ip_type = 1;
    return intf;
}

/// A tunnel FTN toward 10.0.0.<host>/32 pushing `tunnel_label`.
inline switch_mpls_ftn_info tunnel_ftn(uint8_t host, uint32_t tunnel_label = 1000)
{
    switch_mpls_ftn_info info{};
    info.op_type = SWITCH_MPLS_OP_ROUTE;
    info.intf = interface_to(2, kOutGport);
    const std::array<uint8_t, 4> far_end = {10, 0, 0, host};
    std::memcpy(info.intf.tunnel_ip, far_end.data(), far_end.size());
    info.intf.tunnel_mask_len = 32;
    info.tunnel_label = label_of(tunnel_label);
    info.vpn_label = label_of(kNoLabel);
    return info;
}

/// A VPN FTN of 192.168.<net>.0/24 in `vrf` over the tunnel FTN of `host`.
inline switch_mpls_ftn_info vpn_ftn(uint8_t host, uint16_t vrf, uint8_t net, uint32_t vpn_label = 2000)
{
    switch_mpls_ftn_info info = tunnel_ftn(host);
    info.intf.vrf_id = vrf;
    const std::array<uint8_t, 4> prefix = {192, 168, net, 0};
    std::memcpy(info.intf.vpn_ip, prefix.data(), prefix.size());
    info.intf.vpn_mask_len = 24;
    info.vpn_label = label_of(vpn_label);
    return info;
}

inline switch_mpls_ilm_info ilm_of(uint32_t action, uint32_t tunnel_label, uint32_t vpn_label)
{
    switch_mpls_ilm_info info{};
    info.action = action;
    info.intf = interface_to(2, kOutGport);
    info.tunnel_label = label_of(tunnel_label);
    info.vpn_label = label_of(vpn_label);
    info.out_tunnel_label = label_of(kNoLabel);
    info.out_vpn_label = label_of(kNoLabel);
    return info;
}

inline ctc_mpls_nexthop_t mpls_nexthop(uint32_t nhid)
{
    const chip::Nexthop& nexthop = chip::nexthops.at(nhid);
    EXPECT_EQ(nexthop.kind, chip::NexthopKind::mpls);
    return nexthop.as<ctc_mpls_nexthop_t>();
}

inline bool is_taken(switch_ctc_db_idx pool, uint32_t id)
{
    return chip::id_pools.at(pool).is_taken(id);
}

/// A record's address as the parameter traces print it.
/// The console holds `report` whole: a text that ends in a carriage return alone is not followed by a line feed.
MATCHER_P(HasWholeReport, report, "has the report " + testing::PrintToString(report) + " ending where it ends")
{
    const std::string shown = arg;
    const size_t at = shown.find(report);
    return at != std::string::npos && shown.compare(at + report.size(), 1, "\n") != 0;
}

inline std::string pointer_text(const void* record)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%p", record);
    return text.data();
}
