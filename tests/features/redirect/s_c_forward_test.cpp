#include "base/gport.h"
#include "chip/linkagg.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "core/model/card_types.h"
#include "core/model/gport_tables.h"
#include "core/model/numbering.h"
#include "core/model/port_translation.h"
#include "features/redirect/s_c_forward.h"
#include "support/card.h"

#include <ctc/linkagg.h>

namespace {

// Type 17 on chip 0, the master. Uplink 8 is port 1 of main slot 8; slot 1 holds a line card of type 4 and code
// 2007, whose PON 4 rides on its first chip port, 35.
class SCForward : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .card_codes = {{1, 2007}}});
        ASSERT_EQ(hw_driver_card_type_set(1, SWITCH_CARD_TYPE_MV2R_V51), 0);
        ASSERT_EQ(hw_driver_set_port_work_mode(0, 1, 0, SWITCH_WORK_MODE_10GKR, 8), 0);
        ASSERT_EQ(hw_driver_set_port_work_mode(0, kUplink, 0, SWITCH_WORK_MODE_XFI, 1), 0);
        PortGports gports;
        ASSERT_EQ(switch_port_gports(kUplink, &gports), 0);
        uplink_gport = gports.front();
    }

    /// The rules of the service install only where the engine binds a rule to one port.
    static bool rules_install()
    {
        fp_rule probe;
        switch_ctc_init_fp_rule(&probe);
        probe.entry_list.flag = PORT_ONE;
        probe.qulify.in_port = kUplink;
        probe.qulify.bitmap = FP_QUALIFY_VID;
        probe.qulify.vid = 4000;
        probe.action.flags = FP_ACTION_DROP;
        if (switch_ctc_create_fp_rule(0, &probe) != 0) {
            return false;
        }
        switch_ctc_delete_fp_rule_by_entry_id(0, probe.entry);
        return true;
    }

    static const switch_volt_s_c_entry* record_of(int32_t volt, int32_t svid, int32_t cvid)
    {
        switch_volt_s_c_entry* record = nullptr;
        switch_volt_s_c_entry_tab_get({volt, svid, cvid}, &record);
        return record;
    }

    static const fp_rule* rule(uint32_t entry) { return g_switch_ctc_fp_rule_list.find_by_entry(entry); }

    /// The internal gport of vOLT `volt` on the PON's chip port, on the master chip.
    static Gport internal_gport(uint32_t volt)
    {
        switch_volt_phy_gport_entry* record = nullptr;
        EXPECT_EQ(switch_volt_phy_gport_tab_get(kPonGport, &record), 0);
        return gport_of(0, record->int_port_id[volt]);
    }

    static constexpr LogPort kUplink = 8;
    static constexpr int32_t kPonGport = 35;
    static constexpr switch_s_c_node kUplinkNode{.type = 1, .slot_id = 8, .pon_id = 1};
    static constexpr switch_s_c_node kOnuNode{.type = 2, .slot_id = 1, .pon_id = 4};
    Gport uplink_gport = 0;
};

TEST_F(SCForward, AnUplinkAndAnOnuSendEachOtherTheService)
{
    if (!rules_install()) {
        GTEST_SKIP() << "the rule engine does not bind rules to one port yet";
    }
    EXPECT_EQ(hw_driver_s_c_forward_set(2, 100, 200, &kUplinkNode, &kOnuNode), 0);
    const switch_volt_s_c_entry* record = record_of(2, 100, 200);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->phy_gport_1, uplink_gport);
    EXPECT_EQ(record->phy_gport_2, static_cast<uint32_t>(kPonGport));
    struct Expected {
        uint32_t entry;
        uint32_t in_port;
        Gport redirect;
        bool ipv6;
    };
    const Expected expected[] = {
        {record->entry_id_1[0].ipv4, kUplink, internal_gport(2), false},
        {record->entry_id_1[0].ipv6, kUplink, internal_gport(2), true},
        {record->entry_id_2[0].ipv4, 1, uplink_gport, false},
        {record->entry_id_2[0].ipv6, 1, uplink_gport, true},
    };
    for (const Expected& e : expected) {
        const fp_rule* installed = rule(e.entry);
        ASSERT_NE(installed, nullptr) << e.entry;
        EXPECT_EQ(installed->qulify.in_port, e.in_port);
        EXPECT_EQ(installed->action.redirect_port, e.redirect);
        EXPECT_EQ(installed->action.flags, FP_ACTION_REDIRECT | FP_ACTION_SDKFLAG4);
        EXPECT_EQ(installed->qulify.bitmap, FP_QUALIFY_VID | FP_QUALIFY_IVID | (e.ipv6 ? FP_QUALIFY_IPV6 : 0U));
        EXPECT_EQ(installed->qulify.vid, 100);
        EXPECT_EQ(installed->qulify.ivid, 200);
        EXPECT_EQ(installed->priority, kSCForwardPriority);
        EXPECT_EQ(installed->volt_id, 2U);
    }
    EXPECT_EQ(record->entry_id_1[1].ipv4, 0U);

    // Set again, the service keeps only the new rules; deleted, none.
    const int rules_before = g_switch_ctc_fp_rule_list.size();
    EXPECT_EQ(hw_driver_s_c_forward_set(2, 100, 200, &kOnuNode, &kUplinkNode), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules_before);
    EXPECT_EQ(record_of(2, 100, 200)->phy_gport_1, static_cast<uint32_t>(kPonGport));
    EXPECT_EQ(hw_driver_s_c_forward_del(2, 100, 200), 0);
    EXPECT_EQ(record_of(2, 100, 200), nullptr);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules_before - 4);
}

