/*
 * Sets storm limits for a VNI by walking its interfaces and writing to the chip for those that
 * match the direction: UNIs upstream, NNIs downstream. A UNI is limited by its S-VLAN or by its
 * whole port, depending on its mapping type, and an NNI by its outer VLAN. Nothing is stored here,
 * so an interface added later is not covered by an earlier call.
 */
#include "features/vxlan/vni_storm.h"

#include "base/report.h"
#include "features/security/storm_control.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/records.h"

#include <oltswitch/status.h>

namespace {

constexpr uint32_t kStormTypes[] = {SWITCH_STORM_UNKNOWN_UCAST, SWITCH_STORM_BCAST, SWITCH_STORM_ALL_MCAST};

void limit_vlan(uint32_t unit, uint32_t vlan, int32_t enable, int32_t pps)
{
    switch_vxlan_set_vlan_storm(unit, vlan, static_cast<uint32_t>(enable), static_cast<uint32_t>(pps));
}

void limit_port(uint32_t unit, int32_t port, int32_t enable, int32_t pps)
{
    // The port calls take no enable flag, so disabling is written as rate 0 whatever `pps` says:
    // enable 0 with pps 500 writes 0 three times.
    const uint32_t rate = enable != 0 ? static_cast<uint32_t>(pps) : 0;
    switch_ctc_set_port_dlf_limit_by_num(unit, port, rate);
    switch_ctc_set_port_bcast_limit_by_num(unit, port, rate);
    switch_ctc_set_port_mcast_limit_by_num(unit, port, rate);
}

void limit_uni(uint32_t unit, const switch_vxlan_interface& intf, int32_t enable, int32_t pps)
{
    const vxlan_uni_interface& uni = intf.intf.uni_intf;
    TRACE(param, "find vxlan uni interface id %d\n\r", intf.intf_id);
    // Both VLAN mappings are limited by S-VLAN alone; the C-VLAN of a pair and the port play no
    // part. A UNI of another type is left as it is.
    if (uni.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING || uni.type == VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING) {
        limit_vlan(unit, uni.svlan, enable, pps);
    } else if (uni.type == VXLAN_UNI_TYPE_PORT_MAPPING) {
        limit_port(unit, static_cast<int32_t>(uni.port), enable, pps);
    }
}

} // namespace

void switch_vxlan_set_vlan_storm(uint32_t unit, uint32_t vlan, uint32_t enable, uint32_t pps)
{
    for (const uint32_t type : kStormTypes) {
        switch_ctc_set_vlan_storm_control_by_num(unit, type, vlan, enable, pps);
    }
}

int switch_set_vxlan_vni_storm_ctrl(uint32_t unit, uint32_t vni, int32_t direction, int32_t enable, int32_t pps)
{
    TRACE(param, "unit=%d, vni=%d, direction=%d enable=%d, pps=%d\r\n", unit, vni, direction, enable, pps);
    switch_vxlan_interface* intf = nullptr;
    // Sequence numbers count the VNI's matches from 1, and the first number without a match ends
    // the walk. A direction that is neither upstream nor downstream walks the list and writes
    // nothing.
    for (int32_t sequence = 1; switch_vxlan_find_interface_by_vni(unit, vni, sequence, 0, &intf) == 0; ++sequence) {
        if (direction == kVxlanUpstream && intf->intf_type == VXLAN_INTF_TYPE_UNI) {
            limit_uni(unit, *intf, enable, pps);
        } else if (direction == kVxlanDownstream && intf->intf_type == VXLAN_INTF_TYPE_NNI) {
            limit_vlan(unit, intf->intf.nni_intf.outer_vlan, enable, pps);
        }
    }
    return SWITCH_E_NONE;
}
