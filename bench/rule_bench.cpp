/*
 * Compares creating, finding and deleting one rule beside 4600 others with the same beside 287,
 * where the rules differ only in destination MAC.
 */
#include "core/classify/rule_install.h"
#include "goal.h"

namespace {

constexpr int kNearlyAllEntries = 4600;

/// A rule on every port for a destination MAC of its own.
fp_rule rule_number(int n)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = PORT_GLOBAL;
    rule.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_VID;
    // n goes into the last three bytes, highest first: 4600 is 0x11F8 and ends the MAC in
    // 00:11:F8.
    rule.qulify.dstmac[3] = static_cast<uint8_t>(n >> 16);
    rule.qulify.dstmac[4] = static_cast<uint8_t>(n >> 8);
    rule.qulify.dstmac[5] = static_cast<uint8_t>(n);
    rule.qulify.vid = 10;
    rule.action.flags = FP_ACTION_DROP;
    return rule;
}

const Goal kRules("rule create, find and remove: nearly all entries / a sixteenth", 2.0, [] {
    boot();
    return growth(
        kNearlyAllEntries,
        [](int n) {
            fp_rule rule = rule_number(n);
            must(switch_ctc_create_fp_rule(0, &rule));
        },
        [] {
            // The fill uses numbers 0 to 4599, so this one is new.
            fp_rule rule = rule_number(kNearlyAllEntries);
            must(switch_ctc_create_fp_rule(0, &rule));
            uint32_t entry = 0;
            must(switch_ctc_get_entry_id_by_fp_rule(0, &rule, &entry));
            must(switch_ctc_delete_fp_rule(0, &rule));
        });
});

} // namespace
