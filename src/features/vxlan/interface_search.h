// The searches over the VXLAN interfaces. Each answers as a walk of the list from its oldest record would. No
// lock: callers hold the vOLT lock, and a record handed out is valid while they do and it is not deleted.
#pragma once

#include "base/site.h"
#include "features/vxlan/records.h"

#include <cstdint>

// How an NNI template is matched.
constexpr uint32_t VXLAN_FIND_INTF_FLAG_DETAIL = 0; ///< the whole tunnel as described
constexpr uint32_t VXLAN_FIND_INTF_FLAG_TUNNEL = 1; ///< type, outer VLAN and addresses

/// The id of the first interface of the template's kind and VNI that matches it: a UNI by mapping, port and vOLT
/// (and the VLANs its type keys on); an NNI by `mode`. 0, or -7 with `*intf_id` unchanged.
int switch_vxlan_find_interface_by_detail(uint32_t unit, const switch_vxlan_interface* tmpl, uint32_t* intf_id,
                                          uint32_t mode);
/// The answer of a removal's lookup when the interface is not there.
constexpr int kVxlanInterfaceAbsent = 1;

/// switch_vxlan_find_interface_by_detail for a removal, which counts a missing interface as done: 0 with
/// `*intf_id` written; kVxlanInterfaceAbsent, warned in the name of `site`; or the search's failure, reported.
int switch_vxlan_find_interface_to_remove(uint32_t unit, const switch_vxlan_interface* tmpl, uint32_t* intf_id,
                                          uint32_t mode, Site site);

/// The `sequence`-th (from 1) interface of the VNI whose flags share a bit with `flags` (any, for 0). -4 for a
/// sequence below 1, -7 past the last.
int switch_vxlan_find_interface_by_vni(uint32_t unit, uint32_t vni, int32_t sequence, uint32_t flags,
                                       switch_vxlan_interface** out);
/// The same over NNI interfaces on `port`, whatever their port type.
int switch_vxlan_find_nni_by_port(uint32_t unit, uint32_t port, int32_t sequence, uint32_t flags,
                                  switch_vxlan_interface** out);
