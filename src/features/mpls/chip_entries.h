// Single chip entries of MPLS: ILM entries in the chip's label table, and the routes that steer an FTN's prefix
// into its push nexthop. No state and no lock: the caller holds the driver lock.
#pragma once

#include "features/mpls/records.h"

#include <oltswitch/mpls.h>

/// Installs the entry of the tunnel label, or when there is none of the VPN label in VRF `intf.vrf_id`; with
/// `is_lkup` the payload is looked up again and `nhid` is not used. 0, SWITCH_MPLS_E_NO_LABEL, or the SDK's code.
int switch_ctc_ilm_entry_add(uint32_t unit, uint32_t nhid, const switch_mpls_ilm_info* info);

/// As switch_ctc_ilm_entry_add toward the MPLS loopback port, a VPN label entering with its VRF's logic port.
/// -4 for a VPN label of a VRF above 63.
int switch_ctc_ilm_loop_entry_add(uint32_t unit, const switch_mpls_ilm_info* info);

/// Removes the entries of both labels, each unless it is no label; the two results OR-ed.
int switch_ctc_ilm_entry_del(uint32_t unit, uint32_t tunnel_label, uint32_t vpn_label);

/// Removes the entry of a pseudowire's incoming VC label, reporting a failure at `site`. The delete's result.
int remove_vc_label(uint32_t label, Site site = Site::here());

/// The nexthop of the entry of `label` into `*nhid`; the SDK's code, and `*nhid` untouched, when there is none.
int switch_ctc_ilm_entry_get(uint32_t unit, uint32_t label, uint32_t* nhid);

/// The route of the tunnel prefix in VRF 0, or with `is_vpn` of the VPN prefix in VRF `vrf_id`, to `nhid`. The
/// SDK's result.
int switch_ctc_ipuc_entry_add(uint32_t unit, uint32_t nhid, const switch_mpls_intf* intf, uint32_t is_vpn);
int switch_ctc_ipuc_entry_del(uint32_t unit, uint32_t nhid, const switch_mpls_intf* intf, uint32_t is_vpn);
