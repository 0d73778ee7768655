// The chip SDK's SCL: what the ingress classification does with a port's traffic, its groups and its entries.
#pragma once

#include <layout.h>

#include <cstdint>

constexpr uint32_t CTC_SCL_IGS_ACTION_FLAG_DISCARD = 1U << 0;
constexpr uint32_t CTC_SCL_IGS_ACTION_FLAG_VLAN_PTR = 0x400; ///< the traffic is given a VLAN pointer

/// What a port's traffic that matches no SCL entry gets.
struct ctc_scl_default_action_t {
    uint8_t reserved0[4];
    uint32_t gport;
    uint8_t reserved1[4];
    uint32_t ingress_action_flag; ///< CTC_SCL_IGS_ACTION_FLAG_*
    uint8_t reserved2[14];
    uint16_t vlan_ptr;
    uint8_t reserved3[72];
};
ASSERT_SIZE(ctc_scl_default_action_t, 104);
ASSERT_OFFSET(ctc_scl_default_action_t, gport, 4);
ASSERT_OFFSET(ctc_scl_default_action_t, ingress_action_flag, 12);
ASSERT_OFFSET(ctc_scl_default_action_t, vlan_ptr, 30);

// Group types.
constexpr uint8_t CTC_SCL_GROUP_TYPE_GLOBAL = 1;
constexpr uint8_t CTC_SCL_GROUP_TYPE_PORT = 2;       ///< keyed by one gport
constexpr uint8_t CTC_SCL_GROUP_TYPE_PORT_CLASS = 3; ///< keyed by a port class

// The hash groups, which exist from the start and are never created: one per kind of hash key.
constexpr uint32_t CTC_SCL_GROUP_ID_HASH_PORT = 0xFFFF0001;
constexpr uint32_t CTC_SCL_GROUP_ID_HASH_PORT_SVLAN = 0xFFFF0003;
constexpr uint32_t CTC_SCL_GROUP_ID_HASH_PORT_2VLAN = 0xFFFF0004;

struct ctc_scl_group_info_t {
    uint8_t type; ///< CTC_SCL_GROUP_TYPE_*
    uint8_t reserved0;
    uint8_t priority;
    uint8_t reserved1;
    union {
        uint32_t gport;    ///< a port group
        uint16_t class_id; ///< a port-class group
    } un;
};
ASSERT_SIZE(ctc_scl_group_info_t, 8);
ASSERT_OFFSET(ctc_scl_group_info_t, priority, 2);
ASSERT_OFFSET(ctc_scl_group_info_t, un, 4);

// Key types.
constexpr uint32_t CTC_SCL_KEY_TCAM_MAC = 2;
constexpr uint32_t CTC_SCL_KEY_HASH_PORT = 8;
constexpr uint32_t CTC_SCL_KEY_HASH_PORT_SVLAN = 10;
constexpr uint32_t CTC_SCL_KEY_HASH_PORT_2VLAN = 11;

/// The port field of a hash key names a port class, not a gport.
constexpr uint8_t CTC_SCL_GPORT_TYPE_PORT_CLASS = 1;

/// A hash key of the port alone.
struct ctc_scl_hash_port_key_t {
    uint16_t gport;
    uint8_t gport_type;
    uint8_t dir; ///< 1 egress
};

/// A hash key of port and outer VLAN.
struct ctc_scl_hash_port_svlan_key_t {
    uint32_t gport; ///< a gport, or a class id when gport_type says so
    uint8_t gport_type;
    uint8_t dir;
    uint16_t svlan;
};
ASSERT_SIZE(ctc_scl_hash_port_svlan_key_t, 8);

/// A hash key of port, outer and inner VLAN; a port key is the same with both VLANs 0.
struct ctc_scl_hash_port_2vlan_key_t {
    uint32_t gport; ///< a gport, or a class id when gport_type says so
    uint8_t gport_type;
    uint8_t dir;
    uint16_t svlan;
    uint16_t cvlan;
    uint16_t reserved;
};
ASSERT_SIZE(ctc_scl_hash_port_2vlan_key_t, 12);
ASSERT_OFFSET(ctc_scl_hash_port_2vlan_key_t, gport_type, 4);
ASSERT_OFFSET(ctc_scl_hash_port_2vlan_key_t, svlan, 6);
ASSERT_OFFSET(ctc_scl_hash_port_2vlan_key_t, cvlan, 8);

// Fields of a TCAM MAC key that are matched.
constexpr uint32_t CTC_SCL_TCAM_MAC_KEY_FLAG_MAC_DA = 0x1;
constexpr uint32_t CTC_SCL_TCAM_MAC_KEY_FLAG_MAC_SA = 0x2;
constexpr uint32_t CTC_SCL_TCAM_MAC_KEY_FLAG_CVLAN = 0x4;
constexpr uint32_t CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN = 0x20;
constexpr uint32_t CTC_SCL_TCAM_MAC_KEY_FLAG_L2_TYPE = 0x200;

