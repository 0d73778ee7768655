// The pieces that the VPWS add and update share: building a service's pseudowire side and releasing its
// protection. Caller holds the driver lock.
#pragma once

#include "base/id_pools.h"
#include "features/mpls/vpws.h"

#include <oltswitch/mpls.h>

#include <functional>

/// The reports in which the add and the update differ.
struct PwMessages {
    const char* no_working_tunnel;
    const char* no_pw_nhid;
    const char* no_aps_id;
    const char* aps_push_failed;
};

inline constexpr PwMessages kAddMessages = {
    "get work tunnel id error! \r",
    "alloc pw nhid error! rv=%d \r\n",
    "alloc aps_bridge_id error! rv=%d\r\n",
    "switch_ctc_aps_mpls_nexthop_push_add error!  rv=%d \r\n",
};

inline constexpr PwMessages kUpdateMessages = {
    "get w_tunnel_id error! \r",
    "get pw nhid error! rv=%d\r\n",
    "get aps_bridge_id error! rv=%d\r\n",
    "switch_ctc_aps_mpls_nexthop_push_add error!   rv=%d \r\n",
};

/// Takes an id into `cell`, marking `bit` in `mask`; `failure` when the pool refuses, reported with `format`.
int take_id(switch_ctc_db_idx pool, uint32_t* cell, const char* format, uint32_t& mask, uint32_t bit, int failure);

/// The working tunnel of the pseudowire side into `pw`, whose port type and out port `intf` receives.
int working_tunnel(switch_l2vpn_pw_node& pw, switch_mpls_intf& intf, const PwMessages& messages);

/// The rest of the pseudowire side of a service in `pw`: the protecting tunnel, nexthop id and push nexthop, and when
/// protected its APS bridge. What is taken is marked in `mask`. The tunnel lookups write into the records' `intf`.
int build_pseudowire(switch_l2vpn_pw_node& pw, switch_l2vpn_pw_info* ma_pw_info, switch_l2vpn_pw_info* protect_pw_info,
                     uint32_t* pw_nhid, uint32_t* aps_id, uint32_t& mask, const PwMessages& messages);

/// Removes the protecting label's entry unless `keeps_label` says it stays, destroys the APS bridge and gives its
/// id back, and lowers the protecting tunnel's count. Failures are reported only.
void release_protection(const switch_l2vpn_pw_node& pw, const std::function<bool(uint32_t)>& keeps_label);

/// -4 for a NULL pseudowire cell, or a NULL APS cell of a protected service.
int check_service_cells(const uint32_t* pw_nhid, const switch_l2vpn_pw_info* protect_pw_info, const uint32_t* aps_id);

void trace_service_cells(int32_t unit, const uint32_t* ac_nhid, const uint32_t* pw_nhid, const uint32_t* aps_id,
                         const VlanList* list);
void trace_list(const VlanList* list);
