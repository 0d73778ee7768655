// The chip SDK's link aggregation: trunks of ports, with the chip-wide hash that spreads traffic over a trunk's
// members, and the channel groups that bundle the chip ports of one line-card channel.
#pragma once

#include <layout.h>

#include <cstdint>

struct ctc_linkagg_group_t {
    uint8_t tid; ///< the group id
    uint8_t linkagg_mode;
    uint8_t reserved[6];
};
ASSERT_SIZE(ctc_linkagg_group_t, 8);

/// The ids that a channel group can have.
constexpr uint8_t CTC_CHANNEL_AGG_FIRST = 2;
constexpr uint8_t CTC_CHANNEL_AGG_LAST = 35;

/// Trunks 0 to 31, of at most 32 members each.
constexpr uint8_t CTC_LINKAGG_LAST_TRUNK = 31;
constexpr uint8_t CTC_LINKAGG_MAX_MEMBERS = 32;

/// The headers that the trunk hash looks at, in `psc_type_bitmap`, and their fields in the words that follow.
constexpr uint32_t CTC_LINKAGG_PSC_TYPE_L2 = 0x1;
constexpr uint32_t CTC_LINKAGG_PSC_TYPE_IP = 0x2;
constexpr uint32_t CTC_LINKAGG_PSC_TYPE_MPLS = 0x10;
constexpr uint32_t CTC_LINKAGG_PSC_L2_MACSA = 0x10;
constexpr uint32_t CTC_LINKAGG_PSC_L2_MACDA = 0x20;
constexpr uint32_t CTC_LINKAGG_PSC_IP_IPSA = 0x4;
constexpr uint32_t CTC_LINKAGG_PSC_IP_IPDA = 0x8;

/// The chip-wide trunk hash: for each header type in the bitmap, the fields of it that count.
struct ctc_linkagg_psc_t {
    uint32_t psc_type_bitmap;
    uint32_t reserved1[2];
    uint32_t l2_flag;
    uint32_t ip_flag;
    uint32_t reserved2[2];
    uint32_t mpls_flag;
    uint32_t reserved3[3];
};
ASSERT_SIZE(ctc_linkagg_psc_t, 44);
ASSERT_OFFSET(ctc_linkagg_psc_t, l2_flag, 12);
ASSERT_OFFSET(ctc_linkagg_psc_t, ip_flag, 16);
ASSERT_OFFSET(ctc_linkagg_psc_t, mpls_flag, 28);

extern "C" {
int ctc_linkagg_create(ctc_linkagg_group_t* group);
int ctc_linkagg_destroy(uint8_t tid);
/// Members are kept in the order of their addition.
int ctc_linkagg_add_port(uint8_t tid, uint32_t gport);
int ctc_linkagg_remove_port(uint8_t tid, uint32_t gport);
/// `gports` has room for CTC_LINKAGG_MAX_MEMBERS.
int ctc_linkagg_get_member_ports(uint8_t tid, uint32_t* gports, uint8_t* count);
/// Makes the trunk's members exactly these.
int ctc_linkagg_replace_ports(uint8_t tid, uint32_t* gports, uint8_t count);
int ctc_linkagg_set_psc(ctc_linkagg_psc_t* psc);

int sys_goldengate_linkagg_create_channel_agg(uint8_t lchip, ctc_linkagg_group_t* group);
int sys_goldengate_linkagg_add_channel(uint8_t lchip, uint8_t tid, uint16_t gport);
int sys_goldengate_linkagg_remove_channel(uint8_t lchip, uint8_t tid, uint16_t gport);
}
