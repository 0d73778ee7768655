// The attachment circuits of VPLS instances. A circuit joins its instance by its ingress VLAN mapping, its
// VLAN-edit nexthop in the FID's flood entry, and its logic port bound to that nexthop. Caller holds the driver lock.
#pragma once

#include "base/rollback.h"
#include "base/site.h"
#include "features/mpls/l2vpn_records.h"

#include <oltswitch/mpls.h>

/// Adds the circuit to its instance. `*nhid` and `*logic_port` are id cells; the ids tried stay written back. A
/// failed add leaves the chip as it was.
int switch_ctc_vpls_ac_entry_add(int32_t unit, const switch_l2vpn_ac_info* info, uint32_t* nhid, uint32_t* logic_port);

/// Removes the VPLS circuit of the key, going on past failed steps: 0, SWITCH_E_NOT_FOUND when only its mapping
/// was missing, or the failure mask. A VPWS circuit counts as not found.
int switch_ctc_vpls_ac_entry_del(int32_t unit, const switch_l2vpn_ac_info* info);

/// The checks of a circuit's key that the adds and deletes share: -4 with the argument line, reported at `site`.
int check_ac_vlans(const l2Info& key, const char* svid_name, const char* cvid_name, Site site = Site::here());

// What circuits and pseudowires share as members of an instance. Failures are reported in `site`'s name.

/// Adds `nhid` to `fid`'s flood entry and binds `logic_port` to it, each undone by `rollback`: 0,
/// SWITCH_MPLS_E_FLOOD or SWITCH_MPLS_E_LOGIC_PORT_BIND.
int join_flood(uint16_t fid, uint32_t nhid, uint16_t logic_port, Rollback& rollback, Site site = Site::here());
/// Unbinds `logic_port` and takes `nhid` out of `fid`'s flood entry, each tried whatever the other gave; the
/// failed steps' delete bits.
uint32_t leave_flood(uint16_t fid, uint32_t nhid, uint16_t logic_port, Site site = Site::here());
/// Gives a member's nexthop id and logic port back to their pools; the failed frees' delete bits.
uint32_t free_member_ids(uint32_t nhid, uint16_t logic_port, Site site = Site::here());
