// The colour, VLAN filter, MAC-depth, anti-attack and load-balance commands, read back from the chip and the driver.
#include "chip/acl.h"
#include "chip/gate.h"
#include "chip/mac.h"
#include "chip/qos.h"
#include "chip/security.h"
#include "core/classify/rule_key.h"
#include "support/ported_card.h"

#include <ctc/error.h>

namespace {

using SettingCommands = PortedCard;

TEST_F(SettingCommands, ACosAndQueueMapInPairsOfChipPriorities)
{
    EXPECT_EQ(command("set cos-color-map-queue cos 3 color yellow queue 5"), "return OK!\r\n");
    const chip::Lock lock;
    const auto found = chip::queue_configs.find({CTC_QOS_QUEUE_CFG_PRI_MAP, 6U << 8 | CTC_QOS_COLOR_YELLOW});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value.pri_map.queue_select, 10);
}

TEST_F(SettingCommands, VlanFilteringIsSetOrItsFailureShown)
{
    const uint32_t gport = gports_of(kUplink).front();
    EXPECT_EQ(command("set port-vlan-filter 18 egress disable"), "return OK!\r\n");
    EXPECT_FALSE(chip::macs.value_or(gport).filter_out);
    EXPECT_TRUE(chip::macs.value_or(gport).filter_in) << "only egress filtering was asked for";
    EXPECT_EQ(command("set port-vlan-filter 18 egress enable"), "return OK!\r\n");
    EXPECT_TRUE(chip::macs.value_or(gport).filter_out);

    chip::fail("ctc_port_set_vlan_filter_en", CTC_E_HW_FAIL);
    EXPECT_EQ(command("set port-vlan-filter 18 both disable"),
              "error, return " + std::to_string(CTC_E_HW_FAIL) + "!\r\n");
    EXPECT_EQ(command("set port-vlan-filter 5 both enable"), "error, return -7!\r\n");
}

/// The DLF storm limit of a chip port, if one was set.
std::optional<ctc_security_stmctl_cfg_t> dlf_of(uint32_t gport)
{
    const chip::Lock lock;
    const auto* found =
        chip::storm_limits.find({CTC_SECURITY_STORM_CTL_OP_PORT, gport, CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST});
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

TEST_F(SettingCommands, TheMacDepthTestSwitchesDlfOffUntilItIsDisabled)
{
    const uint32_t gport = gports_of(kUplink).front();
    EXPECT_EQ(command("set mac depth test init first_port 18 second_port 3 watch_port 18"), "return OK!\r\n");
    EXPECT_THAT(command("show mac depth test"), HasSubstr("1-ENABLE/0-DISABLE : [1].\r\nFIRST PORT : [18].\r\n"
                                                          "SECOND PORT : [3].\r\nWATCH PORT : [18].\r\n"));
    ASSERT_TRUE(dlf_of(gport));
    EXPECT_EQ(dlf_of(gport)->storm_en, 0);

    EXPECT_EQ(command("set mac depth test disable"), "return OK!\r\n");
    EXPECT_EQ(dlf_of(gport)->storm_en, 1);
    EXPECT_EQ(dlf_of(gport)->mode, CTC_SECURITY_STORM_CTL_MODE_KBPS);
    EXPECT_THAT(command("show mac depth test"), HasSubstr("1-ENABLE/0-DISABLE : [0].\r\nFIRST PORT : [0].\r\n"));
}

TEST_F(SettingCommands, AFailedMacDepthTestLeavesDlfAlone)
{
    chip::fail("ctc_acl_add_entry");
    EXPECT_EQ(command("set mac depth test init first_port 18 second_port 3 watch_port 18"),
              "cl_switch_show_vxlan_intf_cmd error! ret = -1\n");
    EXPECT_FALSE(dlf_of(gports_of(kUplink).front()));
    EXPECT_THAT(command("show mac depth test"), HasSubstr("FIRST PORT : [0].\r\n"));
    EXPECT_EQ(command("set mac depth test disable"), "return OK!\r\n");
    EXPECT_FALSE(dlf_of(gports_of(kUplink).front())) << "the forgotten ports get no limit back";
}

TEST_F(SettingCommands, TheAntiAttackRangeIsKeptAsEntered)
{
    EXPECT_EQ(command("set anti-attack-match-pkt-len-en enable"), "return OK!\r\n");
    EXPECT_EQ(g_anti_attack_pkt_len_range_en, 1);
    EXPECT_EQ(command("set anti-attack-match-pkt-len-range 100 50"), "return OK!\r\n");
    EXPECT_EQ(g_anti_attack_pkt_len_min, 100);
    EXPECT_EQ(g_anti_attack_pkt_len_max, 50);
    EXPECT_EQ(command("set anti-attack-match-pkt-len-en disable"), "return OK!\r\n");
    EXPECT_EQ(g_anti_attack_pkt_len_range_en, 0);
}

TEST_F(SettingCommands, ALoadBalanceCompatibleSlotIsWarnedAbout)
{
    EXPECT_EQ(command("set loadbalance-wqt-compatible slot 3 enable"),
              "Warning:loadbalance-wqt-compatible mode would reduce bandwidth of the slot!!!\r\n"
              "Should disable to recovery bandwidth afterwards!!!\r\n\r\n");
    EXPECT_EQ(command("set loadbalance-wqt-compatible slot 3 disable"), "return OK!\r\n");
}

} // namespace
