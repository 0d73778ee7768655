/*
 * Checks the default values of a rule and the conditions under which two rules count as the same.
 * The tests build rules in memory, change one of a pair and pass both to switch_compare_fp_rule,
 * where the mode argument and the flags of the first rule select what is compared.
 * fp_rule_identity_hash has to agree with the identity mode: rules that compare equal must hash
 * alike, or a search by hash would miss them.
 */
#include "core/classify/rule.h"
#include "core/classify/rule_list.h"
#include "support/card.h"

#include <cstring>
#include <functional>

namespace {

// The common starting point for the comparisons. VLAN and L4 destination port are switched on in
// the bitmap and a meter is among the actions, so changes to those values can count. The source
// address has no bit set, which the "unused qualifier value" case relies on.
fp_rule stream_rule()
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.rule_flags = FP_RULE_FLAG_QOS;
    rule.entry_list.flag = PORT_RANDOM;
    rule.qulify.port_bitmap[3] = 1;
    rule.qulify.bitmap = FP_QUALIFY_VID | FP_QUALIFY_L4DSTPORT;
    rule.qulify.vid = 100;
    rule.qulify.l4dstport = 53;
    rule.action.flags = FP_ACTION_OVLANNEW | FP_ACTION_METER;
    rule.action.new_ovid = 200;
    rule.action.flow_meter_commit = 1000;
    rule.action.flow_meter_burst = 64;
    return rule;
}

TEST(FpRule, StartsFromTheDefaults)
{
    fp_rule rule;
    // Filling the struct with a pattern first exposes any checked field that the initialiser
    // leaves alone. In zeroed memory a forgotten field that should be 0 would pass unnoticed.
    std::memset(&rule, 0x5A, sizeof rule);
    switch_ctc_init_fp_rule(&rule);

    EXPECT_EQ(rule.stage, 0);
    EXPECT_EQ(rule.priority, 1U);
    EXPECT_EQ(rule.qulify.in_port, 0xFFFFFFFF);
    EXPECT_EQ(rule.qulify.out_port, 0xFFFFFFFF);
    EXPECT_EQ(rule.action.mirror_port, 0xFFFFFFFF);
    EXPECT_EQ(rule.action.mirror_sessionid, -1);
    EXPECT_EQ(rule.action.meter_id, 0U);
    EXPECT_EQ(rule.qulify.bitmap, 0U);
    EXPECT_EQ(rule.mask.vid, 0xFFFF);
    EXPECT_EQ(rule.mask.ttl, 0xFF);
    EXPECT_EQ(rule.mask.l2desthit, 0xFF);
    EXPECT_EQ(rule.mask.dstmac[5], 0xFF);
    EXPECT_EQ(rule.mask.srcip6[15], 0xFF);
    // This mask is 15, not 0xFF: it doesn't follow the all-ones bytes of the masks above.
    EXPECT_EQ(rule.mask.pktres, 15U);
    // No default mask for these: a builder sets what it matches.
    EXPECT_EQ(rule.mask.label0, 0U);
    EXPECT_EQ(rule.mask.ipv6_tc, 0U);
    EXPECT_EQ(rule.mask.ipv6_flowlabel, 0U);
}

TEST(FpRule, IdentityCountsWhatTheRuleMatchesAndDoesButNotItsBookkeeping)
{
    using Change = std::function<void(fp_rule&)>;
    const struct {
        const char* what;
        Change change;
        bool equal;
        // Rows that leave this out run as ingress rules. The stage matters for the port fields:
        // in_port is ignored on egress, while out_port and the port bitmap count there.
        int32_t stage = FP_STAGE_INGRESS;
    } cases[] = {
        {"new outer VLAN", [](fp_rule& r) { r.action.new_ovid = 300; }, true},
        {"priority", [](fp_rule& r) { r.priority = 9; }, true},
        {"statistics id", [](fp_rule& r) { r.stat.stat_id = 7; }, true},
        {"meter id", [](fp_rule& r) { r.action.meter_id = 40; }, true},
        {"an unused qualifier value", [](fp_rule& r) { r.qulify.srcip = 1; }, true},
        {"the entry", [](fp_rule& r) { r.entry = 77; }, true},
        {"meter rate", [](fp_rule& r) { r.action.flow_meter_commit = 2000; }, false},
        {"VLAN", [](fp_rule& r) { r.qulify.vid = 101; }, false},
        {"VLAN mask", [](fp_rule& r) { r.mask.vid = 0xFFF; }, false},
        {"L4 ports as a range", [](fp_rule& r) { r.qulify.bitmap |= FP_QUALIFY_L4_RANGE; }, false},
        {"vOLT", [](fp_rule& r) { r.volt_id = 1; }, false},
        {"owner", [](fp_rule& r) { r.rule_flags = FP_RULE_FLAG_ACL; }, false},
        {"binding", [](fp_rule& r) { r.entry_list.flag = PORT_GLOBAL; }, false},
        {"ingress ports", [](fp_rule& r) { r.qulify.port_bitmap[4] = 1; }, false},
        {"egress ports", [](fp_rule& r) { r.qulify.port_bitmap[4] = 1; }, false, FP_STAGE_EGRESS},
        {"egress in-port", [](fp_rule& r) { r.qulify.in_port = 4; }, true, FP_STAGE_EGRESS},
        {"egress out-port", [](fp_rule& r) { r.qulify.out_port = 4; }, false, FP_STAGE_EGRESS},
    };
    for (const auto& c : cases) {
        fp_rule installed = stream_rule();
        installed.stage = c.stage;
        // Copied after the stage is set, so both rules have the same stage and the change under
        // test is the sole difference.
        fp_rule searched = installed;
        c.change(searched);
        EXPECT_EQ(switch_compare_fp_rule(&searched, &installed, kCompareIdentity) == kFpRuleEqual, c.equal) << c.what;
        if (c.equal) {
            // The hash is checked for equal rules alone, because two different rules may share a
            // hash value without harm.
            EXPECT_EQ(fp_rule_identity_hash(searched), fp_rule_identity_hash(installed)) << c.what;
        }
    }
}

