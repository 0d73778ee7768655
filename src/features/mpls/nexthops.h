// The chip's MPLS nexthops, built from the host's records. The caller takes the ids beforehand and gives them back
// when a builder fails; a builder makes one SDK call, reports nothing and answers the SDK's result.
#pragma once

#include "features/mpls/records.h"

#include <ctc/mpls_nexthop.h>
#include <oltswitch/mpls.h>

struct switch_l2vpn_pw_node;

/// Writes `edit`, when given, into the egress VLAN-edit part of a nexthop record, with the valid bits of the output
/// VLANs that are not 65535.
void switch_l2vpn_egress_vlan_parse(uint32_t unit, ctc_egress_vlan_edit_t* part, const switch_l2vpn_vlan_edit* edit);

/// Tunnel `tunnel_id` toward the out port (a gport), VLAN and MAC of `intf`, pushing `label` unless it is none.
int switch_ctc_mpls_nexthop_tunnel_add(uint32_t unit, uint16_t tunnel_id, const switch_mpls_intf* intf,
                                       const switch_mpls_label* label);

/// Push nexthop `nhid` over tunnel `tunnel_id` with payload operation `op_type`, pushing `label` unless it is
/// none; for an L2VPN payload also the logic port (when not 0) and the VLAN edit (when given); `cw` a control word.
int switch_ctc_mpls_nexthop_push_add(uint32_t unit, uint16_t tunnel_id, uint32_t nhid, uint32_t op_type,
                                     const switch_mpls_label* label, const switch_l2vpn_vlan_edit* vlan_edit,
                                     uint16_t logic_port, uint8_t cw);

/// The push nexthop of `pw_node`'s id over both of its tunnels, as its APS bridge chooses: the working half of
/// `ma_pw_info`, the protecting half of `protect_pw_info`.
int switch_ctc_aps_mpls_nexthop_push_add(uint32_t unit, const switch_l2vpn_pw_node* pw_node,
                                         const switch_l2vpn_pw_info* ma_pw_info,
                                         const switch_l2vpn_pw_info* protect_pw_info, uint32_t op_type);

/// Pop nexthop `nhid` toward the out port, VLAN and MAC of `intf`, with tunnel mode `mode`.
int switch_ctc_mpls_nexthop_pop_add(uint32_t unit, uint32_t nhid, const switch_mpls_intf* intf, uint32_t mode);
