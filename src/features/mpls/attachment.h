// The attachment circuits of VPLS instances. A circuit joins its instance by its ingress VLAN mapping, its
// VLAN-edit nexthop in the FID's flood entry, and its logic port bound to that nexthop. Caller holds the driver lock.
#pragma once

#include "base/id_pools.h"
#include "base/site.h"
#include "features/mpls/l2vpn_records.h"

/// Adds the circuit to its instance. `*nhid` and `*logic_port` are id cells; the ids tried stay written back. A
/// failed add leaves the chip as it was.
int switch_ctc_vpls_ac_entry_add(int32_t unit, const switch_l2vpn_ac_info* info, uint32_t* nhid, uint32_t* logic_port);

/// Removes the VPLS circuit of the key, going on past failed steps: 0, SWITCH_E_NOT_FOUND when only its mapping
/// was missing, or the failure mask. A VPWS circuit counts as not found.
int switch_ctc_vpls_ac_entry_del(int32_t unit, const switch_l2vpn_ac_info* info);

/// The checks of a circuit's key that the adds and deletes share: -4 with the argument line.
int check_ac_vlans(const l2Info& key, const char* svid_name, const char* cvid_name);

/// Gives an id back to its pool, reporting a failure with `format` (id, code). The pool's result.
int free_l2vpn_id(switch_ctc_db_idx pool, uint32_t id, const char* format, Site site = Site::here());
