// The chip SDK's OAM engine: BFD and Ethernet CFM MEPs, MAIDs, MIPs, OAM properties, and the events that report
// their state. Records are copied during each call; pointers in them need only live as long as the call.
#pragma once

#include <layout.h>

#include <cstdint>

// MEP types.
constexpr uint32_t CTC_OAM_MEP_TYPE_ETH_1AG = 0;
constexpr uint32_t CTC_OAM_MEP_TYPE_ETH_Y1731 = 1;
constexpr uint32_t CTC_OAM_MEP_TYPE_IP_BFD = 3;
constexpr uint32_t CTC_OAM_MEP_TYPE_MPLS_BFD = 4;

constexpr uint32_t CTC_OAM_MAID_LEN = 48;

/// What names a MEP: its type and, for Ethernet, port, VLAN and level, for BFD its local discriminator.
struct ctc_oam_key_t {
    uint32_t mep_type;
    uint32_t flags; ///< CTC_OAM_KEY_FLAG_*
    uint32_t gport;
    uint16_t vlan_id;
    uint8_t md_level;
    uint8_t reserved;
    uint32_t bfd_discr;
};

constexpr uint32_t CTC_OAM_KEY_FLAG_UP_MEP = 0x04;

struct ctc_oam_maid_t {
    uint32_t mep_type;
    uint32_t maid_len;
    uint8_t maid[CTC_OAM_MAID_LEN];
};

/// An Ethernet local MEP.
struct ctc_oam_eth_lmep_t {
    uint32_t flags;
    uint8_t gchip;
    uint8_t ccm_interval;
    uint16_t mep_id;
    uint32_t tx_mode; ///< the SDK's transmit mode; the driver always asks for 3
};

/// A BFD local MEP.
struct ctc_oam_bfd_lmep_t {
    uint32_t flags; ///< CTC_OAM_BFD_LMEP_FLAG_*
    uint32_t local_discr;
    uint32_t nhid;
    uint32_t mpls_in_label;
    uint8_t tx_cos_exp;
    uint8_t gchip;
    uint16_t udp_src_port;
    uint32_t ip_sa[4]; ///< IPv4 in word 0; host order
    uint32_t ip_da[4];
    uint8_t local_diag;
    uint8_t local_state;
    uint8_t local_detect_mult;
    uint8_t ttl;
    uint16_t desired_min_tx_interval;
    uint16_t reserved;
};

constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_MEP_EN = 0x01;
constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_PLACEHOLDER = 0x10;
constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_SINGLE_HOP = 0x40;
constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_IPV4 = 0x400;
constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_IPV6 = 0x800;
constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_PW_VCCV = 0x200;
constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_PW_VCCV_IPV4 = 0x1000;
constexpr uint32_t CTC_OAM_BFD_LMEP_FLAG_PW_VCCV_IPV6 = 0x2000;

constexpr uint32_t CTC_OAM_ETH_LMEP_FLAGS = 0x1001;
constexpr uint32_t CTC_OAM_ETH_RMEP_FLAGS = 0x09;
constexpr uint32_t CTC_OAM_BFD_RMEP_FLAGS = 0x01;

struct ctc_oam_lmep_t {
    ctc_oam_key_t key;
    ctc_oam_maid_t maid;
    ctc_oam_eth_lmep_t eth;
    ctc_oam_bfd_lmep_t bfd;
    uint32_t lmep_index; ///< written back by an add
};

struct ctc_oam_rmep_t {
    ctc_oam_key_t key;
    uint32_t flags;
    uint16_t rmep_id;
    uint8_t mac_sa[6];
    uint32_t remote_discr;
    uint8_t remote_diag;
    uint8_t remote_state;
    uint8_t remote_detect_mult;
    uint8_t reserved;
    uint16_t required_min_rx_interval;
    uint32_t rmep_index; ///< written back by an add
};

/// An update of one property of a MEP: `update_value`, or the record at `p_update_value` where the type needs one.
struct ctc_oam_update_t {
    ctc_oam_key_t key;
    uint32_t is_local;
    uint32_t update_type;
    uint32_t update_value;
    void* p_update_value;
};

/// The value record of a BFD interval with its multiplier.
struct ctc_oam_bfd_timer_t {
    uint16_t min_interval;
    uint8_t detect_mult;
};

/// The value record of both BFD intervals.
struct ctc_oam_bfd_timers_t {
    ctc_oam_bfd_timer_t tx;
    ctc_oam_bfd_timer_t rx;
};

// Update types whose value is a record.
constexpr uint32_t CTC_OAM_BFD_LMEP_UPDATE_TX_TIMER = 13;
constexpr uint32_t CTC_OAM_BFD_LMEP_UPDATE_ACTUAL_TX = 14;
constexpr uint32_t CTC_OAM_BFD_LMEP_UPDATE_TIMERS = 22;
constexpr uint32_t CTC_OAM_BFD_RMEP_UPDATE_RX_TIMER = 3;
constexpr uint32_t CTC_OAM_BFD_RMEP_UPDATE_LEARN_TIMER = 9;
constexpr uint32_t CTC_OAM_BFD_RMEP_UPDATE_ACTUAL_RX = 14;
/// The Ethernet local-MEP update that starts and stops CCM transmission.
constexpr uint32_t CTC_OAM_ETH_LMEP_UPDATE_CCM_EN = 2;

