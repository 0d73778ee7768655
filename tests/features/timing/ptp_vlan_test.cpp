#include "base/debug.h"
#include "chip/acl.h"
#include "chip/nexthop.h"
#include "core/classify/rule_list.h"
#include "features/timing/ptp.h"
#include "features/timing/ptp_vlan.h"
#include "support/ported_card.h"

#include <ctc/nexthop.h>
#include <oltswitch/status.h>
#include <oltswitch/timing.h>

#include <set>
#include <string>

namespace {

constexpr uint32_t kVlan = 100;
constexpr uint32_t kUdp = 1;

class PtpVlan : public PortedCard {
protected:
    /// The redirect nexthops of the installed rules that steer `vlan` from the FPGA.
    static std::vector<uint32_t> fpga_rule_nexthops(uint32_t vlan)
    {
        std::vector<uint32_t> nexthops;
        for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
            if (has_action(rule, FP_ACTION_REDIRECT_NH) && has_qualify(rule, FP_QUALIFY_VID) &&
                rule.qulify.vid == vlan) {
                nexthops.push_back(rule.action.redirect_nexthop);
            }
        }
        return nexthops;
    }
};

TEST_F(PtpVlan, AnUplinkGetsTwoUdpRulesFromTheFpgaSharingOneStrippingNexthop)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(switch_1588_fpga_vlan_to_port(kUplink, kVlan, 1, kUdp, 1), 0);
    const std::vector<uint32_t> nexthops = fpga_rule_nexthops(kVlan);
    ASSERT_EQ(nexthops.size(), 2U);
    EXPECT_EQ(nexthops[0], nexthops[1]);
    const auto edit = chip::nexthops.at(nexthops[0]).as<ctc_misc_nh_param_t>();
    EXPECT_EQ(edit.type, CTC_MISC_NH_TYPE_FLEX_EDIT_HDR);
    EXPECT_EQ(edit.misc_param.flex_edit.gport, gports_of(kUplink).front());
    EXPECT_EQ(edit.misc_param.flex_edit.edit_flag, 0x21U);
    EXPECT_EQ(edit.misc_param.flex_edit.stag_op, 3U);

    ASSERT_EQ(switch_1588_fpga_vlan_to_port(kUplink, kVlan, 1, kUdp, 0), 0);
    EXPECT_THAT(fpga_rule_nexthops(kVlan), IsEmpty());
    EXPECT_FALSE(chip::nexthops.contains(nexthops[0]));
    EXPECT_THAT(chip::changed_since(before), Not(Contains("ACL entries")));
    EXPECT_THAT(chip::changed_since(before), Not(Contains("nexthops")));
}

