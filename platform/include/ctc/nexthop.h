// The chip SDK's nexthops: where a frame goes after a lookup, an ACL redirect or a route, and what it gets written
// on it.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_nh_param_brguc_sub_type : uint8_t {
    CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC = 1,
};

enum ctc_misc_nh_type : uint8_t {
    CTC_MISC_NH_TYPE_REPLACE_L2HDR = 0, ///< rewrites the source MAC and sends to a port
    CTC_MISC_NH_TYPE_TO_CPU = 2,
    CTC_MISC_NH_TYPE_OVER_L2_WITH_TS = 3,
    CTC_MISC_NH_TYPE_FLEX_EDIT_HDR = 3, ///< rewrites the L2 header as the edit flags say
};

/// A member of a multicast nexthop: one local port of the group.
struct ctc_mcast_nh_param_group_t {
    uint32_t mc_grp_id;
    uint8_t member_flag; ///< 1: a local port
    uint8_t reserved[3];
    uint32_t member;
};
ASSERT_SIZE(ctc_mcast_nh_param_group_t, 12);

/// IP unicast: out port, VLAN and next-hop MAC.
struct ctc_ip_nh_param_t {
    uint32_t flag;
    uint8_t reserved0[4];
    uint32_t gport;
    uint16_t vid;
    uint8_t reserved1[6];
    uint8_t mac[6];
    uint8_t reserved2[26];
    uint32_t nhid;
    uint8_t reserved3[16];
};
ASSERT_SIZE(ctc_ip_nh_param_t, 72);
ASSERT_OFFSET(ctc_ip_nh_param_t, gport, 8);
ASSERT_OFFSET(ctc_ip_nh_param_t, vid, 12);
ASSERT_OFFSET(ctc_ip_nh_param_t, mac, 20);
ASSERT_OFFSET(ctc_ip_nh_param_t, nhid, 52);

struct ctc_misc_nh_cpu_reason_t {
    uint16_t cpu_reason_id;
    uint8_t lport_en;
};
ASSERT_SIZE(ctc_misc_nh_cpu_reason_t, 4);

struct ctc_misc_nh_over_l2edit_t {
    uint16_t gport;
    uint8_t ecn;
    uint8_t reserved;
    uint32_t flag;
    uint8_t dscp;
};
ASSERT_OFFSET(ctc_misc_nh_over_l2edit_t, flag, 4);
ASSERT_SIZE(ctc_misc_nh_over_l2edit_t, 12);

/// How a flexible header edit treats a VLAN tag, and where its VLAN id comes from.
enum ctc_misc_nh_tag_t : uint32_t {
    CTC_MISC_NH_TAG_ADD = 1,
    CTC_MISC_NH_VID_FROM_EDIT = 2,
};

/// A flexible header edit; here, one that writes both VLAN tags and the MACs.
struct ctc_misc_nh_flex_edit_param_t {
    uint32_t gport;
    uint32_t nhid;
    uint8_t reserved0[4];
    uint32_t oif_gport;
    uint16_t oif_vid;
    uint8_t reserved1[14];
    uint32_t edit_flag;
    uint8_t reserved2[2];
    uint8_t mac_da[6];
    uint8_t mac_sa[6];
    uint8_t reserved3[2];
    uint32_t stag_op;
    uint32_t svid_sl;
    uint8_t reserved4[4];
    uint32_t ctag_op;
    uint32_t cvid_sl;
    uint8_t reserved5[6];
    uint16_t new_svid;
    uint16_t new_cvid;
    uint8_t reserved6[67];
    uint8_t edit_both_tags;
    uint8_t reserved7[2];
    uint8_t packet_type;
    uint8_t reserved8[3];
};
ASSERT_SIZE(ctc_misc_nh_flex_edit_param_t, 156);

/// What a header rewrite of type CTC_MISC_NH_TYPE_REPLACE_L2HDR writes.
constexpr uint32_t CTC_MISC_NH_L2EDIT_REPLACE_MAC_SA = 0x2;

/// A rewrite of the L2 header that sends to one port.
struct ctc_misc_nh_l2edit_t {
    uint32_t dst_gport;
    uint8_t reserved0[28];
    uint32_t flag; ///< CTC_MISC_NH_L2EDIT_*
    uint8_t reserved1[6];
    uint8_t mac_sa[6];
    uint8_t reserved2[108];
};
ASSERT_SIZE(ctc_misc_nh_l2edit_t, 156);

