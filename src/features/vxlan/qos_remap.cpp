#include "features/vxlan/qos_remap.h"

#include "base/bytes.h"
#include "base/report.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/vxlan/records.h"

#include <ctc/port.h>
#include <ctc/qos.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <iterator>

namespace {

/// The port property that carries a port's QoS domain, ingress.
constexpr ctc_port_property_t kQosDomainProperty = 2105;
constexpr uint8_t kUpstreamDomain = 3;
constexpr uint8_t kDownstreamDomain = 4;
constexpr uint32_t kRemapCosToCos = 0;
/// A CoS-to-CoS remap takes the inner priority as the CoS scaled to the priority range.
constexpr uint32_t kCosPriorityScale = 8;

/// Per remap type: the map that reads the header into a priority, and the one that writes it out again.
struct RemapMaps {
    uint8_t inward;
    uint8_t outward;
};

constexpr RemapMaps kRemapMaps[] = {
    {CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR, CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_COS},
    {CTC_QOS_DOMAIN_MAP_IGS_COS_TO_PRI_COLOR, CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_DSCP},
    {CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR, CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_COS},
    {CTC_QOS_DOMAIN_MAP_IGS_DSCP_TO_PRI_COLOR, CTC_QOS_DOMAIN_MAP_EGS_PRI_COLOR_TO_DSCP},
};
constexpr uint32_t kLastRemapType = std::size(kRemapMaps) - 1;

ctc_qos_domain_map_t domain_map(uint8_t domain, uint8_t type, uint32_t priority, uint32_t header)
{
    ctc_qos_domain_map_t map{};
    map.domain_id = domain;
    map.type = type;
    map.priority = low8(priority);
    map.color = CTC_QOS_COLOR_GREEN;
    map.hdr_pri.tos.dscp = low8(header); // the CoS shares the byte
    return map;
}

/// Writes both maps; the chip's answers are not used.
void write_maps(uint8_t domain, uint32_t remap_type, uint32_t value1, uint32_t value2)
{
    const RemapMaps& maps = kRemapMaps[remap_type];
    ctc_qos_domain_map_t inward{};
    ctc_qos_domain_map_t outward{};
    if (g_vxlan_qos_remap_inner_pri_type != 0) {
        // The inner priority is the new value; a CoS-to-CoS remap writes no outward map but its domain alone.
        const bool cos_to_cos = remap_type == kRemapCosToCos;
        inward = domain_map(domain, maps.inward, cos_to_cos ? value2 * kCosPriorityScale : value2, value1);
        outward =
            cos_to_cos ? ctc_qos_domain_map_t{.domain_id = domain} : domain_map(domain, maps.outward, value2, value2);
    } else {
        inward = domain_map(domain, maps.inward, value1, value1);
        outward = domain_map(domain, maps.outward, value1, value2);
    }
    ctc_qos_set_domain_map(&inward);
    ctc_qos_set_domain_map(&outward);
}

/// The gports whose traffic of this direction belongs to the interface; none for another kind or port class.
int gports_of(const switch_vxlan_interface& intf, uint32_t direction, uint32_t* gports, uint32_t* count, Site site)
{
    *count = 0;
    if (direction == kVxlanUpstream && intf.intf_type == VXLAN_INTF_TYPE_UNI) {
        const auto port = static_cast<LogPort>(intf.intf.uni_intf.port);
        if (switch_log_port_is_uplink(port) == 1) {
            return fatal_if_failed(
                switch_port_logical_to_physical(port, gports, count),
                "switch_port_logical_to_physical( pvxlan_intf_temp->intf.uni_intf.port, gport_lst, &gport_num)", site);
        }
        // A line-card mapping's traffic enters at the gports the interface recorded, those of its own vOLT (vOLT 8
        // for a double-VLAN mapping): vOLT 0's internal ports of the port would remap another vOLT's traffic.
        if (switch_log_port_is_slot(port) == 1) {
            std::copy_n(intf.gport, intf.gport_num, gports);
            *count = intf.gport_num;
        }
        return SWITCH_E_NONE;
    }
    if (direction == kVxlanDownstream && intf.intf_type == VXLAN_INTF_TYPE_NNI &&
        intf.intf.nni_intf.port_type == kVxlanPortTypeLogical) {
        const auto port = static_cast<LogPort>(intf.intf.nni_intf.port);
        if (switch_log_port_is_uplink(port) == 1) {
            return fatal_if_failed(switch_port_logical_to_physical(port, gports, count),
                                   "switch_port_logical_to_physical( pvxlan_intf_temp->intf.nni_intf.port, gport_lst, "
                                   "&gport_num)",
                                   site);
        }
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_add_vxlan_qos_remap(uint32_t /*unit*/, uint32_t vni, uint32_t direction, uint32_t remap_type,
                               uint32_t value1, uint32_t value2)
{
    if ((direction != kVxlanUpstream && direction != kVxlanDownstream) || remap_type > kLastRemapType) {
        return SWITCH_E_PARAM;
    }
    const uint8_t domain = direction == kVxlanUpstream ? kUpstreamDomain : kDownstreamDomain;
    write_maps(domain, remap_type, value1, value2);
    int status = SWITCH_E_NONE;
    switch_vxlan_for_each_interface_of_vni(vni, [&](const switch_vxlan_interface& intf) {
        uint32_t gports[VXLAN_INTF_MAX_GPORT] = {};
        uint32_t count = 0;
        if (status != SWITCH_E_NONE) {
            return;
        }
        status = gports_of(intf, direction, gports, &count, HERE);
        for (uint32_t i = 0; i < count && status == SWITCH_E_NONE; ++i) {
            ctc_port_set_direction_property(gports[i], kQosDomainProperty, CTC_INGRESS, domain);
        }
    });
    return status;
}

int switch_delete_vxlan_qos_remap(uint32_t /*unit*/, uint32_t /*vni*/, uint32_t /*direction*/, uint32_t /*remap_type*/,
                                  uint32_t /*value1*/, uint32_t /*value2*/)
{
    return SWITCH_E_NONE;
}
