// The chip SDK's packet parser settings: which header fields the load-balancing hashes read.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_parser_ecmp_hash_kind_t : uint32_t {
    CTC_PARSER_ECMP_HASH_IP = 0x1,
    CTC_PARSER_ECMP_HASH_MPLS = 0x4,
    CTC_PARSER_ECMP_HASH_L2 = 0x20,
};

enum ctc_parser_ecmp_ip_field_t : uint32_t {
    CTC_PARSER_IP_ECMP_HASH_IPSA = 0x8,
    CTC_PARSER_IP_ECMP_HASH_IPDA = 0x10,
};

enum ctc_parser_ecmp_l2_field_t : uint32_t {
    CTC_PARSER_L2_ECMP_HASH_MACSA = 0x2,
    CTC_PARSER_L2_ECMP_HASH_MACDA = 0x4,
};

enum ctc_parser_ecmp_mpls_field_t : uint32_t {
    CTC_PARSER_MPLS_ECMP_HASH_DEFAULT = 0x20,
};

struct ctc_parser_ecmp_hash_ctl_t {
    uint32_t hash_type_bitmap;
    uint32_t reserved0[2];
    uint32_t ip_flag;
    uint32_t reserved1;
    uint32_t mpls_flag;
    uint32_t reserved2[2];
    uint32_t l2_flag;
    uint32_t reserved3[2];
};
ASSERT_SIZE(ctc_parser_ecmp_hash_ctl_t, 44);
ASSERT_OFFSET(ctc_parser_ecmp_hash_ctl_t, ip_flag, 12);
ASSERT_OFFSET(ctc_parser_ecmp_hash_ctl_t, mpls_flag, 20);
ASSERT_OFFSET(ctc_parser_ecmp_hash_ctl_t, l2_flag, 32);

extern "C" {
int ctc_parser_set_ecmp_hash_field(const ctc_parser_ecmp_hash_ctl_t* hash_ctl);
int ctc_parser_get_ecmp_hash_field(ctc_parser_ecmp_hash_ctl_t* hash_ctl);
}
