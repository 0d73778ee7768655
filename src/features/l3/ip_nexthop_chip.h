// Programs one IP nexthop into the chip. It changes no software table.
#pragma once

#include "base/site.h"
#include "base/types.h"

constexpr uint32_t SWITCH_NH_ADD = 1; ///< the `is_add` that creates; any other value rewrites

/// Creates or rewrites chip nexthop `nhid`: an IP unicast nexthop when `ivid` is 0, else a misc nexthop that writes
/// both tags with the out VLAN's router MAC as source. SWITCH_E_INTERNAL when `vid` has no L3 interface or its
/// router MAC cannot be read; else the SDK's result. Caller holds the driver lock.
int switch_ctc_add_nh_ipuc(int unit, Gport gport, const uint8_t* mac, VlanId vid, VlanId ivid, NexthopId nhid,
                           uint32_t is_add);

/// The id of VLAN `vid`'s interface for a nexthop on it; SWITCH_E_INTERNAL, reported as a warning, when it has none.
int nexthop_interface(VlanId vid, uint16_t* l3if_id, Site site = Site::here());
