// The host's MPLS records, pinned to the layout that the host compiles against, and what the driver reads in them.
#pragma once

#include "base/id_pools.h"
#include "base/site.h"
#include "base/types.h"

#include <layout.h>
#include <oltswitch/mpls.h>

#include <cstddef>
#include <cstdint>

ASSERT_SIZE(switch_mpls_label, 12);
ASSERT_SIZE(switch_mpls_intf, 60);
ASSERT_OFFSET(switch_mpls_intf, out_vid, 14);
ASSERT_OFFSET(switch_mpls_intf, vrf_id, 16);
ASSERT_OFFSET(switch_mpls_intf, tunnel_ip_type, 18);
ASSERT_OFFSET(switch_mpls_intf, tunnel_ip, 20);
ASSERT_OFFSET(switch_mpls_intf, vpn_ip_type, 36);
ASSERT_OFFSET(switch_mpls_intf, vpn_ip, 40);
ASSERT_SIZE(switch_mpls_ftn_info, 88);
ASSERT_OFFSET(switch_mpls_ftn_info, intf, 4);
ASSERT_OFFSET(switch_mpls_ftn_info, tunnel_label, 64);
ASSERT_OFFSET(switch_mpls_ftn_info, vpn_label, 76);
ASSERT_SIZE(switch_mpls_ilm_info, 124);
ASSERT_OFFSET(switch_mpls_ilm_info, label_type, 4);
ASSERT_OFFSET(switch_mpls_ilm_info, action, 8);
ASSERT_OFFSET(switch_mpls_ilm_info, mode, 12);
ASSERT_OFFSET(switch_mpls_ilm_info, intf, 16);
ASSERT_OFFSET(switch_mpls_ilm_info, tunnel_label, 76);
ASSERT_OFFSET(switch_mpls_ilm_info, out_tunnel_label, 88);
ASSERT_OFFSET(switch_mpls_ilm_info, vpn_label, 100);
ASSERT_OFFSET(switch_mpls_ilm_info, out_vpn_label, 112);

constexpr uint32_t kLastMplsLabel = 0xFFFFF;
constexpr uint8_t kLastExp = 7;
constexpr uint8_t kLastExpType = 2;
constexpr uint8_t kLastMaskLength = 128;
constexpr uint16_t kLastMplsVrf = 63;
constexpr int kMplsVrfCount = kLastMplsVrf + 1;
constexpr uint32_t kMplsPortTrunk = 1;
constexpr uint32_t kMplsPortGport = 2;

inline bool has_label(const switch_mpls_label& label)
{
    return label.label != SWITCH_MPLS_NO_LABEL;
}

/// A VPN prefix is given when its address is not all zero.
bool has_vpn_prefix(const switch_mpls_intf& intf);

/// The label's value, unless it is no label: -4 with `name` in the argument line, reported at `site`.
int check_label_value(const char* name, const switch_mpls_label& label, Site site = Site::here());

/// The checks of one label that every add makes: -4 with `name` and the field in the argument line, reported at
/// `site`.
int check_label(const char* name, const switch_mpls_label& label, Site site = Site::here());

/// The out port of `intf` as the chip takes it: a trunk id becomes the trunk's gport. -18 for another port type.
int resolve_out_port(switch_mpls_intf& intf, Site site = Site::here());

/// The parameter report of one label at `site`, under its title; `tail` ends the text as the operation's own trace
/// ends it.
void trace_label(const char* title, const switch_mpls_label& label, const char* tail, Site site);

/// The name of a pool's ids in the reports: "nhid", "logic_port", "fid", "tunnel_id", "aps_bridge_id".
const char* mpls_id_name(switch_ctc_db_idx pool);

/// Gives an id back to its pool, reporting a failure at `site` as "free `what` error!" with the id under the pool's
/// name for it. The pool's result.
int free_mpls_id(switch_ctc_db_idx pool, uint32_t id, const char* what, Site site = Site::here());

/// Removes MPLS nexthop `nhid`, reporting a failure at `site`. The SDK's result.
int remove_mpls_nexthop(uint32_t nhid, Site site = Site::here());

/// The result of a delete that went on past its failed steps `failed`: 0, SWITCH_E_NOT_FOUND when only a
/// circuit's mapping was missing, else SWITCH_MPLS_DELETE_FAILED with the bits.
int delete_result(uint32_t failed, bool mapping_missing = false);
