// Remote mirroring's destination: the outer Ethernet, IPv4 and UDP header that mirrored frames get, and the tunnel
// nexthop behind the internal loop port that the remote-mirror rules mirror into. The record itself lives in
// core/classify, where the rule engine reads its loop port.
//
// The setter and getter run under the driver lock; start-up runs before any other road.
#pragma once

#include "base/site.h"

#include <cstdint>

/// Start-up: clears the destination, allocates the loop port, switches learning off on it and points it at
/// nexthop 1 until a destination is set. 0, or the allocation's code with the loop port left 0.
int switch_ctc_remote_mirror_init();

/// Sets the destination: a logical port (`port_type` 0, reached through its first gport in vOLT 0) or a trunk
/// (`port_type` 1, 0 to 31). -4, nothing changed, for a bad type or trunk; 0, nothing changed, for a port without
/// a gport, whatever the MACs; then -4, nothing changed, for a null MAC. Then the fields are stored, the old tunnel
/// nexthop is removed and a new one built. A build that fails points the loop port at nexthop 1 and returns its
/// code.
int switch_ctc_set_remote_mirror_global_config(uint32_t unit, uint32_t port, uint32_t port_type, uint16_t vid,
                                               uint32_t pri, uint32_t sip, uint32_t dip, uint32_t dscp,
                                               uint32_t l4_src_port, uint32_t l4_dst_port, const uint8_t* smac,
                                               const uint8_t* dmac);

/// Copies the stored destination out. -4 at the first null output, nothing written.
int switch_ctc_get_remote_mirror_global_config(uint32_t unit, uint32_t* mirror_dst_port, uint32_t* port_type,
                                               uint16_t* vid, uint32_t* pri, uint32_t* sip, uint32_t* dip,
                                               uint32_t* dscp, uint32_t* l4_src_port, uint32_t* l4_dst_port,
                                               uint8_t* smac, uint8_t* dmac);

/// An IP-tunnel nexthop that wraps a frame in UDP over IPv4 (TTL 64) and sends it to `dest_gport`, tagged with
/// `vid` unless it is 0. -4 for a null pointer; -1 when no nexthop id is free; the SDK's code with the id given
/// back.
int switch_ctc_add_udp_ip_tunnel_nexthop(uint32_t unit, uint16_t dest_gport, uint16_t vid, const uint8_t* smac,
                                         const uint8_t* dmac, uint32_t sip, uint32_t dip, uint8_t dscp,
                                         uint16_t l4_src_port, uint16_t l4_dst_port, uint32_t* nexthop_id);

/// Removes a tunnel nexthop that the builder made and gives its id back; failures are reported in the name of
/// `site`, the operation that drops the nexthop.
void switch_ctc_remove_udp_ip_tunnel_nexthop(uint32_t nexthop_id, Site site = Site::here());