/// A nexthop of one of the miscellaneous kinds, as its type says.
struct ctc_misc_nh_param_t {
    uint8_t type; ///< ctc_misc_nh_type
    uint8_t is_oif;
    uint8_t reserved[2];
    union {
        ctc_misc_nh_cpu_reason_t cpu_reason;
        ctc_misc_nh_over_l2edit_t over_l2edit;
        ctc_misc_nh_flex_edit_param_t flex_edit;
        ctc_misc_nh_l2edit_t l2edit;
    } misc_param;
};
ASSERT_SIZE(ctc_misc_nh_param_t, 160);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.gport, 4);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.l2edit.dst_gport, 4);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.l2edit.flag, 36);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.l2edit.mac_sa, 46);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.nhid, 8);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.oif_gport, 16);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.oif_vid, 20);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.edit_flag, 36);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.mac_da, 42);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.mac_sa, 48);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.stag_op, 56);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.svid_sl, 60);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.ctag_op, 68);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.cvid_sl, 72);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.new_svid, 82);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.new_cvid, 84);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.edit_both_tags, 153);
ASSERT_OFFSET(ctc_misc_nh_param_t, misc_param.flex_edit.packet_type, 156);

enum ctc_tunnel_type_t : uint8_t {
    CTC_TUNNEL_TYPE_GRE_IN4 = 5,
    CTC_TUNNEL_TYPE_VXLAN_IN4 = 14,
};

enum ctc_ip_tunnel_flag_t : uint32_t {
    CTC_IP_NH_TUNNEL_FLAG_GRE_WITH_KEY = 0x10,
};

/// An IP tunnel: the outer IP header, and where the packet then leaves.
struct ctc_ip_tunnel_nh_param_t {
    uint8_t reserved0[4];
    uint32_t dsnh_offset;
    uint32_t gport;
    uint16_t vid;
    uint8_t reserved1[2];
    uint8_t oif_valid;
    uint8_t reserved2[3];
    uint8_t mac[6];
    uint8_t mac_sa[6];
    uint8_t tunnel_type;
    uint8_t ttl;
    uint8_t reserved3[2];
    uint32_t flag;
    uint8_t dscp_select;
    uint8_t dscp_or_tos;
    uint8_t reserved4[8];
    uint16_t l4_dst_port;
    uint16_t l4_src_port;
    uint8_t reserved5[30];
    uint32_t ip_sa[4];
    uint32_t ip_da[4];
    uint8_t gre_version;
    uint8_t reserved6;
    uint16_t gre_protocol;
    uint32_t gre_key;
    uint8_t reserved7[52];
};
ASSERT_SIZE(ctc_ip_tunnel_nh_param_t, 176);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, dsnh_offset, 4);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, gport, 8);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, vid, 12);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, oif_valid, 16);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, mac, 20);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, mac_sa, 26);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, tunnel_type, 32);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, ttl, 33);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, flag, 36);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, dscp_select, 40);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, dscp_or_tos, 41);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, l4_dst_port, 50);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, l4_src_port, 52);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, ip_sa, 84);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, ip_da, 100);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, gre_version, 116);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, gre_protocol, 118);
ASSERT_OFFSET(ctc_ip_tunnel_nh_param_t, gre_key, 120);

/// How an Ethernet payload's tags are rewritten on the way out.
struct ctc_egress_vlan_edit_t {
    uint32_t flag; ///< CTC_VLAN_EGRESS_EDIT_*
    uint8_t reserved0[4];
    uint32_t cvlan_edit_type;
    uint32_t svlan_edit_type;
    uint16_t out_cvid;
    uint16_t out_svid;
    uint16_t valid; ///< CTC_EGRESS_VLAN_EDIT_*_VALID
    uint8_t reserved1[4];
    uint16_t trunk_marker; ///< CTC_VLAN_EGRESS_EDIT_TRUNK_MARKER on an xlate nexthop
    uint8_t reserved2[8];
};
ASSERT_SIZE(ctc_egress_vlan_edit_t, 36);
ASSERT_OFFSET(ctc_egress_vlan_edit_t, cvlan_edit_type, 8);
ASSERT_OFFSET(ctc_egress_vlan_edit_t, out_cvid, 16);
ASSERT_OFFSET(ctc_egress_vlan_edit_t, valid, 20);
ASSERT_OFFSET(ctc_egress_vlan_edit_t, trunk_marker, 26);

constexpr uint16_t CTC_EGRESS_VLAN_EDIT_CVID_VALID = 0x08;
constexpr uint16_t CTC_EGRESS_VLAN_EDIT_SVID_VALID = 0x10;
constexpr uint32_t CTC_VLAN_EGRESS_EDIT_LEAF = 0x4; ///< the nexthop leads to a leaf
constexpr uint16_t CTC_VLAN_EGRESS_EDIT_TRUNK_MARKER = 0x1F00;

