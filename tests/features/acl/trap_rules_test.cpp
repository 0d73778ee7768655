#include "chip/acl.h"
#include "chip/gate.h"
#include "core/classify/rule_list.h"
#include "core/classify/volt_acl_groups.h"
#include "features/acl/trap_rules.h"
#include "support/card.h"

#include <oltswitch/acl.h>

#include <set>

namespace {

using TrapRules = Card;

constexpr uint8_t kAddress[4] = {10, 0, 0, 1};
constexpr uint8_t kMac[6] = {0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};

const fp_rule& only_rule()
{
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 1);
    return *g_switch_ctc_fp_rule_list.begin();
}

TEST_F(TrapRules, TheManagementRuleIsInstalledOnceAndRemovedByItsArguments)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_add_manage_vlan_rule(0, 1, kAddress, 0x10064, 1), 0); // VLAN 100 in the low 16 bits
    ASSERT_EQ(hw_driver_add_manage_vlan_rule(0, 1, kAddress, 100, 1), 0);
    EXPECT_EQ(chip::acl_entries.size(), 1U);
    const fp_rule& rule = only_rule();
    EXPECT_EQ(rule.qulify.bitmap, FP_QUALIFY_MANAGE | FP_QUALIFY_VID | FP_QUALIFY_SINGLE_TAG);
    EXPECT_EQ(rule.qulify.dstip, 0x0A000001U);
    EXPECT_EQ(rule.qulify.vid, 100);
    EXPECT_EQ(rule.action.flags, FP_ACTION_REDIRECT_TO_CPU | FP_ACTION_COSQCPUNEW | FP_ACTION_METER);
    EXPECT_EQ(rule.action.cpu_cosq, 8U);
    EXPECT_EQ(rule.action.flow_meter_commit, 512U);
    EXPECT_EQ(rule.entry_list.flag, PORT_GLOBAL);

    ASSERT_EQ(hw_driver_delete_manage_vlan_rule(1, 1, kAddress, 100, 1), 0) << "unit 1 is the last";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_delete_manage_vlan_rule(0, 1, kAddress, 100, 1), -7); }),
                HasSubstr("switch_ctc_delete_fp_rule(unit, &fp_rule) ret=-7"));
}

TEST_F(TrapRules, TheIpv6ManagementRuleMatchesTheVlansIpv6Multicast)
{
    const uint8_t address[16] = {0xFE, 0x80};
    ASSERT_EQ(hw_driver_add_manage_vlan_rule(0, 2, address, 200, 0), 0);
    const fp_rule& rule = only_rule();
    EXPECT_EQ(rule.qulify.bitmap, FP_QUALIFY_DSTMAC | FP_QUALIFY_VID | FP_QUALIFY_ETHERTYPE | FP_QUALIFY_UNTAG);
    EXPECT_EQ(rule.qulify.dstmac[0], 0x33);
    EXPECT_EQ(rule.mask.dstmac[2], 0);
    EXPECT_EQ(rule.qulify.ethertype, 0x86DD);
    EXPECT_EQ(rule.qulify.vid, 200);
}

