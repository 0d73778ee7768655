#include "base/debug.h"
#include "chip/gate.h"
#include "chip/mac.h"
#include "chip/port.h"
#include "core/model/log_port_table.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <algorithm>

namespace {

constexpr uint32_t kUnit = 0;
constexpr uint32_t kLogic = SWITCH_PORT_TYPE_LOGIC;
// On type 15, revision R2A: slot port 3 is bound to chip ports 35 to 32, port 18 is this card's first uplink and
// port 38 the other main card's.
constexpr uint32_t kSlot = 3;
constexpr uint32_t kUplink = 18;
constexpr uint32_t kRemote = 38;
constexpr uint32_t kSlotGports[] = {35, 34, 33, 32};
constexpr uint32_t kPeerGport = 0x0210;

uint32_t property(uint32_t gport, uint32_t number)
{
    const chip::Port port = chip::ports.value_or(gport);
    const auto found = port.properties.find(number);
    return found != port.properties.end() ? found->second : 0;
}

uint32_t uplink_gport()
{
    return g_switch_log_port_tab[kUplink].phy_ports[0];
}

class Attributes : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kSlot, kLogic, SWITCH_WORK_MODE_XAUI, 4), 0);
        ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kUplink, kLogic, SWITCH_WORK_MODE_SGMII, 1), 0);
    }
};

TEST_F(Attributes, MacEnableStopsAtTheGportThatRefuses)
{
    chip::fail("ctc_port_set_mac_en", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_set_port_enable(kUnit, kSlot, kLogic, 1), CTC_E_HW_FAIL);
    EXPECT_TRUE(chip::macs.at(35).mac_enabled);
    EXPECT_FALSE(chip::macs.at(34).mac_enabled);
    EXPECT_FALSE(chip::macs.at(33).mac_enabled);
    EXPECT_FALSE(chip::macs.at(32).mac_enabled);
    EXPECT_EQ(switch_log_port_tab_mac_en_get(kSlot), 1U);
}

