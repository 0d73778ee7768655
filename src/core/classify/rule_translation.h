// The pieces of a rule's installation that IPv4 and IPv6 share: its actions, the resources they take, and its
// chip entries. What the two families translate differently is told by a RuleFamily.
#pragma once

#include "base/site.h"
#include "core/classify/rule.h"

#include <ctc/acl.h>

struct RuleFamily {
    const char* translation; ///< the name that reports give
    bool ipv6;

    /// The place of a report made for the translation: it names the translation, whichever helper makes it.
    constexpr Site site(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const
    {
        return {translation, file, line};
    }
};

inline constexpr RuleFamily kIpv4Family{"switch_ctc_create_fp_rule_internal", false};
inline constexpr RuleFamily kIpv6Family{"switch_ctc_create_ipv6_fp_rule_internal", true};

/// Fills the action part of `entry`, taking what the actions need; each resource taken is noted in
/// `rule.holdings`. On failure what was taken stays noted, for switch_ctc_acl_free_source.
int translate_actions(fp_rule& rule, const RuleFamily& family, ctc_acl_entry_t& entry);

/// Adds and installs the rule's chip entries, noting them in the rule. On failure none is left.
int bind_entries(fp_rule& rule, const RuleFamily& family, ctc_acl_entry_t& entry);

/// Destroys every chip entry that the rule still has, forgetting each that is gone; the first failure.
int destroy_entries(fp_rule& rule);

/// Whether the rule still has a chip entry.
bool has_entries(const fp_rule& rule);