TEST_F(TrapRules, ArgumentsAreCheckedInOrderAndNullPointersAreRefused)
{
    const struct {
        std::function<int()> call;
        const char* line;
    } cases[] = {
        {[] { return hw_driver_add_manage_vlan_rule(2, 1, kAddress, 1, 0); }, "unit(2)>1(1)"},
        {[] { return hw_driver_add_manage_vlan_rule(0, 3, nullptr, 1, 0); }, "ip_addr(0)==NULL(0)"},
        {[] { return hw_driver_add_manage_vlan_rule(0, 0, kAddress, 1, 0); }, "ip_type(0)<1(1)"},
        {[] { return hw_driver_add_manage_vlan_rule(0, 3, kAddress, 1, 0); }, "ip_type(3)>2(2)"},
        {[] { return hw_driver_delete_manage_vlan_rule(0, 1, kAddress, 1, 3); }, "tag(3)>2(2)"},
        {[] { return hw_driver_add_arp_rule(0, nullptr, 1); }, "mac(0)==NULL(0)"},
        {[] { return hw_driver_delete_arp_rule(0, nullptr, 1); }, "mac(0)==NULL(0)"},
        {[] { return hw_driver_set_arp_mac_vlan_rule(0, nullptr, kAddress, 1, 0, 1); }, "mac(0)==NULL(0)"},
        {[] { return hw_driver_set_arp_mac_vlan_rule(0, kMac, kAddress, 1, 3, 1); }, "tag(3)>2(2)"},
        {[] { return hw_driver_set_arp_mac_vlan_rule(0, nullptr, kAddress, 1, 3, 1); }, "tag(3)>2(2)"},
        {[] { return hw_driver_add_slot_vlan_arp_rule(5, 1); }, "unit(5)>1(1)"},
    };
    chip::start_journal();
    for (const auto& c : cases) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(c.call(), -4) << c.line; }), HasSubstr(c.line));
    }
    EXPECT_THAT(chip::journal(), IsEmpty());
}

TEST_F(TrapRules, TheArpRulesInstallByOperation)
{
    ASSERT_EQ(hw_driver_add_arp_rule(0, kMac, 300), 0);
    const fp_rule& arp = only_rule();
    EXPECT_EQ(arp.qulify.bitmap, FP_QUALIFY_DSTMAC | FP_QUALIFY_VID | FP_QUALIFY_ETHERTYPE);
    EXPECT_EQ(arp.qulify.ethertype, 0x0806);
    EXPECT_EQ(arp.action.flags, FP_ACTION_COPYTOCPU);
    ASSERT_EQ(hw_driver_delete_arp_rule(0, kMac, 300), 0);

    EXPECT_EQ(hw_driver_set_arp_mac_vlan_rule(0, kMac, kAddress, 300, 2, 2), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 0);
    ASSERT_EQ(hw_driver_set_arp_mac_vlan_rule(0, kMac, kAddress, 300, 2, 1), 0);
    const fp_rule& mac_and_address = only_rule();
    EXPECT_EQ(mac_and_address.qulify.bitmap,
              FP_QUALIFY_DSTMAC | FP_QUALIFY_MANAGE | FP_QUALIFY_VID | FP_QUALIFY_DOUBLE_TAG);
    EXPECT_EQ(mac_and_address.action.cpu_cosq, 8U);
    ASSERT_EQ(hw_driver_set_arp_mac_vlan_rule(0, kMac, kAddress, 300, 2, 0), 0);
    EXPECT_TRUE(chip::acl_entries.empty());
}

TEST_F(TrapRules, TheSlotVlanArpRuleSendsArpToTheCpuFromEverySlotPort)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_add_slot_vlan_arp_rule(0, 100), 0);
    std::set<uint32_t> groups;
    for (const auto& [id, entry] : chip::acl_entries) {
        EXPECT_EQ(entry.entry.key.u.svlan, 100);
        EXPECT_EQ(entry.entry.key.u.eth_type, 0x0806);
        EXPECT_EQ(entry.entry.action.flag, 0x2000U);
        EXPECT_EQ(entry.entry.action.nh_id, 2U);
        groups.insert(entry.group_id);
    }
    std::set<uint32_t> slot_groups;
    for (int32_t port = 1; port <= 17; ++port) { // the slot ports of type 15
        uint32_t ingress = 0;
        uint32_t egress = 0;
        ASSERT_EQ(switch_volt_acl_group_id_get(0, port, &ingress, &egress), 0);
        slot_groups.insert(ingress);
    }
    EXPECT_EQ(groups, slot_groups);
    EXPECT_EQ(chip::acl_entries.size(), 17U);

    ASSERT_EQ(hw_driver_delete_slot_vlan_arp_rule(0, 100), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
