// The pool of VXLAN interface ids, 1 to 32000, handed out first in, first out: an id that is given back comes out
// again only after every other free id. A free and a used list, each searched by id through an index, so that an
// id not in use cannot be given back. No lock: callers hold the vOLT lock.
#pragma once

#include <cstdint>

/// Start-up: every id on the free list, ascending. 0; an id that finds no memory is left out.
int switch_vxlan_intf_id_init();

/// Append `id` to the free (used) list: -14 without memory, else 0.
int switch_vxlan_free_intf_id_add(uint32_t id);
int switch_vxlan_used_intf_id_add(uint32_t id);
/// Take the oldest entry of `id` off the free (used) list: -7 when it holds none, else 0.
int switch_vxlan_free_intf_id_delete(uint32_t id);
int switch_vxlan_used_intf_id_delete(uint32_t id);

/// Moves the first free id to the used list and writes it: 0, or -14 when no id is free.
int switch_alloc_vxlan_interface_id(uint32_t* id);
/// Moves `id` back to the end of the free list: 0; -7, reported, when it is not in use; -14 without memory.
int switch_free_vxlan_interface_id(uint32_t id);
