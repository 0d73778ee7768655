// The chip SDK's MPLS nexthops: tunnels that push a tunnel label toward a port, and push and pop nexthops.
#pragma once

#include <ctc/nexthop.h>
#include <layout.h>

#include <cstdint>

enum ctc_mpls_label_flags_t : uint8_t {
    CTC_MPLS_LABEL_VALID = 0x1,
    CTC_MPLS_LABEL_MAP_TTL = 0x4, ///< the TTL comes from the payload
};

/// A label to push.
struct ctc_mpls_label_t {
    uint8_t flags; ///< ctc_mpls_label_flags_t
    uint8_t ttl;
    uint8_t exp_type;
    uint8_t exp;
    uint32_t label;
};
ASSERT_SIZE(ctc_mpls_label_t, 8);

/// A tunnel: its label, and the port, VLAN and next-hop MAC that it leaves by.
struct ctc_mpls_tunnel_t {
    ctc_mpls_label_t label;
    uint8_t reserved0[136];
    uint8_t mac[6];
    uint8_t reserved1[6];
    uint32_t out_gport;
    uint16_t out_vid;
    uint8_t reserved2[11];
    uint8_t label_not_reserved; ///< 1: the pushed label is neither 0 nor 3, which the chip treats as reserved
    uint8_t reserved3[202];
};
ASSERT_SIZE(ctc_mpls_tunnel_t, 376);
ASSERT_OFFSET(ctc_mpls_tunnel_t, mac, 144);
ASSERT_OFFSET(ctc_mpls_tunnel_t, out_gport, 156);
ASSERT_OFFSET(ctc_mpls_tunnel_t, out_vid, 160);
ASSERT_OFFSET(ctc_mpls_tunnel_t, label_not_reserved, 173);

/// What a push nexthop does to the packet: its payload, tags, label and control word, and the tunnel it takes.
struct ctc_mpls_push_t {
    uint8_t reserved0[4];
    uint32_t payload; ///< the host's payload operation, unchanged
    uint8_t reserved1[24];
    ctc_egress_vlan_edit_t vlan_edit;
    ctc_mpls_label_t label;
    uint8_t reserved2[40];
    uint8_t control_word; ///< 1: a control word
    uint8_t reserved3[15];
    uint8_t has_label; ///< 1 when label is given
    uint8_t reserved4;
    uint16_t tunnel_id;
    uint8_t reserved5[8];
};
ASSERT_SIZE(ctc_mpls_push_t, 144);
ASSERT_OFFSET(ctc_mpls_push_t, payload, 4);
ASSERT_OFFSET(ctc_mpls_push_t, vlan_edit, 32);
ASSERT_OFFSET(ctc_mpls_push_t, label, 68);
ASSERT_OFFSET(ctc_mpls_push_t, control_word, 116);
ASSERT_OFFSET(ctc_mpls_push_t, has_label, 132);
ASSERT_OFFSET(ctc_mpls_push_t, tunnel_id, 134);

constexpr uint32_t CTC_MPLS_POP_OPERATION = 3; ///< the operation of every pop nexthop the driver makes

/// Where a pop nexthop sends the popped packet.
struct ctc_mpls_pop_t {
    uint8_t reserved0[4];
    uint32_t operation; ///< CTC_MPLS_POP_OPERATION
    uint32_t out_gport;
    uint16_t out_vid;
    uint8_t reserved1[6];
    uint8_t mac[6];
    uint8_t reserved2[42];
    uint8_t ttl_mode; ///< 0 uniform, 1 short pipe, 2 pipe
    uint8_t reserved3[3];
};
ASSERT_SIZE(ctc_mpls_pop_t, 72);
ASSERT_OFFSET(ctc_mpls_pop_t, operation, 4);
ASSERT_OFFSET(ctc_mpls_pop_t, out_gport, 8);
ASSERT_OFFSET(ctc_mpls_pop_t, out_vid, 12);
ASSERT_OFFSET(ctc_mpls_pop_t, mac, 20);
ASSERT_OFFSET(ctc_mpls_pop_t, ttl_mode, 68);

enum ctc_mpls_nexthop_kind_t : uint32_t {
    CTC_MPLS_NEXTHOP_PUSH = 1,
    CTC_MPLS_NEXTHOP_POP = 2,
};

/// One half of a nexthop, as its kind says.
union ctc_mpls_nexthop_half_t {
    ctc_mpls_push_t push;
    ctc_mpls_pop_t pop;
};
ASSERT_SIZE(ctc_mpls_nexthop_half_t, 144);

/// A push or pop nexthop; an APS-protected push has a working and a protecting half.
struct ctc_mpls_nexthop_t {
    uint32_t kind; ///< ctc_mpls_nexthop_kind_t
    uint8_t reserved0[4];
    uint32_t nhid;
    uint8_t reserved1[4];
    uint8_t is_protected;
    uint8_t has_logic_port;
    uint8_t reserved2[2];
    uint16_t aps_group; ///< of a protected push: the APS bridge that chooses the half
    uint16_t logic_port;
    uint8_t reserved3[4];
    ctc_mpls_nexthop_half_t working;    ///< the working half
    ctc_mpls_nexthop_half_t protecting; ///< the protecting half, with is_protected
};
ASSERT_SIZE(ctc_mpls_nexthop_t, 316);
ASSERT_OFFSET(ctc_mpls_nexthop_t, nhid, 8);
ASSERT_OFFSET(ctc_mpls_nexthop_t, is_protected, 16);
ASSERT_OFFSET(ctc_mpls_nexthop_t, has_logic_port, 17);
ASSERT_OFFSET(ctc_mpls_nexthop_t, aps_group, 20);
ASSERT_OFFSET(ctc_mpls_nexthop_t, logic_port, 22);
ASSERT_OFFSET(ctc_mpls_nexthop_t, working, 28);
ASSERT_OFFSET(ctc_mpls_nexthop_t, protecting, 172);

extern "C" {
int ctc_nh_add_mpls_tunnel_label(uint16_t tunnel_id, const ctc_mpls_tunnel_t* param);
/// Refused while a push nexthop rides on the tunnel.
int ctc_nh_remove_mpls_tunnel_label(uint16_t tunnel_id);
/// A push refers to its tunnels, which must exist.
int ctc_nh_add_mpls(uint32_t nhid, const ctc_mpls_nexthop_t* param);
int ctc_nh_remove_mpls(uint32_t nhid);
}
