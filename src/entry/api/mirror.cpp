// Port, trunk, PON-tag and remote mirroring, for the host.
#include "entry/api/frame.h"
#include "features/mirror/port_mirror.h"
#include "features/mirror/ptag_mirror.h"
#include "features/mirror/remote_destination.h"

#include <oltswitch/mirror.h>

namespace {

/// The operation of each pair of port types: logical port 0, trunk 1.
using PortMirror = int (*)(uint32_t, int32_t, int32_t, uint32_t);
constexpr PortMirror kPortMirrors[2][2] = {
    {switch_ctc_set_p2p_mirror, switch_ctc_set_p2t_mirror},
    {switch_ctc_set_t2p_mirror, switch_ctc_set_t2t_mirror},
};

} // namespace

int hw_driver_set_port_mirror(uint32_t unit, int32_t src, uint32_t src_port_type, int32_t dst, uint32_t dst_port_type,
                              uint32_t flags)
{
    return api::dispatched(Report::error, api::are_ports_or_trunks(src_port_type, dst_port_type),
                           [&] { return kPortMirrors[src_port_type][dst_port_type](unit, src, dst, flags); });
}

int hw_driver_disable_mirror(uint32_t unit)
{
    return api::locked(Report::error, [&] { return switch_ctc_disable_mirror(unit); });
}

int hw_driver_set_pon_onu_mirror(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t pon, int32_t onu,
                                 int32_t vlan, const uint8_t* ingress_smac, int32_t dstport, uint32_t dir,
                                 uint32_t type, uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip,
                                 uint32_t outer_dip, uint32_t l4srcport, uint32_t l4dstport)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_pon_onu_mirror(unit, volt_id, srcport, pon, onu, vlan, ingress_smac, dstport, dir, type,
                                             outer_vlan, outer_dmac, outer_sip, outer_dip, l4srcport, l4dstport);
    });
}

int hw_driver_disable_pon_onu_mirror(uint32_t unit)
{
    return api::locked(Report::error, [&] { return switch_ctc_disable_ptag_mirror(unit); });
}

int hw_driver_set_remote_mirror_global_config(uint32_t unit, uint32_t mirror_dst_port, uint32_t port_type, uint32_t vid,
                                              uint32_t pri, uint32_t sip, uint32_t dip, uint32_t dscp,
                                              uint32_t l4_src_port, uint32_t l4_dst_port, const uint8_t* smac,
                                              const uint8_t* dmac)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_remote_mirror_global_config(unit, mirror_dst_port, port_type, low16(vid), pri, sip, dip,
                                                          dscp, l4_src_port, l4_dst_port, smac, dmac);
    });
}

int hw_driver_get_remote_mirror_global_config(uint32_t unit, uint32_t* mirror_dst_port, uint32_t* port_type,
                                              uint16_t* vid, uint32_t* pri, uint32_t* sip, uint32_t* dip,
                                              uint32_t* dscp, uint32_t* l4_src_port, uint32_t* l4_dst_port,
                                              uint8_t* smac, uint8_t* dmac)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_get_remote_mirror_global_config(unit, mirror_dst_port, port_type, vid, pri, sip, dip, dscp,
                                                          l4_src_port, l4_dst_port, smac, dmac);
    });
}
