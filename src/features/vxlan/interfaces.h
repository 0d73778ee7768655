// The VXLAN interfaces as a whole: the NNI add (an L3 interface for the outer VLAN, a termination entry for a
// decapsulating NNI, an IP-tunnel nexthop for an encapsulating one), the lookup by id, the delete of either kind
// with every chip part it made, the twin test and the listing. UNIs are added in uni_interface.h. No lock:
// callers hold the vOLT lock.
#pragma once

#include "base/site.h"
#include "base/terminal.h"
#include "features/vxlan/records.h"

#include <cstdint>

/// Creates an NNI of the VNI (bound on first use) as `desc` says, with `flags`, and gives its id. -4 for a bad
/// unit, a null description, an encapsulating one on a port that is not an uplink, or a port type other than 0
/// and 1; else the failing step's code with what this call made undone (the L3 interface and the binding stay):
/// -14 without interface ids, -2 without memory.
int switch_add_vxlan_nni_interface(int32_t unit, uint32_t vni, const vxlan_nni_interface* desc, uint32_t flags);

/// Gives `record` a new interface id and appends it to the interface list; on a failure the id is given back. 0;
/// the allocator's code (-14 without ids), reported in the name of `site` by `id_failure`, a format of that code;
/// -2 without memory.
[[gnu::format(printf, 2, 0)]] int record_vxlan_interface(switch_vxlan_interface* record, const char* id_failure,
                                                         Site site);

/// The record itself, 0; -7 when there is none.
int switch_get_vxlan_interface(uint32_t vxlan_interface_id, switch_vxlan_interface** out);

/// Removes the interface with what it made in the chip, its flood membership first, and gives its id back. -7 for
/// an unknown id, -4 for a record of another kind; else 0, whatever the chip said.
int switch_delete_vxlan_interface(uint32_t unit, uint32_t vxlan_interface_id);

/// 1 when another interface of the VNI of the same kind sits on the same port with the same gports, 0 when none,
/// or the lookup's code.
int switch_get_same_port_intf_exist(uint32_t unit, uint32_t vni, uint32_t interface_id);

/// Lists every interface, or with `type` 1 those of `vni`, in creation order. 0.
int switch_show_vxlan_interface(uint32_t unit, uint32_t vni, uint32_t type, Terminal* vty);