/// A TCAM key of MAC addresses and outer VLAN, each matched under its mask.
struct ctc_scl_tcam_mac_key_t {
    uint32_t flag; ///< CTC_SCL_TCAM_MAC_KEY_FLAG_*
    uint32_t reserved0;
    uint8_t key_mode; ///< 1 in every key the driver builds
    uint8_t reserved1[19];
    uint8_t mac_sa[6];
    uint8_t mac_sa_mask[6];
    uint8_t mac_da[6];
    uint8_t mac_da_mask[6];
    uint16_t cvlan;
    uint16_t cvlan_mask;
    uint16_t svlan;
    uint16_t svlan_mask;
    uint8_t reserved3[22];
    uint8_t l2_type;
    uint8_t l2_type_mask;
};
ASSERT_SIZE(ctc_scl_tcam_mac_key_t, 84);
ASSERT_OFFSET(ctc_scl_tcam_mac_key_t, key_mode, 8);
ASSERT_OFFSET(ctc_scl_tcam_mac_key_t, mac_sa, 28);
ASSERT_OFFSET(ctc_scl_tcam_mac_key_t, mac_da, 40);
ASSERT_OFFSET(ctc_scl_tcam_mac_key_t, cvlan, 52);
ASSERT_OFFSET(ctc_scl_tcam_mac_key_t, cvlan_mask, 54);
ASSERT_OFFSET(ctc_scl_tcam_mac_key_t, svlan, 56);
ASSERT_OFFSET(ctc_scl_tcam_mac_key_t, l2_type, 82);

// Action flags of an ingress SCL action.
constexpr uint32_t CTC_SCL_IGS_ACTION_FLAG_REDIRECT = 0x10;
constexpr uint32_t CTC_SCL_IGS_ACTION_FLAG_FID = 0x40;
constexpr uint32_t CTC_SCL_IGS_ACTION_FLAG_VLAN_EDIT = 0x80;
constexpr uint32_t CTC_SCL_IGS_ACTION_FLAG_LOGIC_PORT = 0x100;

constexpr uint32_t CTC_SCL_ACTION_EGRESS = 1;
constexpr uint32_t CTC_SCL_EGS_ACTION_FLAG_VLAN_EDIT = 0x8;
constexpr uint8_t CTC_VLAN_TAG_OP_ADD = 2;
constexpr uint8_t CTC_VLAN_TAG_SL_NEW = 2;

/// What an egress action does to the outer tag.
struct ctc_scl_egs_tag_edit_t {
    uint8_t stag_op; ///< what the outer tag gets
    uint8_t svid_sl; ///< where its VLAN comes from
};

/// What a matching entry does. An egress action lays its fields over those of the ingress one.
struct ctc_scl_action_t {
    uint32_t type; ///< 0 ingress, 1 egress
    uint32_t flag; ///< CTC_SCL_IGS_ACTION_FLAG_*, or CTC_SCL_EGS_ACTION_FLAG_* on egress
    uint32_t reserved0;
    union {
        uint16_t fid;
        ctc_scl_egs_tag_edit_t egs_tag; ///< egress
    };
    uint16_t reserved1;
    union {
        uint32_t nh_id;
        uint16_t svid; ///< egress: the new outer VLAN
    };
    uint16_t reserved2;
    uint16_t vlan_ptr;
    uint8_t reserved3[44];
    uint16_t logic_port; ///< with CTC_SCL_IGS_ACTION_FLAG_LOGIC_PORT
    uint16_t reserved5;
    uint8_t vlan_edit; ///< with CTC_SCL_IGS_ACTION_FLAG_VLAN_EDIT
    uint8_t reserved4[19];
};
ASSERT_SIZE(ctc_scl_action_t, 92);
ASSERT_OFFSET(ctc_scl_action_t, flag, 4);
ASSERT_OFFSET(ctc_scl_action_t, fid, 12);
ASSERT_OFFSET(ctc_scl_action_t, egs_tag, 12);
ASSERT_OFFSET(ctc_scl_action_t, svid, 16);
ASSERT_OFFSET(ctc_scl_action_t, nh_id, 16);
ASSERT_OFFSET(ctc_scl_action_t, vlan_ptr, 22);
ASSERT_OFFSET(ctc_scl_action_t, logic_port, 68);
ASSERT_OFFSET(ctc_scl_action_t, vlan_edit, 72);

constexpr int kSclKeySize = 344;

struct ctc_scl_entry_t {
    uint32_t key_type; ///< CTC_SCL_KEY_*
    uint32_t reserved0;
    union {
        ctc_scl_hash_port_key_t hash_port;
        ctc_scl_hash_port_svlan_key_t hash_port_svlan;
        ctc_scl_hash_port_2vlan_key_t hash_port_2vlan;
        ctc_scl_tcam_mac_key_t tcam_mac;
        uint8_t bytes[kSclKeySize];
    } key;
    ctc_scl_action_t action;
    uint32_t reserved1;
    uint32_t entry_id;
    uint8_t reserved2[12];
};
ASSERT_SIZE(ctc_scl_entry_t, 464);
ASSERT_OFFSET(ctc_scl_entry_t, key, 8);
ASSERT_OFFSET(ctc_scl_entry_t, action, 352);
ASSERT_OFFSET(ctc_scl_entry_t, entry_id, 448);

extern "C" {
int ctc_scl_set_default_action(const ctc_scl_default_action_t* action);

int ctc_scl_create_group(uint32_t group_id, const ctc_scl_group_info_t* group_info);
int ctc_scl_destroy_group(uint32_t group_id);
/// Adds an entry, not yet installed: it matches nothing until it is.
int ctc_scl_add_entry(uint32_t group_id, const ctc_scl_entry_t* entry);
int ctc_scl_install_entry(uint32_t entry_id);
int ctc_scl_uninstall_entry(uint32_t entry_id);
int ctc_scl_remove_entry(uint32_t entry_id);
int ctc_scl_update_action(uint32_t entry_id, const ctc_scl_action_t* action);
}
