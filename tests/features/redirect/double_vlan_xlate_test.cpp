/*
 * The double VLAN translation between a UNI and an NNI port is switched on and off, and the filter
 * rules it leaves in g_switch_ctc_fp_rule_list are compared with the tags asked for. An upstream
 * rule matches the UNI tags and writes the NNI tags together with the FID; a downstream rule does
 * the reverse without a FID. The calls run under g_sdk_lock, and the tests compare list sizes with
 * the size before the call, so rules that are already installed do no harm.
 */
#include "base/debug.h"
#include "base/lock.h"
#include "core/classify/rule_list.h"
#include "features/redirect/double_vlan_xlate.h"
#include "support/card.h"
#include "support/fdb.h"

#include <oltswitch/status.h>

namespace {

// Device type 17 on chip 0: slot port 1 is the UNI, uplink 8 (a member of VLAN 100 of vOLT 0) the NNI, and port
// 12 an uplink of the other main card.
class DoubleVlanXlate : public FdbCard {
protected:
    // The UNI tags 300 and 301 and the NNI tags 100 and 401 all differ, so a swapped tag or
    // direction shows up in the rule.
    static constexpr LogPort kRemoteUplink = 12;
    static constexpr int32_t kUniSvlan = 300;
    static constexpr int32_t kUniCvlan = 301;
    static constexpr int32_t kNniCvlan = 401;

    // Calls the translation from the slot port with the fixture's tags. `en` 1 installs the rules
    // and 0 removes them.
    static int xlate(LogPort nni_port, int32_t en, int32_t nni_svlan = kVlan)
    {
        const Guard lock(g_sdk_lock);
        return switch_2vlan_xlate_acl_test(0, kSlot, nni_port, kUniSvlan, kUniCvlan, nni_svlan, kNniCvlan, en);
    }

    /// The installed rule that matches frames of `in_port` with these tags, or null.
    static const fp_rule* rule_of(LogPort in_port, int32_t svlan, int32_t cvlan)
    {
        // The result points into the rule list, so it must be used before the rule is removed.
        for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
            if (rule.qulify.in_port == static_cast<uint32_t>(in_port) && rule.qulify.vid == svlan &&
                rule.qulify.ivid == cvlan) {
                return &rule;
            }
        }
        return nullptr;
    }
};

TEST_F(DoubleVlanXlate, RetagsBothWaysAndRemovesBoth)
{
    const int before = g_switch_ctc_fp_rule_list.size();
    ASSERT_EQ(xlate(kUplink, 1), 0);
    ASSERT_EQ(g_switch_ctc_fp_rule_list.size(), before + 2);

    // 300/301 from the slot port leaves as 100/401. The FID flag belongs to this direction alone.
    const fp_rule* up = rule_of(kSlot, kUniSvlan, kUniCvlan);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->action.flags, FP_ACTION_OVLANNEW | FP_ACTION_IVLANNEW | FP_ACTION_FID);
    EXPECT_EQ(up->action.new_ovid, kVlan);
    EXPECT_EQ(up->action.new_ivid, kNniCvlan);
    EXPECT_EQ(up->action.fid, fid);

    const fp_rule* down = rule_of(kUplink, kVlan, kNniCvlan);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->action.flags, FP_ACTION_OVLANNEW | FP_ACTION_IVLANNEW);
    EXPECT_EQ(down->action.new_ovid, kUniSvlan);
    EXPECT_EQ(down->action.new_ivid, kUniCvlan);

    // Removal takes the same ports and tags as the installation and must take out both rules.
    ASSERT_EQ(xlate(kUplink, 0), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before);
}

TEST_F(DoubleVlanXlate, TheOtherMainCardsUplinkGetsTheUpstreamRuleOnly)
{
    const int before = g_switch_ctc_fp_rule_list.size();
    // Port 12 is not on this card, so there is no ingress here for a downstream rule; the single
    // new rule is the one on the slot port.
    ASSERT_EQ(xlate(kRemoteUplink, 1), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before + 1);
    EXPECT_NE(rule_of(kSlot, kUniSvlan, kUniCvlan), nullptr);
}