struct ctc_oam_mip_t {
    uint32_t gport;
    uint16_t vlan_id;
    uint8_t md_level;
    uint8_t gchip;
};

/// A property of the OAM engine: class 0 a global setting of `type`, class 1 a per-port setting.
struct ctc_oam_property_t {
    uint8_t oam_pro_type; ///< CTC_OAM_PROPERTY_CLASS_*
    uint8_t direction;
    uint16_t reserved;
    uint32_t type;
    uint32_t gport;
    uint32_t value;
    void* p_value; ///< for the types that take a record: the bridge MAC's 6 bytes
};

constexpr uint8_t CTC_OAM_PROPERTY_CLASS_COMMON = 0;
constexpr uint8_t CTC_OAM_PROPERTY_CLASS_Y1731 = 1;
constexpr uint32_t CTC_OAM_COM_PRO_TYPE_BFD_CONFIG = 0;
constexpr uint32_t CTC_OAM_COM_PRO_TYPE_DEFECT_TO_RDI = 1;
constexpr uint32_t CTC_OAM_COM_PRO_TYPE_EXCEPTION_TO_CPU = 2;
constexpr uint32_t CTC_OAM_Y1731_PRO_TYPE_PORT_OAM_EN = 5;
constexpr uint32_t CTC_OAM_Y1731_PRO_TYPE_BRIDGE_MAC = 13;

/// What the SDK tells of a MEP: the remote discriminator of a BFD session among the rest.
struct ctc_oam_mep_info_t {
    uint32_t mep_index;
    uint32_t is_rmep;
    uint32_t remote_discr;
    uint8_t state[4];
};

struct ctc_oam_mep_info_with_key_t {
    ctc_oam_key_t key;
    ctc_oam_mep_info_t info;
};

/// One entry of an OAM event: a MEP whose state changed.
struct ctc_oam_event_entry_t {
    uint32_t mep_type;
    uint8_t maid[CTC_OAM_MAID_LEN];
    uint16_t lmep_id;
    uint16_t rmep_id;
    uint16_t vlan_id;
    uint16_t cvlan_id;
    uint8_t md_level;
    uint8_t is_remote;
    uint16_t reserved0;
    uint32_t gport;
    uint32_t lm_cos; ///< 68
    uint16_t entry_data[2];
    uint32_t event_bmp;
    uint32_t local_discr;
    uint8_t local_state;
    uint8_t local_diag;
    uint8_t remote_state;
    uint8_t remote_diag;
    uint8_t reserved1[8];
};
ASSERT_SIZE(ctc_oam_event_entry_t, 96);
ASSERT_OFFSET(ctc_oam_event_entry_t, lmep_id, 52);
ASSERT_OFFSET(ctc_oam_event_entry_t, md_level, 60);
ASSERT_OFFSET(ctc_oam_event_entry_t, gport, 64);
ASSERT_OFFSET(ctc_oam_event_entry_t, entry_data, 72);
ASSERT_OFFSET(ctc_oam_event_entry_t, event_bmp, 76);
ASSERT_OFFSET(ctc_oam_event_entry_t, local_discr, 80);
ASSERT_OFFSET(ctc_oam_event_entry_t, local_state, 84);

constexpr uint32_t CTC_OAM_EVENT_MAX_ENTRY_NUM = 64;

/// The data of a CTC_EVENT_OAM_STATUS_UPDATE event. The count is the chip's word: a reader bounds it by the room.
struct ctc_oam_event_t {
    uint16_t valid_entry_num;
    uint16_t reserved;
    ctc_oam_event_entry_t oam_event_entry[CTC_OAM_EVENT_MAX_ENTRY_NUM];
};
ASSERT_OFFSET(ctc_oam_event_t, oam_event_entry, 4);

/// The SDK's clock.
struct sal_systime_t {
    uint32_t tv_sec;
    uint32_t tv_usec;
};

extern "C" {
int ctc_oam_add_maid(ctc_oam_maid_t* maid);
int ctc_oam_remove_maid(ctc_oam_maid_t* maid);
int ctc_oam_add_lmep(ctc_oam_lmep_t* lmep);
int ctc_oam_remove_lmep(ctc_oam_lmep_t* lmep);
int ctc_oam_update_lmep(ctc_oam_update_t* update);
int ctc_oam_add_rmep(ctc_oam_rmep_t* rmep);
int ctc_oam_remove_rmep(ctc_oam_rmep_t* rmep);
int ctc_oam_update_rmep(ctc_oam_update_t* update);
int ctc_oam_add_mip(ctc_oam_mip_t* mip);
int ctc_oam_remove_mip(ctc_oam_mip_t* mip);
int ctc_oam_set_property(ctc_oam_property_t* property);
int ctc_oam_get_mep_info(uint8_t lchip, ctc_oam_mep_info_t* info);
int ctc_oam_get_mep_info_with_key(ctc_oam_mep_info_with_key_t* info);

// The same, on a chip that the caller names.
int ctcs_oam_set_property(uint8_t lchip, ctc_oam_property_t* property);
int ctcs_oam_add_maid(uint8_t lchip, ctc_oam_maid_t* maid);
int ctcs_oam_remove_maid(uint8_t lchip, ctc_oam_maid_t* maid);
int ctcs_oam_update_lmep(uint8_t lchip, ctc_oam_update_t* update);

int ctc_sal_gettime(sal_systime_t* time);
}