TEST_F(SCForward, AnyCvlanMatchesTheSvlanAlone)
{
    if (!rules_install()) {
        GTEST_SKIP() << "the rule engine does not bind rules to one port yet";
    }
    EXPECT_EQ(hw_driver_s_c_forward_set(0, 100, kAnyCvlan, &kUplinkNode, &kOnuNode), 0);
    const fp_rule* installed = rule(record_of(0, 100, kAnyCvlan)->entry_id_2[0].ipv4);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->qulify.bitmap, FP_QUALIFY_VID);
}

// Trunk 3 holds this card's uplinks 8 and 9 and the other card's first uplink, 12.
TEST_F(SCForward, ATrunkMemberOfTheOtherCardGetsNoRules)
{
    if (!rules_install()) {
        GTEST_SKIP() << "the rule engine does not bind rules to one port yet";
    }
    ASSERT_EQ(hw_driver_set_port_work_mode(0, 9, 0, SWITCH_WORK_MODE_XFI, 1), 0);
    ASSERT_EQ(hw_driver_create_trunk(0, 3), 0);
    for (const uint32_t port : {8U, 9U, 12U}) {
        ASSERT_EQ(hw_driver_add_trunk_port(0, 3, port), 0) << port;
    }
    const switch_s_c_node trunk{.type = 3, .slot_id = 3, .pon_id = 0};
    EXPECT_EQ(hw_driver_s_c_forward_set(1, 300, 30, &trunk, &kOnuNode), 0);
    const switch_volt_s_c_entry* record = record_of(1, 300, 30);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->phy_gport_1, trunk_gport(3));
    uint32_t ports[32] = {};
    int32_t count = 0;
    ASSERT_EQ(hw_driver_get_trunk_ports(0, 3, ports, &count), 0);
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        const switch_s_c_rule_pair& pair = record->entry_id_1[i];
        if (ports[i] == 12) {
            EXPECT_EQ(pair.ipv4 | pair.ipv6, 0U);
        } else {
            ASSERT_NE(rule(pair.ipv4), nullptr) << ports[i];
            EXPECT_EQ(rule(pair.ipv4)->qulify.in_port, ports[i]);
            EXPECT_EQ(rule(pair.ipv6)->qulify.in_port, ports[i]);
        }
    }
    EXPECT_EQ(rule(record->entry_id_2[0].ipv4)->action.redirect_port, trunk_gport(3));
}

TEST_F(SCForward, TheLastTrunkAndTheFirstAndLastVoltAreServed)
{
    if (!rules_install()) {
        GTEST_SKIP() << "the rule engine does not bind rules to one port yet";
    }
    ASSERT_EQ(hw_driver_create_trunk(0, 31), 0);
    ASSERT_EQ(hw_driver_add_trunk_port(0, 31, kUplink), 0);
    const switch_s_c_node trunk{.type = 3, .slot_id = 31, .pon_id = 0};
    for (const uint32_t volt : {0U, 8U}) {
        EXPECT_EQ(hw_driver_s_c_forward_set(volt, 100, 200, &trunk, &kOnuNode), 0) << volt;
        const switch_volt_s_c_entry* record = record_of(static_cast<int32_t>(volt), 100, 200);
        ASSERT_NE(record, nullptr) << volt;
        EXPECT_EQ(record->phy_gport_1, trunk_gport(31)) << volt;
        EXPECT_EQ(rule(record->entry_id_2[0].ipv4)->action.redirect_port, trunk_gport(31)) << volt;
    }
}

TEST_F(SCForward, ARefusedRuleLeavesNoRuleOfTheCall)
{
    if (!rules_install()) {
        GTEST_SKIP() << "the rule engine does not bind rules to one port yet";
    }
    ASSERT_EQ(hw_driver_s_c_forward_set(2, 100, 200, &kUplinkNode, &kOnuNode), 0);
    const int rules_before = g_switch_ctc_fp_rule_list.size();
    chip::fail("ctc_acl_add_entry", CTC_E_HW_FAIL, 4); // the last rule, the ONU's IPv6 one
    EXPECT_LT(hw_driver_s_c_forward_set(2, 100, 200, &kUplinkNode, &kOnuNode), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules_before - 4);
    const switch_volt_s_c_entry* record = record_of(2, 100, 200);
    ASSERT_NE(record, nullptr); // kept, without gports or rules
    EXPECT_EQ(record->phy_gport_1 | record->phy_gport_2 | record->entry_id_1[0].ipv4, 0U);
}

