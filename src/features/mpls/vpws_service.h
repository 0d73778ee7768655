// The pieces that the VPWS add and update share: building a service's pseudowire side, each step's undo in a
// Rollback, the release that runs that undo when they fail, and releasing a protecting pseudowire. Every report
// names an operation: a building piece takes the site of the one it serves, and an undo step names the release.
// Caller holds the driver lock.
#pragma once

#include "base/rollback.h"
#include "base/site.h"
#include "features/mpls/vpws.h"

#include <oltswitch/mpls.h>

#include <functional>

/// Whether a pseudowire side is built for a new service or to replace the one of a service: a few reports differ.
enum class PwBuild { add, update };

// The undo steps make up the release of a failed add or update, an operation of its own: they report in its name
// what they give back, at param level when it worked and at error level when it failed. A nexthop or bridge that
// stays in the chip keeps its id: its undo forgets the id in the node, so that nothing gives it back.

/// Releases what a failed add, update or add test took: runs `undo`, its steps so far, in reverse, which is the
/// order of a service's release: the labels' entries, the VLAN-edit and push nexthops, the mapping, the APS bridge,
/// the ids, the nodes. A step that fails is reported and the others still run.
void switch_ctc_vpws_release_resouce(Rollback& undo);

/// Reports the pseudowire node freed; the nodes stay on the stack until they are listed.
void release_pw_node();

/// Gives a node's nexthop id back, unless it was not taken (0) or is kept; `side`, "ac" or "pw", names the node in
/// the reports.
void release_nhid(uint32_t nhid, const char* side);

/// Removes the entry of incoming VC label `label` that the operation added.
void release_vc_label(uint32_t label);

/// The working tunnel of the pseudowire side into `pw`, whose port type and out port `intf` receives.
int working_tunnel(switch_l2vpn_pw_node& pw, switch_mpls_intf& intf, PwBuild build, Site site);

/// The pseudowire's nexthop id from cell `pw_nhid` into `pw`; its undo is the caller's.
int take_pw_nhid(switch_l2vpn_pw_node& pw, uint32_t* pw_nhid, PwBuild build, Site site);

/// When `protect_pw_info` is given: the protecting tunnel, the APS bridge id from cell `aps_id` and the bridge,
/// each undone by `rollback`. The tunnel lookup writes into `protect_pw_info->intf`.
int protect(switch_l2vpn_pw_node& pw, const switch_l2vpn_pw_info* ma_pw_info, switch_l2vpn_pw_info* protect_pw_info,
            uint32_t* aps_id, PwBuild build, Rollback& rollback, Site site);

/// The push nexthop of the pseudowire side, over the APS bridge when protected; undone by `rollback`.
int push(switch_l2vpn_pw_node& pw, const switch_l2vpn_pw_info* ma_pw_info, const switch_l2vpn_pw_info* protect_pw_info,
         PwBuild build, Rollback& rollback, Site site);

/// Removes the protecting label's entry unless `keeps_label` says it stays, destroys the APS bridge and gives its
/// id back, and lowers the protecting tunnel's count. Failures are reported only.
void release_protection(const switch_l2vpn_pw_node& pw, const std::function<bool(uint32_t)>& keeps_label, Site site);

/// -4 for a NULL pseudowire cell, or a NULL APS cell of a protected service.
int check_service_cells(const uint32_t* pw_nhid, const switch_l2vpn_pw_info* protect_pw_info, const uint32_t* aps_id,
                        Site site);