TEST_F(DoubleVlanXlate, BadInputInstallsNothing)
{
    // `vlans` holds UNI S-VLAN, UNI C-VLAN, NNI S-VLAN and NNI C-VLAN, in the order of the call's
    // arguments.
    struct Case {
        VoltId volt;
        LogPort uni;
        LogPort nni;
        int32_t vlans[4];
        int status;
    };
    // The status tells which check stopped the call. SWITCH_E_NOT_FOUND means that the FID lookup
    // was reached, so UNI VLAN 4095 with NNI S-VLAN 101 proves 4095 valid, while 4096 with VLAN
    // 100, which has a FID, fails its own range check. The NNI S-VLAN has no range error: -1 and
    // 4096 merely find no FID.
    const Case cases[] = {
        {-1, kSlot, kUplink, {kUniSvlan, kUniCvlan, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        {7, kSlot, kUplink, {kUniSvlan, kUniCvlan, kVlan, kNniCvlan}, SWITCH_E_NOT_FOUND}, // accepted, no FID
        {8, kSlot, kUplink, {kUniSvlan, kUniCvlan, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        // Each VLAN at both edges; 101 has no FID, so an accepted row installs nothing either.
        {0, kSlot, kUplink, {-1, kUniCvlan, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        {0, kSlot, kUplink, {0, kUniCvlan, 101, kNniCvlan}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {4095, kUniCvlan, 101, kNniCvlan}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {4096, kUniCvlan, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        {0, kSlot, kUplink, {kUniSvlan, -1, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        {0, kSlot, kUplink, {kUniSvlan, 0, 101, kNniCvlan}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {kUniSvlan, 4095, 101, kNniCvlan}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {kUniSvlan, 4096, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, -1, kNniCvlan}, SWITCH_E_NOT_FOUND}, // beyond the table: no FID
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, 0, kNniCvlan}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, 4095, kNniCvlan}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, 4096, kNniCvlan}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, kVlan, -1}, SWITCH_E_PARAM},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, 101, 0}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, 101, 4095}, SWITCH_E_NOT_FOUND},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, kVlan, 4096}, SWITCH_E_PARAM},
        {0, kUplink, kUplink, {kUniSvlan, kUniCvlan, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        {0, kSlot, 2, {kUniSvlan, kUniCvlan, kVlan, kNniCvlan}, SWITCH_E_PARAM},
        {0, kSlot, kUplink, {kUniSvlan, kUniCvlan, 101, kNniCvlan}, SWITCH_E_NOT_FOUND}, // no FID
        {0, kSlot, kUplink, {4096, 4096, 101, 4096}, SWITCH_E_NOT_FOUND},                // the FID is looked up first
    };
    const int before = g_switch_ctc_fp_rule_list.size();
    for (const Case& c : cases) {
        // The guard lives for one row, so the lock is released and taken again between calls.
        const Guard lock(g_sdk_lock);
        EXPECT_EQ(switch_2vlan_xlate_acl_test(c.volt, c.uni, c.nni, c.vlans[0], c.vlans[1], c.vlans[2], c.vlans[3], 1),
                  c.status)
            << "vOLT " << c.volt << " UNI " << c.uni << " NNI " << c.nni << " NNI S-VLAN " << c.vlans[2];
    }
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before);

    // A UNI port that is not a slot port is refused first, without a line, whatever its VLANs.
    g_switch_debug_flags |= debug_mask(Report::error);
    // Error reports are on, so an empty console shows that this refusal prints nothing, even with
    // VLAN 4096 in the same call.
    EXPECT_EQ(console_of([] {
                  const Guard lock(g_sdk_lock);
                  EXPECT_EQ(switch_2vlan_xlate_acl_test(0, kUplink, kUplink, 4096, kUniCvlan, kVlan, kNniCvlan, 1),
                            SWITCH_E_PARAM);
              }),
              "");
}

} // namespace
