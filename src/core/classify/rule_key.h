// The chip keys of a rule: what an IPv4 or an IPv6 entry matches on.
#pragma once

#include "base/site.h"
#include "core/classify/rule.h"

#include <ctc/acl.h>

// The length range that rules for TCP to port 80 also match while the switch is on. Only the anti-attack
// commands write them, under g_sdk_lock, which rule builders hold.
extern int32_t g_anti_attack_pkt_len_range_en;
extern int32_t g_anti_attack_pkt_len_min;
extern int32_t g_anti_attack_pkt_len_max;

/// Fills the IPv4 key of `entry`. -1 for a rule that matches the packet result, -4 for one with an IPv6 address,
/// reported in the caller's name; qualifiers that the key has no place for are left out.
int build_ipv4_key(const fp_rule& rule, ctc_acl_entry_t& entry, Site site = Site::here());

/// Fills the IPv6 key of `entry`; qualifiers that the key has no place for are left out.
void build_ipv6_key(const fp_rule& rule, ctc_acl_entry_t& entry);