TEST_F(PtpVlan, ASecondPortWithTheSameVlanAndTypeIsRefused)
{
    ASSERT_EQ(switch_1588_fpga_vlan_to_port(kUplink, kVlan, 1, kUdp, 1), 0);
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(switch_1588_fpga_vlan_to_port(kSlot, kVlan, 0, kUdp, 1), SWITCH_E_EXISTS);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(PtpVlan, BadMappingsChangeNothing)
{
    struct Case {
        int32_t port;
        uint32_t vlan;
        uint32_t type;
        uint32_t enable;
        int status;
    };
    const Case cases[] = {
        {0, kVlan, 0, 1, SWITCH_E_PARAM},
        {1, kVlan, 0, 0, 0},  // nothing to disable
        {41, kVlan, 0, 1, 0}, // the other card's
        {42, kVlan, 0, 1, SWITCH_E_PARAM},
        {kRemote, 0, 0, 1, 0},
        {kRemote, 4095, 0, 1, 0},
        {kRemote, 4096, 2, 1, 0}, // the other card's port is let go before the VLAN and type are looked at
        {kUplink, 4096, 2, 0, 0}, // nothing to stop, and stopping reads neither
        {kUplink, 4096, 0, 1, SWITCH_E_PARAM},
        {kRemote, kVlan, kUdp, 1, 0},
        {kUplink, kVlan, 2, 1, SWITCH_E_PARAM},
        {kUplink, kVlan, 0, 2, SWITCH_E_PARAM},
        {kUplink, kVlan, 0, 0, 0},
        {kRemote, kVlan, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const chip::Snapshot before = chip::snapshot();
        EXPECT_EQ(hw_driver_set_1588_port_vlan_mapping(7, c.port, c.vlan, c.type, c.enable), c.status) << c.port;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.port;
    }
    // The port is judged before the enable.
    const std::string refusal =
        console_of([] { EXPECT_EQ(hw_driver_set_1588_port_vlan_mapping(0, 0, kVlan, 0, 2), SWITCH_E_PARAM); });
    EXPECT_THAT(refusal, HasSubstr("Error: switch_set_1588_port_vlan_mapping line,N\r\nlog_port(0)<"));
    EXPECT_THAT(refusal, Not(HasSubstr("enable(2)")));
}

TEST_F(PtpVlan, ARefusedRuleLeavesTheMappingDisabledAndNothingInstalled)
{
    const chip::Snapshot before = chip::snapshot();
    const int rules = g_switch_ctc_fp_rule_list.size();
    chip::fail("ctc_acl_add_entry", CTC_E_NO_RESOURCE, 3); // the first rule toward the FPGA
    EXPECT_LT(hw_driver_set_1588_port_vlan_mapping(0, kUplink, kVlan, kUdp, 1), 0);
    chip::cancel_failures();
    EXPECT_EQ(g_switch_1588_table[kUplink].enable, 0U);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules);
    EXPECT_THAT(chip::changed_since(before), Not(Contains("nexthops")));
    EXPECT_THAT(chip::changed_since(before), Not(Contains("ACL entries")));
}

TEST_F(PtpVlan, AnUplinksUdpMappingInstallsTwoRulesEachWayThatAddAndStripItsVlan)
{
    const int rules = g_switch_ctc_fp_rule_list.size();
    ASSERT_EQ(hw_driver_set_1588_port_vlan_mapping(0, kUplink, kVlan, kUdp, 1), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules + 4);
    EXPECT_EQ(fpga_rule_nexthops(kVlan).size(), 2U);
    std::set<uint32_t> toward_fpga_ports;
    for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
        if (!has_action(rule, FP_ACTION_OVLANADD)) {
            continue;
        }
        EXPECT_EQ(rule.priority, 60001U);
        EXPECT_EQ(rule.action.new_ovid, kVlan);
        EXPECT_EQ(rule.qulify.protocol, 17U);
        EXPECT_TRUE(chip::acl_entries.at(rule.entry).installed);
        toward_fpga_ports.insert(rule.qulify.l4dstport);
    }
    EXPECT_EQ(toward_fpga_ports, (std::set<uint32_t>{319, 320}));

    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_set_1588_port_vlan_mapping(0, kUplink, kVlan, kUdp, 1), 0); // the same again
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    ASSERT_EQ(hw_driver_set_1588_port_vlan_mapping(0, kUplink, kVlan, kUdp, 0), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules);
}

TEST_F(PtpVlan, StoppingRemovesTheStoredSettingAndABadVlanIsRefusedByTheBuilderAfterTheOldRulesGo)
{
    const int rules = g_switch_ctc_fp_rule_list.size();
    ASSERT_EQ(hw_driver_set_1588_port_vlan_mapping(0, kUplink, kVlan, kUdp, 1), 0);
    ASSERT_EQ(hw_driver_set_1588_port_vlan_mapping(0, kUplink, 4096, 7, 0), 0); // the stored setting's rules go
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules);
    EXPECT_EQ(g_switch_1588_table[kUplink].enable, 0U);

    ASSERT_EQ(hw_driver_set_1588_port_vlan_mapping(0, kUplink, kVlan, kUdp, 1), 0);
    g_switch_debug_flags |= debug_mask(Report::param);
    const std::string out =
        console_of([] { EXPECT_EQ(hw_driver_set_1588_port_vlan_mapping(0, kUplink, 4096, kUdp, 1), SWITCH_E_PARAM); });
    EXPECT_THAT(out,
                HasSubstr("Params: switch_set_1588_port_vlan_mapping line,N\r\nport 18 vlan 4096 type 1 en 1\n\r"));
    EXPECT_THAT(out, HasSubstr("Error: switch_1588_fpga_vlan_to_port line,N\r\nvlan(4096)>4095(4095)\r\n"));
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules); // the old setting's rules went first
    EXPECT_EQ(g_switch_1588_table[kUplink].enable, 0U);
}

} // namespace
