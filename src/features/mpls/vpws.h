// VPWS services: one attachment circuit joined point to point to a pseudowire, and optionally to a protecting one
// through an APS bridge, without FID or logic port. Caller holds the driver lock.
#pragma once

#include "base/site.h"
#include "features/mpls/l2vpn_records.h"

#include <oltswitch/mpls.h>

/// The S-VLANs that a circuit is mapped for, one mapping each, in place of its key's own S-VLAN.
struct VlanList {
    const uint16_t* vlans;
    uint32_t count;
};

/// Adds the service; `*ac_nhid`, `*pw_nhid` and, when protected, `*aps_id` are id cells. A failed add leaves the
/// chip as it was. The tunnel lookups write their port type and out port into the host's `intf`s.
int switch_ctc_vpws_entry_add(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                              switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid,
                              uint32_t* aps_id);

/// Replaces the pseudowires of the service of the circuit's key: the new ones are complete and the circuit leads
/// to them before the old ones are released, whose failures are only reported.
int switch_ctc_vpws_entry_update(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                                 switch_l2vpn_pw_info* protect_pw_info, uint32_t* pw_nhid, uint32_t* aps_id);

/// Deletes the service of the circuit's key, whose pseudowire must answer to `ma_pw_info->pwid`, going on past
/// failed steps: 0, SWITCH_E_NOT_FOUND when only the mapping was missing, or the failure mask.
int switch_ctc_vpws_entry_del(int32_t unit, const switch_l2vpn_ac_info* ac_info,
                              const switch_l2vpn_pw_info* ma_pw_info);

/// Switches the APS bridge of the pseudowire `pwid` (working or protecting) to the protecting path when
/// `protect_en`, else the working one. 0 and nothing done when no pseudowire answers.
int switch_ctc_pw_group_switch(uint32_t unit, uint32_t pwid, uint32_t protect_en);

/// The circuit's VLANs and the working pseudowire's incoming label: -4 with the argument line.
int switch_ctc_vpws_param_check(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* pw_info);

/// The APS bridge `aps_bridge_id` between the two pseudowires' tunnel gports; -18 unless both leave by a gport.
int switch_ctc_create_aps_group(uint32_t unit, uint32_t aps_bridge_id, const switch_l2vpn_pw_info* ma_pw_info,
                                const switch_l2vpn_pw_info* protect_pw_info);

/// The add and the delete with the circuit mapped for each S-VLAN of `list` (null: its own key), reporting in the
/// name of `site`'s operation. A failed add is undone by the release, which reports in its own name, in its order:
/// the labels' entries, the VLAN-edit and push nexthops, the mapping, the APS bridge, the ids, the nodes.
int vpws_add(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
             switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid, uint32_t* aps_id,
             const VlanList* list, Site site);
int vpws_del(int32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info,
             const VlanList* list, Site site);
