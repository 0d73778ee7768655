// The installed rules. Each is found by its identity or by its entry id without walking the list.
//
// No lock of its own: every caller holds the driver lock, runs at start-up, or is a diagnostic command.
#pragma once

#include "base/host_list.h"
#include "base/list_index.h"
#include "base/lock.h"
#include "core/classify/rule.h"

/// The copies of the installed rules, in installation order; a copy is never changed by anyone else.
class RuleList {
public:
    /// The start-up step: the list becomes empty.
    void init() { rules_.init(); }

    /// The oldest installed rule equal to `key` (by its entry id when `key` carries FP_RULE_FLAG_ENTRY), or null.
    fp_rule* find(const fp_rule& key);

    /// The oldest installed rule whose `entry` is `entry`, or null.
    fp_rule* find_by_entry(uint32_t entry) { return by_entry_.find(entry); }

    /// Appends a copy of `rule`. Throws std::bad_alloc, and then lists nothing.
    fp_rule* add(const fp_rule& rule);

    /// Unlinks and frees an installed rule.
    void remove(fp_rule* rule);

    int size() const { return rules_.size(); }
    auto begin() const { return rules_.begin(); }
    auto end() const { return rules_.end(); }

private:
    HostList<fp_rule> rules_;
    ListIndex<uint64_t, fp_rule> by_identity_;
    ListIndex<uint32_t, fp_rule> by_entry_;
};

extern RuleList g_switch_ctc_fp_rule_list;

/// An SDK mutex that start-up creates; nothing takes it.
extern SdkMutex g_fp_mutex;

constexpr int kFpRuleFound = 2;
constexpr int kFpRuleNotFound = 0;

/// kFpRuleFound with the installed copy equal to `rule` in `*found`; else kFpRuleNotFound, `*found` unchanged.
int switch_find_fp_rule(uint32_t unit, const fp_rule* rule, fp_rule** found);

/// The start-up step of the rule engine: creates g_fp_mutex and empties the rule list. Always 0.
int switch_ctc_fp_module_init(uint32_t unit);
