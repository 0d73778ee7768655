// The chip SDK's statistics ids: counters that ACL entries and forwarding instances count into.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_stats_statsid_type : uint8_t {
    CTC_STATS_STATSID_TYPE_ACL = 2,
    CTC_STATS_STATSID_TYPE_FID = 13,
};

struct ctc_stats_statsid_t {
    uint8_t type; ///< ctc_stats_statsid_type
    uint8_t dir;  ///< 0 ingress, 1 egress
    uint8_t acl_priority;
    uint8_t reserved;
    uint32_t stats_id;
    union {
        uint16_t fid;
    } statsid;
};
ASSERT_SIZE(ctc_stats_statsid_t, 12);

struct ctc_stats_basic_t {
    uint64_t packet_count;
    uint64_t byte_count;
};
ASSERT_SIZE(ctc_stats_basic_t, 16);
ASSERT_OFFSET(ctc_stats_basic_t, byte_count, 8);

extern "C" {
/// Refuses an id in use.
int ctc_stats_create_statsid(ctc_stats_statsid_t* statsid);
int ctc_stats_destroy_statsid(uint32_t stats_id);
int ctc_stats_get_stats(uint32_t stats_id, ctc_stats_basic_t* stats);
int ctc_stats_clear_stats(uint32_t stats_id);
}
