// How the chip meets an attachment circuit: the ingress VLAN mapping of its key, which gives its frames a FID and
// logic port (VPLS) or a nexthop (VPWS), the VLAN-edit nexthop toward it, and the binding of a logic port to the
// nexthop that its learned addresses go to. No state; the caller holds the driver lock.
#pragma once

#include "base/site.h"
#include "base/types.h"
#include "features/mpls/l2vpn_records.h"

#include <ctc/vlan_mapping.h>
#include <oltswitch/mpls.h>

/// The gport of a circuit key: a logical port's subport, a trunk's gport or the gport itself; -18 for another
/// port type, and with `refuse_port_0` for a logical port that resolves to local port 0 (the timing FPGA's).
int ac_gport(const l2Info& key, bool refuse_port_0, Gport* gport, Site site = Site::here());

/// Whether this card's chip programs the mapping of `gport`: a trunk always, a port when its chip is ours. A
/// refusal is traced in `site`'s name.
bool maps_here(const l2Info& key, Gport gport, Site site = Site::here());

/// The key part of the chip's mapping record: the VLANs that are not 65535.
ctc_vlan_mapping_t mapping_key(const l2Info& key);

/// The mapping of the key: VPLS (`is_vpls` 1) into `fid` from `logic_port`, else VPWS to nexthop `nhid`. 0 without
/// a change on the card whose chip does not own the gport; -18 for a bad key; else the SDK's result.
int switch_l2vpn_vlan_mapping_add(uint32_t unit, uint32_t nhid, const l2Info* key, uint16_t logic_port, uint16_t fid,
                                  uint32_t is_vpls);
/// As the add, replacing the mapping of the key.
int switch_l2vpn_vlan_mapping_update(uint32_t unit, uint32_t nhid, const l2Info* key, uint16_t logic_port, uint16_t fid,
                                     uint32_t is_vpls);
int switch_l2vpn_vlan_mapping_del(uint32_t unit, const l2Info* key);
/// The nexthop that the key's mapping gives into `*nhid` (left alone when it gives none); -1 when the chip has no
/// such mapping, -18 for a bad key.
int switch_l2vpn_vlan_mapping_get_nhid(uint32_t unit, const l2Info* key, uint32_t* nhid);

/// The VLAN-edit nexthop `nhid` toward the key's gport, on either card, for traffic of `logic_port` when not 0.
int switch_ctc_nh_xlate_add(uint32_t unit, uint32_t nhid, const l2Info* key, uint16_t logic_port,
                            const switch_l2vpn_vlan_edit* edit);

/// Binds `logic_port` to `nhid`; 0 unbinds. The SDK's result.
int switch_ctc_set_nhid_by_logic_port(uint32_t unit, uint16_t logic_port, uint32_t nhid);
