// The routing entries.
#include "entry/api/frame.h"
#include "features/l3/default_route.h"
#include "features/l3/ecmp.h"
#include "features/l3/gre_nexthop.h"
#include "features/l3/gre_tunnel.h"
#include "features/l3/interface.h"
#include "features/l3/ip_nexthop.h"
#include "features/l3/route.h"

#include <oltswitch/l3.h>
#include <oltswitch/status.h>

int hw_driver_add_l3_intf(uint32_t unit, const uint8_t* mac, uint32_t vid, uint32_t* l3if_id)
{
    return api::locked(Report::warning, [&] { return switch_ctc_add_l3_intf(unit, mac, low16(vid), l3if_id); });
}

int hw_driver_delete_l3_intf(uint32_t unit, const uint8_t* mac, uint32_t vid)
{
    return api::locked(Report::warning, [&] { return switch_ctc_delete_l3_intf(unit, mac, low16(vid)); });
}

int hw_driver_interface_vrf_set(uint32_t unit, uint32_t vid, uint32_t vrf_id)
{
    return api::locked(Report::error, [&] { return switch_ctc_interface_vrf_set(unit, low16(vid), low16(vrf_id)); });
}

int hw_driver_interface_mtu_set(uint32_t unit, uint32_t vid, uint32_t mtu_en, uint32_t mtu_size, uint32_t mtu_excep_en)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_interface_mtu_set(unit, low16(vid), mtu_en, mtu_size, mtu_excep_en); });
}

int hw_driver_interface_ipmc_enable(uint32_t unit, uint32_t vid, uint32_t type, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_interface_ipmc_enable(unit, low16(vid), type, enable); });
}

int hw_driver_interface_mpls_enable(uint32_t unit, uint32_t vid, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_interface_mpls_enable(unit, low16(vid), low8(enable)); });
}

int hw_driver_add_ip_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                             uint32_t ivid, uint32_t* nhid)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_add_ip_nexthop(unit, port_type, port_tgid, mac, low16(vid), low16(ivid), nhid);
    });
}

int hw_driver_del_ip_nexthop(uint32_t unit, uint32_t nhid)
{
    return api::locked(Report::error, [&] { return switch_ctc_del_ip_nexthop(unit, nhid); });
}

int hw_driver_update_ip_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                                uint32_t ivid, uint32_t nhid)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_update_ip_nexthop(unit, port_type, port_tgid, mac, low16(vid), low16(ivid), nhid);
    });
}

int hw_driver_add_ip_entry(uint32_t unit, uint32_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint32_t mask_len,
                           uint32_t nhid)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_add_ip_entry(unit, low16(vrf_id), ip_type, ip, low8(mask_len), nhid); });
}

int hw_driver_del_ip_entry(uint32_t unit, uint32_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint32_t mask_len,
                           uint32_t nhid)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_del_ip_entry(unit, low16(vrf_id), ip_type, ip, low8(mask_len), nhid); });
}

int hw_driver_default_route_set(uint32_t unit, uint32_t ip_type, uint32_t vrf_id, uint32_t enable, uint32_t pir,
                                uint32_t pbs)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_default_route_set(unit, low8(ip_type), low16(vrf_id), enable, pir, pbs);
    });
}

int hw_driver_add_ecmp_nexthop(uint32_t unit, uint32_t* ecmp_nhid, uint32_t type, uint32_t member_cnt,
                               const uint32_t* members)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_add_ecmp_nexthop(unit, ecmp_nhid, type, low8(member_cnt), members); });
}

int hw_driver_del_ecmp_nexthop(uint32_t unit, uint32_t ecmp_nhid)
{
    return api::locked(Report::error, [&] { return switch_ctc_del_ecmp_nexthop(unit, ecmp_nhid); });
}

int hw_driver_update_ecmp_nexthop(uint32_t unit, uint32_t ecmp_nhid, uint32_t op_type, uint32_t member_cnt,
                                  const uint32_t* members)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_update_ecmp_nexthop(unit, ecmp_nhid, op_type, low8(member_cnt), members);
    });
}

int hw_driver_set_ecmp_hash_ctl(uint32_t unit, uint32_t hash_ctl)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_ecmp_hash_ctl(unit, hash_ctl); });
}

int hw_driver_add_gre_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                              uint32_t ivid, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                              uint32_t gre_checksum_en, uint32_t* nhid)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_add_gre_nexthop(unit, port_type, port_tgid, mac, low16(vid), low16(ivid), sip, dip, gre_key,
                                          gre_checksum_en, nhid);
    });
}

int hw_driver_del_gre_nexthop(uint32_t unit, uint32_t nhid)
{
    return api::locked(Report::error, [&] { return switch_ctc_del_gre_nexthop(unit, nhid); });
}

int hw_driver_update_gre_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                                 uint32_t ivid, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                                 uint32_t gre_checksum_en, uint32_t nhid)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_update_gre_nexthop(unit, port_type, port_tgid, mac, low16(vid), low16(ivid), sip, dip,
                                             gre_key, gre_checksum_en, nhid);
    });
}

int hw_driver_add_gre_tunnel(uint32_t unit, uint32_t vrf, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                             uint32_t gre_checksum_en)
{
    return api::locked(Report::error,
                       [&] { return switch_add_gre_tunnel(unit, low16(vrf), sip, dip, gre_key, gre_checksum_en); });
}

int hw_driver_del_gre_tunnel(uint32_t unit, const uint8_t* sip, const uint8_t* dip, int32_t gre_key)
{
    return api::locked(Report::error, [&] { return switch_del_gre_tunnel(unit, sip, dip, gre_key); });
}

int hw_driver_add_l3_static_mac(uint32_t unit, uint32_t word, uint32_t vid, uint32_t other_word)
{
    return api::locked(Report::warning,
                       [&] { return switch_ctc_add_l3_static_mac(unit, word, low16(vid), other_word); });
}

int switch_route_interconnect_del(uint32_t /*vid*/)
{
    return SWITCH_E_NONE;
}

int switch_route_interconnect_set_linecards_bridge(uint32_t /*vid*/, uint32_t /*word1*/, uint32_t /*word2*/)
{
    return SWITCH_E_NONE;
}
