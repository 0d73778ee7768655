// The chip SDK's IP multicast groups, found by their address key.
#pragma once

#include <ctc/ipuc.h>
#include <layout.h>

#include <cstdint>

enum ctc_ipmc_flag_t : uint32_t {
    CTC_IPMC_FLAG_DEFAULT_ENTRY = 0x20000, ///< the group of traffic that matches no other
    CTC_IPMC_FLAG_L2MC = 0x1000,           ///< bridged, not routed
};

enum ctc_ipmc_member_type_t : uint8_t {
    CTC_IPMC_MEMBER_L3IF = 2, ///< a port in a VLAN
};

constexpr int CTC_IPMC_MAX_MEMBER_PER_GROUP = 16;

/// The key of a group. Addresses are in host order, an IPv4 address in the first word.
struct ctc_ipmc_addr_t {
    uint32_t vrfid;
    uint32_t src_addr[4];
    uint32_t group_addr[4];
};
ASSERT_SIZE(ctc_ipmc_addr_t, 36);

struct ctc_ipmc_member_t {
    uint32_t global_port;
    uint16_t vlan_id;
    uint8_t l3_if_type;
    uint8_t reserved;
};
ASSERT_SIZE(ctc_ipmc_member_t, 8);

struct ctc_ipmc_group_info_t {
    uint32_t group_id;
    uint8_t ip_version;
    uint8_t src_ip_mask_len;
    uint8_t group_ip_mask_len;
    uint8_t member_number;
    uint32_t flag;
    uint32_t nhid; ///< the one destination of a default group
    ctc_ipmc_addr_t address;
    ctc_ipmc_member_t member[CTC_IPMC_MAX_MEMBER_PER_GROUP];
};
ASSERT_SIZE(ctc_ipmc_group_info_t, 180);
ASSERT_OFFSET(ctc_ipmc_group_info_t, ip_version, 4);
ASSERT_OFFSET(ctc_ipmc_group_info_t, flag, 8);
ASSERT_OFFSET(ctc_ipmc_group_info_t, address, 16);
ASSERT_OFFSET(ctc_ipmc_group_info_t, member, 52);

extern "C" {
int ctc_ipmc_add_group(const ctc_ipmc_group_info_t* group);
int ctc_ipmc_remove_group(const ctc_ipmc_group_info_t* group);
/// The first `member_number` members join or leave.
int ctc_ipmc_add_member(const ctc_ipmc_group_info_t* group);
int ctc_ipmc_remove_member(const ctc_ipmc_group_info_t* group);
}