TEST(FpRule, AUserFieldCountsItsBytesUpToItsLengthOrTheFieldsEnd)
{
    fp_rule installed = stream_rule();
    installed.qulify.bitmap |= FP_QUALIFY_UDF;
    // Length 2 covers bytes 0 and 1. A difference in byte 2 is therefore ignored, while 0xAA
    // against 0xAB in byte 1 makes the rules differ.
    installed.qulify.udf_len = 2;
    installed.qulify.udf[1] = 0xAA;
    fp_rule searched = installed;
    searched.qulify.udf[2] = 0xBB; // past the length
    EXPECT_EQ(switch_compare_fp_rule(&searched, &installed, kCompareIdentity), kFpRuleEqual);
    searched.qulify.udf[1] = 0xAB;
    EXPECT_EQ(switch_compare_fp_rule(&searched, &installed, kCompareIdentity), kFpRuleDiffers);

    // A length past the 64 bytes compares all of them, and the rule stays equal to itself.
    installed.qulify.udf_len = 100;
    // The last byte of the field is set so that the comparison has to reach it: with length 100 it
    // runs to the end of the field and stops there.
    installed.qulify.udf[kUdfBytes - 1] = 1;
    searched = installed;
    EXPECT_EQ(switch_compare_fp_rule(&searched, &installed, kCompareIdentity), kFpRuleEqual);
    searched.qulify.udf[kUdfBytes - 1] = 2;
    EXPECT_EQ(switch_compare_fp_rule(&searched, &installed, kCompareIdentity), kFpRuleDiffers);
}

TEST(FpRule, ASearchByEntryComparesTheEntryAlone)
{
    const fp_rule installed = [] {
        fp_rule rule = stream_rule();
        rule.entry = 12;
        return rule;
    }();
    fp_rule key;
    switch_ctc_init_fp_rule(&key);
    // This flag on the searched rule, the first argument, switches the identity mode to the entry
    // number. The key has no qualifiers, no actions and another owner than the installed rule, yet
    // entry 12 matches and 13 doesn't.
    key.rule_flags = FP_RULE_FLAG_ENTRY;
    key.entry = 12;
    EXPECT_EQ(switch_compare_fp_rule(&key, &installed, kCompareIdentity), kFpRuleEqual);
    key.entry = 13;
    EXPECT_EQ(switch_compare_fp_rule(&key, &installed, kCompareIdentity), kFpRuleDiffers);
}

TEST(FpRule, TheOtherModeComparesQualifierValuesOnlyAndNeverAcrossVolts)
{
    const fp_rule installed = stream_rule();
    fp_rule searched = installed;
    // Meter rate, mask and stage all differ here. The first two would make the rules unequal under
    // kCompareIdentity, but mode 1 passes over them and still checks the vOLT.
    searched.action.flow_meter_commit = 5;
    searched.mask.vid = 0xF;
    searched.stage = FP_STAGE_EGRESS;
    EXPECT_EQ(switch_compare_fp_rule(&searched, &installed, 1), kFpRuleEqual);
    searched.volt_id = 2;
    EXPECT_EQ(switch_compare_fp_rule(&searched, &installed, 1), kFpRuleDiffers);
}

} // namespace