/// An xlate nexthop: toward a gport, rewriting the tags, for traffic of a logic port when one is given.
struct ctc_vlan_edit_nh_param_t {
    uint32_t nhid;
    uint32_t gport_or_aps_bridge_id;
    uint8_t reserved0;
    uint8_t logic_port_valid;
    uint16_t logic_port;
    uint8_t reserved1[8];
    ctc_egress_vlan_edit_t vlan_edit_info;
    uint8_t reserved2[36];
};
ASSERT_SIZE(ctc_vlan_edit_nh_param_t, 92);
ASSERT_OFFSET(ctc_vlan_edit_nh_param_t, gport_or_aps_bridge_id, 4);
ASSERT_OFFSET(ctc_vlan_edit_nh_param_t, logic_port_valid, 9);
ASSERT_OFFSET(ctc_vlan_edit_nh_param_t, logic_port, 10);
ASSERT_OFFSET(ctc_vlan_edit_nh_param_t, vlan_edit_info, 20);

constexpr int CTC_ECMP_MAX_MEMBERS = 64;

enum ctc_ecmp_update_t : uint8_t {
    CTC_NH_ECMP_ADD_MEMBER = 0,
    CTC_NH_ECMP_REMOVE_MEMBER = 1,
};

/// An ECMP group: a nexthop that stands for its members.
struct ctc_nh_ecmp_nh_param_t {
    uint32_t nhid[CTC_ECMP_MAX_MEMBERS];
    uint8_t nh_num;
    uint8_t type;
    uint8_t reserved0[2];
    uint8_t upd_type;
    uint8_t reserved1[3];
};
ASSERT_SIZE(ctc_nh_ecmp_nh_param_t, 264);
ASSERT_OFFSET(ctc_nh_ecmp_nh_param_t, nh_num, 256);
ASSERT_OFFSET(ctc_nh_ecmp_nh_param_t, type, 257);
ASSERT_OFFSET(ctc_nh_ecmp_nh_param_t, upd_type, 260);

/// An internal-loopback nexthop: what it takes is sent round again through an internal local port.
// VLAN edit types of an egress VLAN edit.
constexpr uint32_t CTC_VLAN_EGRESS_EDIT_KEEP_VLAN_UNCHANGE = 1;
constexpr uint32_t CTC_VLAN_EGRESS_EDIT_INSERT_VLAN = 2;
constexpr uint32_t CTC_VLAN_EGRESS_EDIT_REPLACE_VLAN = 3;

struct ctc_loopback_nexthop_param_t {
    uint32_t reserved[3];
    uint16_t lpbk_lport;
    uint16_t reserved2;
};
ASSERT_SIZE(ctc_loopback_nexthop_param_t, 16);
ASSERT_OFFSET(ctc_loopback_nexthop_param_t, lpbk_lport, 12);

extern "C" {
/// The bridging nexthop of a gport or trunk; the same one each time.
int ctc_nh_get_l2uc(uint32_t gport, uint8_t sub_type, uint32_t* nhid);
/// Adds one member; a nexthop that does not exist is made.
int ctc_nh_add_mcast(uint32_t nhid, ctc_mcast_nh_param_group_t* member);
int ctc_nh_remove_mcast(uint32_t nhid);

int ctc_nh_add_ipuc(uint32_t nhid, const ctc_ip_nh_param_t* param);
int ctc_nh_update_ipuc(uint32_t nhid, const ctc_ip_nh_param_t* param);
int ctc_nh_remove_ipuc(uint32_t nhid);

int ctc_nh_add_misc(uint32_t nhid, const ctc_misc_nh_param_t* param);
int ctc_nh_update_misc(uint32_t nhid, const ctc_misc_nh_param_t* param);
int ctc_nh_remove_misc(uint32_t nhid);
int ctc_nh_add_iloop(uint32_t nhid, ctc_loopback_nexthop_param_t* iloop);
int ctc_nh_remove_iloop(uint32_t nhid);

int ctc_nh_add_xlate(uint32_t nhid, const ctc_vlan_edit_nh_param_t* param);
int ctc_nh_remove_xlate(uint32_t nhid);

int ctc_nh_add_ip_tunnel(uint32_t nhid, const ctc_ip_tunnel_nh_param_t* param);
int ctc_nh_update_ip_tunnel(uint32_t nhid, const ctc_ip_tunnel_nh_param_t* param);
int ctc_nh_remove_ip_tunnel(uint32_t nhid);

/// Every member must be a nexthop.

int ctc_nh_add_ecmp(uint32_t nhid, const ctc_nh_ecmp_nh_param_t* param);
int ctc_nh_update_ecmp(uint32_t nhid, const ctc_nh_ecmp_nh_param_t* param);
int ctc_nh_remove_ecmp(uint32_t nhid);
}
