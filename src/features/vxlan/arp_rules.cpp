#include "features/vxlan/arp_rules.h"

#include "base/check.h"
#include "base/ethertype.h"
#include "base/report.h"
#include "core/classify/rule.h"
#include "core/classify/rule_install.h"
#include "core/model/port_class.h"
#include "features/vxlan/addresses.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/interfaces.h"

#include <oltswitch/status.h>

#include <arpa/inet.h>

namespace {

constexpr int32_t kFirst = 1;

fp_rule arp_copy_rule(uint32_t binding)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = binding;
    rule.qulify.bitmap = FP_QUALIFY_ETHERTYPE;
    rule.qulify.ethertype = kEthertypeArp;
    rule.action.flags = FP_ACTION_COPYTOCPU;
    return rule;
}

/// The add and the removal build the same rule, in-port included, since the engine finds a rule by its identity.
fp_rule port_arp_rule(int32_t port)
{
    fp_rule rule = arp_copy_rule(PORT_ONE);
    rule.qulify.bitmap |= FP_QUALIFY_INPORT;
    rule.qulify.in_port = static_cast<uint32_t>(port);
    return rule;
}

/// The checks and traces that the add and the removal of an ARP rule share.
int check_arp_rule(int32_t unit, int32_t port, uint32_t vni, int32_t outer_vlan, const uint32_t* outer_dip, Site site)
{
    if (switch_log_port_is_uplink(port) != 1) {
        return SWITCH_E_PARAM;
    }
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_outer_vlan(outer_vlan, site));
    TRY(check_not_null("outer_dip", outer_dip, site));
    TRACE(param, "unit %d, port %d, vni %d, outer_vlan %d\n\r", unit, port, vni, outer_vlan);
    trace_network_address("outer_dip=", outer_dip);
    return SWITCH_E_NONE;
}

vxlan_nni_interface arp_interface(int32_t port, uint32_t vni, int32_t outer_vlan, const uint32_t* outer_dip)
{
    vxlan_nni_interface nni{};
    nni.type = VXLAN_NNI_TYPE_DECAP;
    nni.port = static_cast<uint32_t>(port);
    nni.port_type = kVxlanPortTypeLogical;
    nni.outer_vlan = static_cast<uint32_t>(outer_vlan);
    nni.outer_local_ip = ntohl(*outer_dip);
    nni.pkt_vni = vni;
    return nni;
}

bool port_has_arp_interface(int32_t unit, int32_t port)
{
    switch_vxlan_interface* found = nullptr;
    return switch_vxlan_find_nni_by_port(static_cast<uint32_t>(unit), static_cast<uint32_t>(port), kFirst,
                                         VXLAN_NNI_INTF_FLAG_ARP, &found) == SWITCH_E_NONE;
}

} // namespace

int switch_add_vxlan_arp_acl(uint32_t unit, int32_t port)
{
    TRACE(param, "port=%d\r\n", port);
    if (switch_log_port_is_uplink(port) != 1) {
        return SWITCH_E_PARAM;
    }
    fp_rule rule = port_arp_rule(port);
    SDK_TRY_AS("switch_ctc_create_fp_rule(unit, &fp_rule)", switch_ctc_create_fp_rule(unit, &rule));
    return SWITCH_E_NONE;
}

int switch_delete_vxlan_arp_acl(uint32_t unit, int32_t port)
{
    TRACE(param, "port=%d\r\n", port);
    const fp_rule rule = port_arp_rule(port);
    SDK_TRY_AS("switch_ctc_delete_fp_rule(unit, &fp_rule)", switch_ctc_delete_fp_rule(unit, &rule));
    return SWITCH_E_NONE;
}

int switch_add_vxlan_global_arp_acl(uint32_t unit)
{
    fp_rule rule = arp_copy_rule(PORT_GLOBAL);
    return SDK_NOTE_AS(warning, "switch_ctc_create_fp_rule(unit, &fp_rule)", switch_ctc_create_fp_rule(unit, &rule));
}

int switch_delete_vxlan_global_arp_acl(uint32_t unit)
{
    const fp_rule rule = arp_copy_rule(PORT_GLOBAL);
    return SDK_NOTE_AS(warning, "switch_ctc_delete_fp_rule(unit, &fp_rule)", switch_ctc_delete_fp_rule(unit, &rule));
}

int switch_add_vxlan_arp_rule(int32_t unit, int32_t port, uint32_t vni, int32_t outer_vlan, const uint32_t* outer_dip)
{
    TRY(check_arp_rule(unit, port, vni, outer_vlan, outer_dip, HERE));
    const vxlan_nni_interface nni = arp_interface(port, vni, outer_vlan, outer_dip);
    // A refused rule fails the add: going on would answer 0 for a port whose ARP frames never reach the CPU.
    if (!port_has_arp_interface(unit, port)) {
        TRY(switch_add_vxlan_arp_acl(static_cast<uint32_t>(unit), port));
    }
    // The rule stays when the interface cannot be made; the port's last ARP interface takes it away.
    TRY(fatal_if_failed(switch_add_vxlan_nni_interface(unit, vni, &nni, VXLAN_NNI_INTF_FLAG_ARP),
                        "switch_add_vxlan_nni_interface(unit, vni, &temp_vxlan_nni_intf, VXLAN_NNI_INTF_FLAG_ARP)",
                        HERE));
    return SWITCH_E_NONE;
}

int switch_delete_vxlan_arp_rule(int32_t unit, int32_t port, uint32_t vni, int32_t outer_vlan,
                                 const uint32_t* outer_dip)
{
    TRY(check_arp_rule(unit, port, vni, outer_vlan, outer_dip, HERE));
    switch_vxlan_interface vxlan_intf{};
    vxlan_intf.intf_type = VXLAN_INTF_TYPE_NNI;
    vxlan_intf.intf.nni_intf = arp_interface(port, vni, outer_vlan, outer_dip);
    vxlan_intf.vni = vni;
    const auto u = static_cast<uint32_t>(unit);
    uint32_t vxlan_intf_id = 0;
    SDK_TRY_AS("switch_vxlan_find_interface_by_detail( unit, &vxlan_intf, &vxlan_intf_id, VXLAN_FIND_INTF_FLAG_DETAIL)",
               switch_vxlan_find_interface_by_detail(u, &vxlan_intf, &vxlan_intf_id, VXLAN_FIND_INTF_FLAG_DETAIL));
    switch_delete_vxlan_interface(u, vxlan_intf_id);
    if (!port_has_arp_interface(unit, port)) {
        switch_delete_vxlan_arp_acl(u, port);
    }
    return SWITCH_E_NONE;
}
