// The chip's MPLS nexthops, built from the host's records. The caller takes the ids beforehand and gives them back
// when a builder fails; a builder makes one SDK call, reports nothing and answers the SDK's result.
#pragma once

#include "features/mpls/records.h"

#include <ctc/mpls_nexthop.h>

/// How a pseudowire rewrites the tags of its Ethernet payload. 65535 stands for no VLAN.
struct switch_l2vpn_vlan_edit {
    uint32_t cvlan_edit_type;
    uint32_t svlan_edit_type;
    uint16_t out_cvid;
    uint16_t out_svid;
};
ASSERT_SIZE(switch_l2vpn_vlan_edit, 12);

/// Tunnel `tunnel_id` toward the out port (a gport), VLAN and MAC of `intf`, pushing `label` unless it is none.
int switch_ctc_mpls_nexthop_tunnel_add(uint32_t unit, uint16_t tunnel_id, const switch_mpls_intf* intf,
                                       const switch_mpls_label* label);

/// Push nexthop `nhid` over tunnel `tunnel_id` with payload operation `op_type`, pushing `label` unless it is
/// none; for an L2VPN payload also the logic port (when not 0) and the VLAN edit (when given); `cw` a control word.
int switch_ctc_mpls_nexthop_push_add(uint32_t unit, uint16_t tunnel_id, uint32_t nhid, uint32_t op_type,
                                     const switch_mpls_label* label, const switch_l2vpn_vlan_edit* vlan_edit,
                                     uint16_t logic_port, uint8_t cw);

/// Pop nexthop `nhid` toward the out port, VLAN and MAC of `intf`, with tunnel mode `mode`.
int switch_ctc_mpls_nexthop_pop_add(uint32_t unit, uint32_t nhid, const switch_mpls_intf* intf, uint32_t mode);

/// The push half of a nexthop, for the builders of protected pseudowires.
ctc_mpls_push_t push_half(uint16_t tunnel_id, uint32_t op_type, const switch_mpls_label* label,
                          const switch_l2vpn_vlan_edit* vlan_edit, uint8_t cw);
