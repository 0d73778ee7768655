/*
 * Keeps copies of the installed rules in one list with two indexes over it, by identity hash and
 * by entry id. Adding and removing have to change all three together. The indexes are keyed by
 * values read from the copy, so a listed copy must keep its identity and entry id until it is
 * removed.
 */
#include "core/classify/rule_list.h"

#include "base/status.h"

#include <oltswitch/status.h>

#include <cstdio>

RuleList g_switch_ctc_fp_rule_list;
SdkMutex g_fp_mutex;

fp_rule* RuleList::find(const fp_rule& key)
{
    if ((key.rule_flags & FP_RULE_FLAG_ENTRY) != 0) {
        return find_by_entry(key.entry);
    }
    // Different rules can share a hash, so the full comparison decides.
    for (fp_rule* candidate : by_identity_.all(fp_rule_identity_hash(key))) {
        if (switch_compare_fp_rule(&key, candidate, kCompareIdentity) == kFpRuleEqual) {
            return candidate;
        }
    }
    return nullptr;
}

fp_rule* RuleList::add(const fp_rule& rule)
{
    fp_rule* copy = rules_.append(rule);
    if (copy == nullptr) {
        throw std::bad_alloc();
    }
    try {
        by_identity_.add(fp_rule_identity_hash(*copy), copy);
        by_entry_.add(copy->entry, copy);
    } catch (...) {
        // This also runs when the identity index itself failed, so removing an absent pair has to
        // be harmless there. The erase comes last because it frees the copy that the hash is read
        // from.
        by_identity_.remove(fp_rule_identity_hash(*copy), copy);
        rules_.erase(copy);
        throw;
    }
    return copy;
}

void RuleList::remove(fp_rule* rule)
{
    by_identity_.remove(fp_rule_identity_hash(*rule), rule);
    by_entry_.remove(rule->entry, rule);
    rules_.erase(rule);
}

int switch_find_fp_rule(uint32_t /*unit*/, const fp_rule* rule, fp_rule** found)
{
    fp_rule* installed = g_switch_ctc_fp_rule_list.find(*rule);
    if (installed == nullptr) {
        return kFpRuleNotFound;
    }
    *found = installed;
    return kFpRuleFound;
}

int switch_ctc_fp_module_init(uint32_t /*unit*/)
{
    if (!g_fp_mutex.create()) {
        std::puts("sal_mutex_create failed!\r");
        std::printf("%s:%d \r\n", __func__, __LINE__);
        return SWITCH_E_NONE;
    }
    g_switch_ctc_fp_rule_list.init();
    return SWITCH_E_NONE;
}
