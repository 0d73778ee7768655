// The chip SDK's port isolation: which isolation id a port carries, which ids a source id may not forward to for
// each kind of packet, and whether a frame may leave through the port it came in on.
#pragma once

#include <ctc/port.h>
#include <layout.h>

#include <cstdint>

constexpr uint32_t CTC_PORT_RESTRICTION_PORT_ISOLATION = 3;

/// The restriction of one port: its isolation id, 0 for none.
struct ctc_port_restriction_t {
    uint32_t mode; ///< CTC_PORT_RESTRICTION_*
    uint32_t dir;  ///< CTC_BOTH_DIRECTION
    uint16_t isolated_id;
    uint16_t reserved;
};
ASSERT_SIZE(ctc_port_restriction_t, 12);
ASSERT_OFFSET(ctc_port_restriction_t, isolated_id, 8);

// Kinds of packet that an isolation applies to; 0 is every kind.
constexpr uint8_t CTC_PORT_ISOLATION_UNKNOWN_UCAST = 0x01;
constexpr uint8_t CTC_PORT_ISOLATION_UNKNOWN_MCAST = 0x02;
constexpr uint8_t CTC_PORT_ISOLATION_KNOWN_MCAST = 0x04;
constexpr uint8_t CTC_PORT_ISOLATION_BCAST = 0x08;
constexpr uint8_t CTC_PORT_ISOLATION_KNOWN_UCAST = 0x10;
constexpr uint8_t CTC_PORT_ISOLATION_ALL = 0;

constexpr int kIsolationBitmapWords = 16;
constexpr uint32_t kIsolationIdCount = kIsolationBitmapWords * 32;

/// The destination ids that packets of `isolation_pkt_type` from source id `gport` may not reach.
struct ctc_port_isolation_t {
    uint8_t use_isolation_id; ///< 1: `gport` is a source isolation id
    uint8_t reserved[2];
    uint8_t isolation_pkt_type; ///< CTC_PORT_ISOLATION_*
    uint32_t gport;
    uint32_t isolated_bitmap[kIsolationBitmapWords]; ///< id n is bit n % 32 of word n / 32
};
ASSERT_SIZE(ctc_port_isolation_t, 72);
ASSERT_OFFSET(ctc_port_isolation_t, isolation_pkt_type, 3);
ASSERT_OFFSET(ctc_port_isolation_t, gport, 4);
ASSERT_OFFSET(ctc_port_isolation_t, isolated_bitmap, 8);

extern "C" {
int ctc_port_set_restriction(uint32_t gport, const ctc_port_restriction_t* restriction);
int ctc_port_set_isolation(uint8_t lchip, const ctc_port_isolation_t* isolation);
int ctc_port_get_isolation(uint8_t lchip, ctc_port_isolation_t* isolation);
int ctc_port_set_reflective_bridge_en(uint32_t gport, bool enable);
/// Whether the chip's nexthops may send a bridged frame back out of the port it came in on.
int sys_goldengate_nh_set_reflective_brg_en(uint8_t lchip, uint8_t enable);
}
