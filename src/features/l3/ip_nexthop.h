// The host's shared IP nexthops: find-or-create with users counted, release, rewrite. Every caller holds the
// driver lock.
#pragma once

#include "base/site.h"
#include "base/types.h"

/// Finds the nexthop to (`port_type`, `port_tgid`), `vid`, `ivid` and `mac` and counts one user more, or creates
/// it. `port_type` 1 is a trunk id, 2 a gport; 0 gives SWITCH_E_PORT. A non-zero `*nhid` is the id wanted, 0 any;
/// the id is written back. SWITCH_NH_EXISTS_ELSEWHERE when the parameters exist under another wanted id.
int switch_ctc_add_ip_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid, VlanId ivid,
                              uint32_t* nhid);

/// Releases one user; the last removes the nexthop and frees its id. SWITCH_E_NOT_FOUND for an unknown id.
int switch_ctc_del_ip_nexthop(int unit, uint32_t nhid);

/// Rewrites chip nexthop `nhid` with new parameters, and its record when it has one; its users stay.
int switch_ctc_update_ip_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid,
                                 VlanId ivid, uint32_t nhid);

/// The gport of a nexthop's out port: a trunk id or a gport, as `port_type` says (1 or 2).
Gport nexthop_gport(int port_type, uint32_t port_tgid);

/// The argument checks of the nexthop adds and updates that name a port: SWITCH_E_PARAM for a value outside its
/// range, SWITCH_E_PORT for a logical port.
int check_nexthop_port(int port_type, Site site = Site::here());
