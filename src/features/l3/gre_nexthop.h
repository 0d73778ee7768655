// The host's shared GRE nexthops: packets routed to one leave with an outer IPv4 header and a GRE header. Every
// caller holds the driver lock. Addresses are 4 bytes in network order.
#pragma once

#include "base/types.h"

/// Creates (`is_add` SWITCH_NH_ADD) or rewrites chip IP-tunnel nexthop `nhid`; `sip` and `dip` in host order,
/// `gre_key` negative for none, `ivid` unused. SWITCH_E_INTERNAL when `vid` has no L3 interface.
int switch_ctc_add_nh_gre(int unit, Gport gport, const uint8_t* mac, VlanId vid, VlanId ivid, uint32_t sip,
                          uint32_t dip, int32_t gre_key, NexthopId nhid, uint32_t is_add);

/// As switch_ctc_add_ip_nexthop, with the tunnel's addresses and key among the parameters. Any negative key is
/// none; `gre_checksum_en` has no effect.
int switch_ctc_add_gre_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid, VlanId ivid,
                               const uint8_t* sip, const uint8_t* dip, int32_t gre_key, uint32_t gre_checksum_en,
                               uint32_t* nhid);

/// Releases one user; the last removes the nexthop and frees its id. SWITCH_E_NOT_FOUND for an unknown id.
int switch_ctc_del_gre_nexthop(int unit, uint32_t nhid);

/// Gives nexthop `nhid` new parameters, in the chip and in its record; its id and users stay. 0 without action when
/// they are its own already, SWITCH_E_EXISTS when another nexthop has them, SWITCH_E_NOT_FOUND for an unknown id.
int switch_ctc_update_gre_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid,
                                  VlanId ivid, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                                  uint32_t gre_checksum_en, uint32_t nhid);