TEST_F(Attributes, PortsOutOfReachAreDoneWithoutAction)
{
    const chip::Snapshot before = chip::snapshot();
    for (const uint32_t port : {0U, 42U, 0xFFFFFFFFU}) {
        EXPECT_EQ(hw_driver_set_port_autoneg(kUnit, port, kLogic, 1), 0) << port;
        EXPECT_EQ(hw_driver_set_port_speed(kUnit, port, kLogic, 100), 0) << port;
        EXPECT_EQ(hw_driver_set_port_flowcontrol(kUnit, port, kLogic, 1), 0) << port;
    }
    EXPECT_EQ(hw_driver_set_port_enable(kUnit, 42, kLogic, 1), 0);
    EXPECT_EQ(hw_driver_set_port_enable(kUnit, 0, kLogic, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_port_duplex(kUnit, kSlot, 3, 1), SWITCH_E_UNAVAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Attributes, AutonegotiationAndSpeedActOnlyWhereTheModeHasThem)
{
    EXPECT_EQ(hw_driver_set_port_autoneg(kUnit, kSlot, kLogic, 1), 0);
    EXPECT_EQ(switch_log_port_tab_autoneg_en_get(kSlot), 0U);
    EXPECT_EQ(hw_driver_set_port_speed(kUnit, kSlot, kLogic, 100), 0);
    EXPECT_EQ(property(35, 19), 0U);

    EXPECT_EQ(hw_driver_set_port_autoneg(kUnit, kUplink, kLogic, 1), 0);
    EXPECT_EQ(property(uplink_gport(), 62), 1U);
    EXPECT_EQ(hw_driver_set_port_speed(kUnit, kUplink, kLogic, 100), 0);
    EXPECT_EQ(property(uplink_gport(), 19), 1U);
    EXPECT_EQ(hw_driver_set_port_speed(kUnit, kUplink, kLogic, 10000), 0);
    EXPECT_EQ(property(uplink_gport(), 19), 1U);
    EXPECT_EQ(hw_driver_set_port_speed(kUnit, kUplink, kLogic, 2500), CTC_E_INVALID_PARAM);
}

TEST_F(Attributes, SpeedCodesReadAsMegabits)
{
    const std::pair<uint32_t, uint32_t> codes[] = {{0, 1000},  {1, 100},   {2, 10},     {3, 0},
                                                   {4, 10000}, {6, 40000}, {7, 100000}, {9, 0}};
    for (const auto& [code, mbps] : codes) {
        ASSERT_EQ(ctc_port_set_property(35, 19, code), 0);
        uint32_t speed = 7;
        EXPECT_EQ(hw_driver_get_port_speed(kUnit, kSlot, &speed), 0);
        EXPECT_EQ(speed, mbps) << code;
    }
    EXPECT_EQ(hw_driver_get_port_speed(kUnit, kSlot, nullptr), SWITCH_E_PARAM);
}

TEST_F(Attributes, DuplexIsFullAndFlowControlGoesBothWays)
{
    uint32_t duplex = 0;
    EXPECT_EQ(hw_driver_get_port_duplex(kUnit, 41, &duplex), 0);
    EXPECT_EQ(duplex, 1U);
    EXPECT_EQ(hw_driver_get_port_duplex(kUnit, kSlot, nullptr), SWITCH_E_PARAM);

    EXPECT_EQ(hw_driver_set_port_flowcontrol(kUnit, kSlot, kLogic, 1), 0);
    for (const uint32_t gport : kSlotGports) {
        EXPECT_TRUE(chip::macs.at(gport).pause_in && chip::macs.at(gport).pause_out) << gport;
    }
}

TEST_F(Attributes, SgmiiLinkNeedsThePartnersLinkBit)
{
    const uint32_t gport = uplink_gport();
    ASSERT_EQ(hw_driver_set_port_enable(kUnit, kUplink, kLogic, 1), 0);
    ASSERT_EQ(hw_driver_set_port_autoneg(kUnit, kUplink, kLogic, 1), 0);
    chip::macs.at(gport).cable = true;
    uint32_t status = 7;

    EXPECT_EQ(hw_driver_get_port_link_status(kUnit, kUplink, &status), 0);
    EXPECT_EQ(status, 0U);
    chip::macs.at(gport).sgmii_partner = 1U << 15;
    EXPECT_EQ(hw_driver_get_port_link_status(kUnit, kUplink, &status), 0);
    EXPECT_EQ(status, 1U);
    // Without auto-negotiation the partner's word does not count.
    chip::macs.at(gport).sgmii_partner = 0;
    ASSERT_EQ(hw_driver_set_port_autoneg(kUnit, kUplink, kLogic, 0), 0);
    EXPECT_EQ(hw_driver_get_port_link_status(kUnit, kUplink, &status), 0);
    EXPECT_EQ(status, 1U);
}

TEST_F(Attributes, AnUnreadableLinkIsAFailure)
{
    uint32_t status = 7;
    EXPECT_EQ(hw_driver_get_port_link_status(kUnit, kUplink, nullptr), SWITCH_E_PARAM);
    chip::fail("ctc_port_get_mac_link_up");
    EXPECT_EQ(hw_driver_get_port_link_status(kUnit, kUplink, &status), CTC_E_HW_FAIL);
    EXPECT_EQ(status, 7U);
    EXPECT_EQ(hw_driver_get_port_link_status(kUnit, 42, &status), 0);
    EXPECT_EQ(status, 7U);
}

TEST_F(Attributes, FecIsSetOnEveryGportAndReadFromTheFirst)
{
    chip::fail("ctc_port_set_property", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_set_port_fec(kUnit, kSlot, 1), 0);
    EXPECT_EQ(property(35, 65), 1U);
    EXPECT_EQ(property(34, 65), 0U);
    EXPECT_EQ(property(32, 65), 1U);

    uint32_t enable = 7;
    EXPECT_EQ(hw_driver_get_port_fec(kUnit, kSlot, &enable), 0);
    EXPECT_EQ(enable, 1U);
    enable = 7;
    chip::fail("ctc_port_get_property");
    EXPECT_EQ(hw_driver_get_port_fec(kUnit, kSlot, &enable), CTC_E_HW_FAIL);
    EXPECT_EQ(enable, 7U);
    // The read traces its arguments before it refuses a null output.
    switch_debug_control(debug_mask(Report::param), true);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_get_port_fec(kUnit, kSlot, nullptr), SWITCH_E_PARAM); }),
                HasSubstr("Params: switch_ctc_get_port_fec line,N\r\nunit 0 port 3\n\r"
                          "Error: switch_ctc_get_port_fec line,N\r\nenable(0)==NULL(0)\r\n"));
}

// The other main card's uplink is bound to a gport of the peer chip, which this card must leave alone.
TEST_F(Attributes, FecLeavesThePeerChipAlone)
{
    ASSERT_EQ(switch_log_port_tab_phy_port_set(kRemote, kPeerGport), 0);
    ASSERT_EQ(switch_log_port_tab_used_phy_ports_cnt_set(kRemote, 1), 0);
    chip::start_journal();
    uint32_t enable = 7;

    EXPECT_EQ(hw_driver_set_port_fec(kUnit, kRemote, 1), 0);
    EXPECT_EQ(hw_driver_get_port_fec(kUnit, kRemote, &enable), 0);

    EXPECT_THAT(chip::journal(), IsEmpty());
    EXPECT_EQ(enable, 7U);
}

} // namespace
