// Installing classification rules as chip ACL entries, and removing them. Installation is one transaction: the
// installed rule owns its entries, policer, mirror session, statistics id and redirect nexthop, and gives each
// back exactly once, on removal or on failure.
//
// No lock of its own: every caller holds the driver lock, runs at start-up, or is a diagnostic command.
#pragma once

#include "core/classify/rule.h"

#include <cstdint>

constexpr int kNoMemoryForRule = -31987;

/// Installs `rule` unless an equal rule is installed; either way `rule->entry` then holds the entry id. On
/// success the record also holds what installation wrote (group, per-port entries, resource ids). A rule with the
/// stat action hands its `stat.stat_id` to the engine, which gives it back when the rule fails, is removed, or
/// turns out to be equal to an installed rule that counts into another id. -4 for a null rule or a stage outside
/// 0 to 2, -31987 without memory, else the translation's failure with everything taken given back.
int switch_ctc_create_fp_rule(uint32_t unit, fp_rule* rule);

/// Removes the installed rule equal to `rule` (or with its entry id, for FP_RULE_FLAG_ENTRY). Every chip entry is
/// tried; the rule's other resources are given back once none is left. -7 when no rule is equal; the first
/// failure, with the rule kept listed with what it still holds, so that a second call finishes the removal.
int switch_ctc_delete_fp_rule(uint32_t unit, const fp_rule* rule);

/// Removes the installed rule with entry id `entry`. -4 for a unit outside 0 to 1, -7 when there is none.
int switch_ctc_delete_fp_rule_by_entry_id(uint32_t unit, uint32_t entry);

/// The entry id of the installed rule equal to `rule`; -7, `*entry` unchanged, when there is none.
int switch_ctc_get_entry_id_by_fp_rule(uint32_t unit, const fp_rule* rule, uint32_t* entry);

/// The IPv4 translation and its IPv6 twin: the chip entries of a rule that is not yet installed.
int switch_ctc_create_fp_rule_internal(uint32_t unit, fp_rule* rule);
int switch_ctc_create_ipv6_fp_rule_internal(uint32_t unit, fp_rule* rule);

/// Uninstalls and removes one chip entry, then gives its id back. A failing call ends it and the id stays taken.
int switch_ctc_destroy_acl_entry(uint32_t entry_id);

/// A misc nexthop to `gport` that rewrites the IPv6 traffic class to `tos`. Nothing calls it.
int switch_ctc_create_edit_ipv6_tos_misc_nexthop(uint32_t gport, uint32_t nexthop_id, uint32_t tos);

/// Self test: creates (op 1) or deletes (op 0) a rule on the uplink label group for destination `mac` in VLAN
/// `vid`, copied to the CPU and sent to the local ports of eight logical ports. Always 0.
int switch_ctc_acl_redirect_pbmp_test(const uint8_t* mac, uint32_t vid, uint32_t op);

/// Self test: creates (op 1) or deletes (op 0) a rule on ports 1 and 2 for destination `mac`, with copy to the
/// CPU, meter 512/512 and mirror to gport 0x8000. Always 0.
int switch_ctc_acl_action_test(const uint8_t* mac, uint32_t op);
