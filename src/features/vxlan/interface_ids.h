// The pool of VXLAN interface ids, 1 to 32000, handed out first in, first out: an id that is given back comes out
// again only after every other free id. A free and a used list over one node per id, so that an id not in use
// cannot be given back and no id is listed twice. No lock: callers hold the vOLT lock.
#pragma once

#include <cstdint>

/// Start-up: every id on the free list, ascending. 0.
int switch_vxlan_intf_id_init();

/// Append `id` to the free (used) list: 0; -14 when it is outside 1..VXLAN_INTF_ID_MAX or already on a list.
int switch_vxlan_free_intf_id_add(uint32_t id);
int switch_vxlan_used_intf_id_add(uint32_t id);
/// Take `id` off the free (used) list: -7 when it is not there, else 0.
int switch_vxlan_free_intf_id_delete(uint32_t id);
int switch_vxlan_used_intf_id_delete(uint32_t id);

/// Moves the first free id to the used list and writes it: 0, or -14 when no id is free.
int switch_alloc_vxlan_interface_id(uint32_t* id);
/// Moves `id` back to the end of the free list: 0; -7, reported, when it is not in use.
int switch_free_vxlan_interface_id(uint32_t id);
