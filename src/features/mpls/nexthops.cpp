#include "features/mpls/nexthops.h"

#include "features/mpls/l2vpn_records.h"

#include <oltswitch/mpls.h>

#include <cstring>

namespace {

constexpr uint32_t kImplicitNullLabel = 3;
constexpr uint32_t kIpv4ExplicitNullLabel = 0;
constexpr uint8_t kMapTtl = 1;

ctc_mpls_label_t label_entry(const switch_mpls_label& label)
{
    ctc_mpls_label_t entry{};
    entry.flags = CTC_MPLS_LABEL_VALID;
    if (label.ttl_mode == kMapTtl) {
        entry.flags |= CTC_MPLS_LABEL_MAP_TTL;
    }
    entry.ttl = label.ttl;
    entry.exp_type = label.exp_type;
    entry.exp = label.exp;
    entry.label = label.label;
    return entry;
}

ctc_mpls_push_t push_half(uint16_t tunnel_id, uint32_t op_type, const switch_mpls_label* label,
                          const switch_l2vpn_vlan_edit* vlan_edit, uint8_t cw)
{
    ctc_mpls_push_t push{};
    push.tunnel_id = tunnel_id;
    push.payload = op_type;
    if (op_type == SWITCH_MPLS_OP_L2VPN) {
        switch_l2vpn_egress_vlan_parse(0, &push.vlan_edit, vlan_edit);
    }
    if (has_label(*label)) {
        push.label = label_entry(*label);
        push.has_label = 1;
    }
    if (cw != 0) {
        push.control_word = 1;
    }
    return push;
}

} // namespace

void switch_l2vpn_egress_vlan_parse(uint32_t /*unit*/, ctc_egress_vlan_edit_t* part, const switch_l2vpn_vlan_edit* edit)
{
    if (edit == nullptr) {
        return;
    }
    part->cvlan_edit_type = edit->cvlan_edit_type;
    part->svlan_edit_type = edit->svlan_edit_type;
    part->out_cvid = edit->out_cvid;
    part->out_svid = edit->out_svid;
    if (edit->out_svid != kNoL2vpnVlan) {
        part->valid |= CTC_EGRESS_VLAN_EDIT_SVID_VALID;
    }
    if (edit->out_cvid != kNoL2vpnVlan) {
        part->valid |= CTC_EGRESS_VLAN_EDIT_CVID_VALID;
    }
}

int switch_ctc_mpls_nexthop_tunnel_add(uint32_t /*unit*/, uint16_t tunnel_id, const switch_mpls_intf* intf,
                                       const switch_mpls_label* label)
{
    ctc_mpls_tunnel_t tunnel{};
    tunnel.out_gport = intf->out_port;
    tunnel.out_vid = intf->out_vid;
    std::memcpy(tunnel.mac, intf->out_dmac, sizeof tunnel.mac);
    if (has_label(*label)) {
        tunnel.label = label_entry(*label);
        const bool reserved = label->label == kIpv4ExplicitNullLabel || label->label == kImplicitNullLabel;
        tunnel.label_not_reserved = reserved ? 0 : 1;
    }
    return ctc_nh_add_mpls_tunnel_label(tunnel_id, &tunnel);
}

int switch_ctc_mpls_nexthop_push_add(uint32_t /*unit*/, uint16_t tunnel_id, uint32_t nhid, uint32_t op_type,
                                     const switch_mpls_label* label, const switch_l2vpn_vlan_edit* vlan_edit,
                                     uint16_t logic_port, uint8_t cw)
{
    ctc_mpls_nexthop_t nexthop{};
    nexthop.kind = CTC_MPLS_NEXTHOP_PUSH;
    nexthop.nhid = nhid;
    if (op_type == SWITCH_MPLS_OP_L2VPN && logic_port != 0) {
        nexthop.has_logic_port = 1;
        nexthop.logic_port = logic_port;
    }
    nexthop.working.push = push_half(tunnel_id, op_type, label, vlan_edit, cw);
    return ctc_nh_add_mpls(nhid, &nexthop);
}

int switch_ctc_aps_mpls_nexthop_push_add(uint32_t /*unit*/, const switch_l2vpn_pw_node* pw_node,
                                         const switch_l2vpn_pw_info* ma_pw_info,
                                         const switch_l2vpn_pw_info* protect_pw_info, uint32_t op_type)
{
    ctc_mpls_nexthop_t nexthop{};
    nexthop.kind = CTC_MPLS_NEXTHOP_PUSH;
    nexthop.nhid = pw_node->nhid;
    nexthop.is_protected = 1;
    nexthop.aps_group = pw_node->aps_bridge_id;
    if (op_type == SWITCH_MPLS_OP_L2VPN && pw_node->logic_port != 0) {
        nexthop.has_logic_port = 1;
        nexthop.logic_port = pw_node->logic_port;
    }
    nexthop.working.push =
        push_half(pw_node->w_tunnel_id, op_type, &ma_pw_info->out_vpn_label, &ma_pw_info->vlan_edit, ma_pw_info->cw);
    nexthop.protecting.push = push_half(pw_node->p_tunnel_id, op_type, &protect_pw_info->out_vpn_label,
                                        &protect_pw_info->vlan_edit, protect_pw_info->cw);
    return ctc_nh_add_mpls(pw_node->nhid, &nexthop);
}

int switch_ctc_mpls_nexthop_pop_add(uint32_t /*unit*/, uint32_t nhid, const switch_mpls_intf* intf, uint32_t mode)
{
    ctc_mpls_nexthop_t nexthop{};
    nexthop.kind = CTC_MPLS_NEXTHOP_POP;
    nexthop.nhid = nhid;
    ctc_mpls_pop_t& pop = nexthop.working.pop;
    pop.operation = CTC_MPLS_POP_OPERATION;
    pop.out_gport = intf->out_port;
    pop.out_vid = intf->out_vid;
    std::memcpy(pop.mac, intf->out_dmac, sizeof pop.mac);
    pop.ttl_mode = static_cast<uint8_t>(mode);
    return ctc_nh_add_mpls(nhid, &nexthop);
}
