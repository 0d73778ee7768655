// The chip SDK's ACL: groups of entries, each a key to match and the actions to take on a match.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_acl_group_type : uint8_t {
    CTC_ACL_GROUP_TYPE_GLOBAL = 3,
    CTC_ACL_GROUP_TYPE_PORT_CLASS = 5,
    CTC_ACL_GROUP_TYPE_PORT = 9,
};

struct ctc_acl_group_info_t {
    uint8_t type;
    uint8_t lchip;
    uint8_t priority;
    uint8_t dir; ///< 0 ingress, 1 egress
    union {
        uint16_t port_class_id;
        uint32_t gport;
    } un;
};
ASSERT_SIZE(ctc_acl_group_info_t, 8);
ASSERT_OFFSET(ctc_acl_group_info_t, un, 4);

enum ctc_acl_key_type : uint8_t {
    CTC_ACL_KEY_IPV4 = 1,
    CTC_ACL_KEY_IPV6 = 3,
};

constexpr uint32_t kIpv6AddressWords = 4;

/// The fields of both keys; which of them count is told by the flag words.
struct ctc_acl_key_fields_t {
    uint32_t flag;      ///< CTC_ACL_*_KEY_FLAG_*
    uint32_t sub_flag;  ///< CTC_ACL_*_KEY_SUB_FLAG_*
    uint32_t sub1_flag; ///< CTC_ACL_IPV4_KEY_SUB1_FLAG_*
    uint8_t key_size;
    uint8_t mac_sa[6];
    uint8_t mac_sa_mask[6];
    uint8_t mac_da[6];
    uint8_t mac_da_mask[6];
    uint8_t l3_type;
    uint8_t l3_type_mask;
    uint8_t stag_cos;
    uint8_t stag_cos_mask;
    uint8_t dscp;
    uint8_t dscp_mask;
    uint8_t ecn;
    uint8_t ecn_mask;
    uint8_t l4_protocol;
    uint8_t l4_protocol_mask;
    uint8_t l4_src_port_use_mask; ///< 1: value and mask; 0: the two words are a range
    uint8_t l4_dst_port_use_mask;
    uint8_t vlan_num; ///< 0 untagged, 1 single-tagged, 2 double-tagged
    uint8_t vlan_num_mask;
    uint8_t ip_frag;
    uint8_t reserved;
    uint16_t svlan;
    uint16_t svlan_mask;
    uint16_t cvlan;
    uint16_t cvlan_mask;
    uint16_t eth_type;
    uint16_t eth_type_mask;
    uint16_t l4_src_port_0;
    uint16_t l4_src_port_1;
    uint16_t l4_dst_port_0;
    uint16_t l4_dst_port_1;
    uint32_t ip_sa;
    uint32_t ip_sa_mask;
    uint32_t ip_da;
    uint32_t ip_da_mask;
    uint32_t arp_target_ip;
    uint32_t arp_target_ip_mask;
    uint32_t mpls_label0;
    uint32_t mpls_label0_mask;
    uint32_t mpls_label1;
    uint32_t mpls_label1_mask;
    uint32_t pkt_len_min;
    uint32_t pkt_len_max;
    uint32_t flow_label;
    uint32_t flow_label_mask;
    uint32_t ipv6_sa[kIpv6AddressWords];
    uint32_t ipv6_sa_mask[kIpv6AddressWords];
    uint32_t ipv6_da[kIpv6AddressWords];
    uint32_t ipv6_da_mask[kIpv6AddressWords];
};
ASSERT_OFFSET(ctc_acl_key_fields_t, svlan, 54);
ASSERT_OFFSET(ctc_acl_key_fields_t, ip_sa, 76);
ASSERT_OFFSET(ctc_acl_key_fields_t, ipv6_sa, 132);
ASSERT_SIZE(ctc_acl_key_fields_t, 196);

struct ctc_acl_key_t {
    uint8_t type; ///< ctc_acl_key_type
    ctc_acl_key_fields_t u;
};
ASSERT_SIZE(ctc_acl_key_t, 200);

struct ctc_acl_vlan_edit_t {
    uint8_t stag_op; ///< 1 replace, 2 add
    uint8_t svid_sl; ///< 2: the new value
    uint8_t scos_sl;
    uint8_t ctag_op;
    uint8_t cvid_sl;
    uint8_t reserved;
    uint16_t svid;
    uint16_t cvid;
    uint8_t scos;
    uint8_t reserved2;
};
ASSERT_OFFSET(ctc_acl_vlan_edit_t, svid, 6);
ASSERT_SIZE(ctc_acl_vlan_edit_t, 12);

struct ctc_acl_action_t {
    uint64_t flag; ///< CTC_ACL_ACTION_FLAG_*
    uint32_t nh_id;
    uint32_t stats_id;
    uint32_t micro_policer_id;
    uint8_t log_session_id;
    uint8_t log_percent;
    uint8_t priority;
    uint8_t dscp;
    ctc_acl_vlan_edit_t vlan_edit;
    uint16_t fid;
};
ASSERT_OFFSET(ctc_acl_action_t, log_session_id, 20);
ASSERT_OFFSET(ctc_acl_action_t, vlan_edit, 24);
ASSERT_OFFSET(ctc_acl_action_t, fid, 36);
ASSERT_SIZE(ctc_acl_action_t, 40);

struct ctc_acl_entry_t {
    ctc_acl_key_t key;
    ctc_acl_action_t action;
    uint32_t entry_id;
    uint8_t priority_valid;
    uint32_t priority;
};
ASSERT_OFFSET(ctc_acl_entry_t, action, 200);
ASSERT_OFFSET(ctc_acl_entry_t, priority, 248);
ASSERT_SIZE(ctc_acl_entry_t, 256);

extern "C" {
int ctc_acl_create_group(uint32_t group_id, ctc_acl_group_info_t* group_info);
int ctc_acl_install_group(uint32_t group_id, ctc_acl_group_info_t* group_info);
int ctc_acl_destroy_group(uint32_t group_id);

/// Refuses a group that does not exist and an entry id in use. The entry's priority counts only when
/// `priority_valid` is set; otherwise the entry has the lowest until ctc_acl_set_entry_priority.
int ctc_acl_add_entry(uint32_t group_id, ctc_acl_entry_t* acl_entry);
int ctc_acl_install_entry(uint32_t entry_id);
int ctc_acl_uninstall_entry(uint32_t entry_id);
/// Refuses an entry that is still installed.
int ctc_acl_remove_entry(uint32_t entry_id);
int ctc_acl_set_entry_priority(uint32_t entry_id, uint32_t priority);
}
