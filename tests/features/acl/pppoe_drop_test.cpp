#include "chip/acl.h"
#include "core/classify/rule_install.h"
#include "features/acl/pppoe_drop.h"
#include "support/card.h"

#include <ctc/error.h>

namespace {

using PppoeDrop = Card;

constexpr uint32_t kUplink = 18; // this card's first uplink on type 15
constexpr uint32_t kSlot = 3;

TEST_F(PppoeDrop, OnlyOwnUplinksGetTheRule)
{
    const chip::Snapshot before = chip::snapshot();
    for (const uint32_t port : {kSlot, 38U, 42U, 0U}) {
        EXPECT_EQ(hw_driver_add_port_pppoe_drop_acl(0, port), 0) << port;
        EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, port), 0) << port;
    }
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0) << "no rule to remove";
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(PppoeDrop, AFailedInstallationRemembersNothing)
{
    chip::fail("ctc_acl_add_entry");
    EXPECT_EQ(hw_driver_add_port_pppoe_drop_acl(0, kUplink), SWITCH_E_INTERNAL);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], 0U);
    chip::cancel_failures(); // the engine may refuse the binding before it reaches the chip
}

TEST_F(PppoeDrop, ARuleTheChipKeepsStaysRememberedForAnotherTry)
{
    // A rule of the uplink's entry id, as a successful add leaves it.
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = PORT_GLOBAL;
    rule.qulify.bitmap = FP_QUALIFY_ETHERTYPE;
    rule.qulify.ethertype = 0x8863;
    rule.action.flags = FP_ACTION_DROP;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    g_ppp_trust_entry[kUplink] = rule.entry;

    chip::fail("ctc_acl_uninstall_entry");
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), CTC_E_HW_FAIL);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], rule.entry);
    EXPECT_TRUE(chip::acl_entries.contains(rule.entry));

    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], 0U);
    EXPECT_FALSE(chip::acl_entries.contains(rule.entry));

    g_ppp_trust_entry[kUplink] = rule.entry; // gone already
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], 0U);
}

} // namespace