TEST_F(SCForward, EndpointsThatDoNotResolveChangeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    const switch_s_c_node line_card{.type = 1, .slot_id = 1, .pon_id = 0};
    EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_s_c_forward_set(0, 100, 200, &line_card, &kOnuNode), -18); }),
              "Error: switch_s_c_forward_set line,N\r\nError: node1 is not a uplink port\r");
    const switch_s_c_node no_port{.type = 1, .slot_id = 8, .pon_id = 5};
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_s_c_forward_set(0, 100, 200, &kOnuNode, &no_port), -18); }),
                HasSubstr("Error: parameter node2(uplink port) is invalid\r"));
    const switch_s_c_node no_pon{.type = 2, .slot_id = 1, .pon_id = 9};
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_s_c_forward_set(0, 100, 200, &no_pon, &kOnuNode), -18); }),
                HasSubstr("Error: parameter node1(onu) is invalid\r"));
    const switch_s_c_node trunk_32{.type = 3, .slot_id = 32, .pon_id = 0};
    EXPECT_EQ(hw_driver_s_c_forward_set(0, 100, 200, &kUplinkNode, &trunk_32), -18);
    const switch_s_c_node unknown{.type = 4, .slot_id = 1, .pon_id = 1};
    EXPECT_EQ(hw_driver_s_c_forward_set(0, 100, 200, &unknown, &kOnuNode), SWITCH_E_NOT_FOUND);

    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_s_c_forward_set(0, 100, 200, &kUplinkNode, nullptr), -4); }),
                HasSubstr("node_2(0)==NULL(0)"));
    for (const uint32_t volt : {9U, 0xFFFFFFFFU}) { // above vOLT 8, the driver's own, and below vOLT 0
        EXPECT_EQ(hw_driver_s_c_forward_set(volt, 100, 200, &kUplinkNode, &kOnuNode), -4) << volt;
    }
    // The endpoints are resolved before the vOLT is looked at.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_s_c_forward_set(9, 100, 200, &line_card, &kOnuNode), -18); }),
                Not(HasSubstr("volt_id(9)")));
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_s_c_forward_set(9, 100, 200, &kUplinkNode, &kOnuNode), -4); }),
                HasSubstr("volt_id(9)>8(8)\r\n"));
    EXPECT_EQ(hw_driver_s_c_forward_del(0, 100, 200), 0); // never set
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(g_switch_volt_s_c_entry_count, 0U);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(SCForward, AnUnreadableTrunkInstallsNothing)
{
    const switch_s_c_node trunk{.type = 3, .slot_id = 3, .pon_id = 0};
    const int rules_before = g_switch_ctc_fp_rule_list.size();
    EXPECT_EQ(hw_driver_s_c_forward_set(1, 300, 30, &trunk, &kOnuNode), CTC_E_ENTRY_NOT_EXIST); // no trunk 3
    EXPECT_EQ(record_of(1, 300, 30), nullptr);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules_before);
}

TEST(SCForwardTable, KeepsItsRecordsInSignedKeyOrder)
{
    boot();
    for (const switch_volt_s_c_key key : {switch_volt_s_c_key{1, 5, 7}, {0, 9, -1}, {1, 5, 2}, {0, 9, -1}}) {
        switch_volt_s_c_entry* record = nullptr;
        ASSERT_EQ(switch_volt_s_c_entry_tab_set(key, &record), 0);
    }
    EXPECT_EQ(g_switch_volt_s_c_entry_count, 3U);
    std::vector<switch_volt_s_c_key> keys;
    switch_volt_s_c_entry* record = nullptr;
    for (int status = switch_volt_s_c_entry_tab_get_first(&record); status == 0;
         status = switch_volt_s_c_entry_tab_get_next(record, &record)) {
        keys.push_back(record->key);
    }
    EXPECT_EQ(keys, (std::vector<switch_volt_s_c_key>{{0, 9, -1}, {1, 5, 2}, {1, 5, 7}}));
    EXPECT_EQ(switch_volt_s_c_entry_tab_get_volt_s({1, 5, 0}), 0);
    EXPECT_EQ(switch_volt_s_c_entry_tab_get_volt_s({1, 6, 0}), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_volt_s_c_entry_tab_get({1, 5, 3}, &record), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(switch_volt_s_c_entry_tab_del({1, 5, 2}), 0);
    EXPECT_EQ(switch_volt_s_c_entry_tab_del({1, 5, 2}), 0);
    EXPECT_EQ(g_switch_volt_s_c_entry_count, 2U);
}

} // namespace
