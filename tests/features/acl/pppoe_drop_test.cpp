/*
 * Adds and deletes the drop rule for PPPoE discovery frames port by port and compares the
 * simulated chip before and after. Two records have to agree at each step: the chip's ACL entries
 * and g_ppp_trust_entry, which holds a port's entry id, or 0 when it has no rule. Each test takes
 * a snapshot first, so anything left behind shows up as a difference.
 */
#include "chip/acl.h"
#include "core/classify/rule_install.h"
#include "core/classify/volt_acl_groups.h"
#include "features/acl/pppoe_drop.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/pppoe.h>
#include <oltswitch/status.h>

namespace {

using PppoeDrop = Card;

constexpr uint32_t kUplink = 18; // this card's first uplink on type 15
constexpr uint32_t kSlot = 3;
constexpr uint32_t kLastUplink = 37; // uplink card B's last port

TEST_F(PppoeDrop, OnlyOwnUplinksGetTheRule)
{
    const chip::Snapshot before = chip::snapshot();
    // Ports that get no rule still return 0, so the status can't tell them from served ones. Only
    // the unchanged snapshot below proves that nothing was installed.
    for (const uint32_t port : {kSlot, 17U, 38U, 42U, 0U}) { // 17 is the last slot port, 38 the other card's
        EXPECT_EQ(hw_driver_add_port_pppoe_drop_acl(0, port), 0) << port;
        EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, port), 0) << port;
    }
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0) << "no rule to remove";
    EXPECT_EQ(chip::snapshot(), before);

    ASSERT_EQ(hw_driver_add_port_pppoe_drop_acl(0, kLastUplink), 0);
    EXPECT_NE(g_ppp_trust_entry[kLastUplink], 0U);
    EXPECT_EQ(chip::acl_entries.size(), 1U);
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kLastUplink), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(PppoeDrop, AnUplinkDropsBroadcastDiscoveryOnEgressOnce)
{
    uint32_t ingress = 0;
    uint32_t egress = 0;
    ASSERT_EQ(switch_volt_acl_group_id_get(0, kUplink, &ingress, &egress), 0);
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_add_port_pppoe_drop_acl(0, kUplink), 0);
    // The repeated add must succeed without a second entry, because the port's record has room for
    // one id and another entry could no longer be deleted through it.
    ASSERT_EQ(hw_driver_add_port_pppoe_drop_acl(0, kUplink), 0);
    ASSERT_EQ(chip::acl_entries.size(), 1U);
    const uint32_t entry_id = g_ppp_trust_entry[kUplink];
    const chip::AclEntry& entry = chip::acl_entries.at(entry_id);
    EXPECT_EQ(entry.group_id, egress);
    EXPECT_EQ(entry.priority, 0U);
    // 0x8863 is PPPoE discovery; session frames use 0x8864 and so don't match under the full mask.
    EXPECT_EQ(entry.entry.key.u.eth_type, 0x8863);
    EXPECT_EQ(entry.entry.key.u.eth_type_mask, 0xFFFF);
    EXPECT_THAT(entry.entry.key.u.mac_da, testing::Each(0xFF));
    EXPECT_EQ(entry.entry.action.flag, 0x1U);

    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0);
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(PppoeDrop, AFailedInstallationRemembersNothingAndALaterAddTriesAgain)
{
    const chip::Snapshot before = chip::snapshot();
    // The failure hits one call only, which is why the add further down succeeds without any
    // reset.
    chip::fail("ctc_acl_add_entry");
    EXPECT_EQ(hw_driver_add_port_pppoe_drop_acl(0, kUplink), SWITCH_E_INTERNAL);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], 0U);
    EXPECT_EQ(chip::snapshot(), before);
    ASSERT_EQ(hw_driver_add_port_pppoe_drop_acl(0, kUplink), 0);
    EXPECT_TRUE(chip::acl_entries.contains(g_ppp_trust_entry[kUplink]));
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
    // The id must survive a failed removal, since the retry below has nothing else to find the
    // entry by.
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), CTC_E_HW_FAIL);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], rule.entry);
    EXPECT_TRUE(chip::acl_entries.contains(rule.entry));

    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], 0U);
    EXPECT_FALSE(chip::acl_entries.contains(rule.entry));

    // With a stale id the delete finds no entry on the chip, yet it reports success and clears the
    // record.
    g_ppp_trust_entry[kUplink] = rule.entry; // gone already
    EXPECT_EQ(hw_driver_del_port_pppoe_drop_acl(0, kUplink), 0);
    EXPECT_EQ(g_ppp_trust_entry[kUplink], 0U);
}

} // namespace
