// Where remote mirroring sends frames: the outer header it adds, and the internal loop port they leave by. The
// remote-mirror operations write it; a rule's remote-mirror action mirrors to its loop port.
#pragma once

#include <cstdint>

struct switch_remote_mirror_destination_info_t {
    uint32_t mirror_dst_port; ///< a logical port (port type 0) or a trunk id (port type 1)
    uint32_t port_type;
    uint32_t vid; ///< outer VLAN of the added header; 0: untagged
    uint32_t pri;
    uint32_t sip; ///< outer IPv4 addresses, a.b.c.d as a << 24 | b << 16 | c << 8 | d
    uint32_t dip;
    uint32_t dscp;
    uint32_t l4_src_port;
    uint32_t l4_dst_port;
    uint8_t smac[6];
    uint8_t dmac[6];
    uint32_t add_udp_header_nexthop; ///< the tunnel nexthop that adds the header; 0: none
    uint32_t loop_mirror_dst_gport;  ///< 0: no loop port yet
    uint32_t loop_mirror_nexthop;
    uint32_t scl_id; ///< always 0
};

/// Zero until the mirroring start-up step. Readers and writers hold the driver lock or run at start-up.
extern switch_remote_mirror_destination_info_t g_switch_remote_mirror_destination_info;
