// The chip SDK's statistics: ids that ACL entries and forwarding instances count into, and the ports' MAC counters.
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

enum ctc_mac_stats_dir : uint8_t {
    CTC_STATS_MAC_STATS_RX = 0,
    CTC_STATS_MAC_STATS_TX = 1,
};

enum ctc_mac_stats_mode : uint8_t {
    CTC_STATS_MODE_PLUS = 0,
    CTC_STATS_MODE_DETAIL = 1,
};

constexpr int CTC_STATS_MAC_COUNTERS = 63;

/// A port's MAC counters of one direction. Which counter counts what depends on the direction.
struct ctc_mac_stats_t {
    uint8_t stats_mode; ///< ctc_mac_stats_mode; the caller sets it
    uint8_t reserved[7];
    uint64_t counters[CTC_STATS_MAC_COUNTERS];
};
ASSERT_OFFSET(ctc_mac_stats_t, counters, 8);
ASSERT_SIZE(ctc_mac_stats_t, 512);

extern "C" {
/// Refuses an id in use.
int ctc_stats_create_statsid(ctc_stats_statsid_t* statsid);
int ctc_stats_destroy_statsid(uint32_t stats_id);
int ctc_stats_get_stats(uint32_t stats_id, ctc_stats_basic_t* stats);
int ctc_stats_clear_stats(uint32_t stats_id);
/// Only the detail mode is served.
int ctc_stats_get_mac_stats(uint32_t gport, uint8_t dir, ctc_mac_stats_t* stats);
int ctc_stats_clear_mac_stats(uint32_t gport, uint8_t dir);
}
