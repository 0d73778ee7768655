#include "chip/acl.h"
#include "chip/chip_settings.h"
#include "chip/nexthop.h"
#include "chip/port.h"
#include "chip/timing.h"
#include "core/classify/rule_list.h"
#include "features/port/fpga_port.h"
#include "features/timing/ptp.h"
#include "features/timing/ptp_tag_rules.h"
#include "support/ported_card.h"

#include <ctc/nexthop.h>
#include <oltswitch/status.h>
#include <oltswitch/timing.h>

namespace {

constexpr uint32_t kPtpProperty = 18;

class Ptp : public PortedCard {
protected:
    static int misc_nexthops()
    {
        int count = 0;
        for (const auto& [id, nexthop] : chip::nexthops) {
            count += nexthop.kind == chip::NexthopKind::misc ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Ptp, StartUpReadiesTheChipAndTheFpgaPort)
{
    EXPECT_EQ(chip::min_frame_sizes.at(0), 40);
    const Gport fpga = switch_fpga_port_gport();
    EXPECT_EQ(chip::port_min_frame_sizes.at(fpga), 40);
    EXPECT_EQ(chip::ports.at(fpga).properties.at(kPtpProperty), 1U);
    EXPECT_EQ(chip::ptp[0].device_type, 3);
}

TEST_F(Ptp, EnablingRedoesTheStartUpSettings)
{
    const Gport fpga = switch_fpga_port_gport();
    chip::min_frame_sizes[0] = 64;
    chip::port_min_frame_sizes[fpga] = 64;
    EXPECT_EQ(hw_driver_config_1588_enable(0), 0) << "the value is not looked at";
    EXPECT_EQ(chip::min_frame_sizes.at(0), 40);
    EXPECT_EQ(chip::port_min_frame_sizes.at(fpga), 40);
}

TEST_F(Ptp, TheTagMacMapFollowsTheChassis)
{
    // Device type 15: g_uplink_base 17.
    const std::pair<int, uint32_t> rows[] = {{0, 18}, {3, 21}, {4, 38}, {7, 41}, {8, 22}, {15, 29}, {16, 30}, {23, 37}};
    for (const auto& [row, port] : rows) {
        EXPECT_EQ(g_ptp_smac2port_map[row].log_port, port) << row;
        EXPECT_EQ(g_ptp_smac2port_map[row].mac[5], row + 1) << row;
    }
    EXPECT_EQ(g_ptp_smac2port_map[kPtpMapRows].log_port, 0U);
}

TEST(PtpChassis, OnDeviceType17TheUplinkCardRowsCoverPorts16To31)
{
    boot({.device_type = 17});
    for (int row = 8; row < 24; ++row) {
        EXPECT_EQ(g_ptp_smac2port_map[row].log_port, static_cast<uint32_t>(row + 8)) << row;
    }
    EXPECT_EQ(g_ptp_smac2port_map[4].log_port, 12U); // the slave main ports follow the master's
}

TEST_F(Ptp, PtpCorrectionModesPickTheDeviceType)
{
    for (const auto& [mode, type] : {std::pair{0U, 3}, {1U, 4}, {7U, 5}}) {
        EXPECT_EQ(hw_driver_set_ptp_cf(0, 0x12, mode), 0);
        EXPECT_EQ(chip::ptp[0].device_type, type) << mode;
    }
    EXPECT_EQ(chip::ports.at(0x12).properties.at(kPtpProperty), 1U);
}

TEST_F(Ptp, ATagMacPortHoldsANexthopOnlyWhileItsRuleToTheFpgaIsInstalled)
{
    const chip::Snapshot before = chip::snapshot();
    const int nexthops = misc_nexthops();
    const int rules = g_switch_ctc_fp_rule_list.size();
    for (int repeat = 0; repeat < 2; ++repeat) { // the rules are installed once, and so is the nexthop
        ASSERT_EQ(hw_driver_config_1588_uplink_port_enable(kUplink, 1), 0);
        const int toward_fpga = g_switch_ctc_fp_rule_list.size() - rules - 1; // beside the rule from the FPGA
        EXPECT_EQ(toward_fpga, 1) << "port 18 is row 0, this card's";
        EXPECT_EQ(misc_nexthops() - nexthops, toward_fpga);
        for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
            EXPECT_TRUE(chip::acl_entries.at(rule.entry).installed) << rule.entry;
        }
    }
    EXPECT_EQ(chip::port_min_frame_sizes.at(gports_of(kUplink).front()), 40);

    ASSERT_EQ(hw_driver_config_1588_uplink_port_enable(kUplink, 0), 0);
    EXPECT_EQ(misc_nexthops(), nexthops);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules);
    const auto changed = chip::changed_since(before);
    EXPECT_THAT(changed, Not(Contains("nexthops")));
    EXPECT_THAT(changed, Not(Contains("ACL entries")));
    EXPECT_EQ(hw_driver_config_1588_uplink_port_enable(19, 1), SWITCH_E_INTERNAL); // no chip port
}

TEST_F(Ptp, OnlyAnUplinkSlotWithItsCardCodeIsSteered)
{
    const int32_t uplink_slot_a = 18; // device type 15
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(switch_ctc_1588_fpga_to_slot(uplink_slot_a, 1), 0); // no card of code 2024 there
    EXPECT_EQ(switch_ctc_1588_slot_to_fpga(uplink_slot_a, 1), 0);
    EXPECT_EQ(switch_ctc_1588_fpga_to_slot(5, 1), SWITCH_E_INTERNAL); // no uplink slot
    EXPECT_EQ(hw_driver_config_1588_slot_enable(5, 1), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
