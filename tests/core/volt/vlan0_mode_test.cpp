/*
 * Checks switch_ctc_set_port_pvlan_opration, which switches a VLAN 0 mode on or off for the gports
 * that one vOLT has on a logical port. reach() resolves those gports, and default_vlan_off() and
 * stag_off() read back the two chip settings the mode writes: a port property and a field of the
 * dsdestport table. A test switches the mode and compares the settings gport by gport, or compares
 * a chip snapshot where the call must leave the chip alone.
 */
#include "base/debug.h"
#include "base/gport.h"
#include "chip/dkit.h"
#include "chip/gate.h"
#include "chip/port.h"
#include "core/model/log_port_table.h"
#include "core/model/port_translation.h"
#include "core/volt/vlan0_mode.h"
#include "support/card.h"

#include <ctc/error.h>
#include <ctc/port.h>
#include <oltswitch/debug.h>
#include <oltswitch/status.h>

#include <vector>

namespace {

// On type 15 slot port 3 has two channels, and so two internal gports per vOLT; port 38 is the other main
// card's uplink.
constexpr LogPort kSlot = 3;
constexpr LogPort kRemote = 38;

std::vector<uint32_t> reach(uint32_t volt, LogPort port)
{
    std::array<uint32_t, kMaxPortGports> gports{};
    uint32_t count = 0;
    EXPECT_EQ(switch_volt_port_logical_to_gport(volt, port, gports.data(), &count), 0);
    return {gports.begin(), gports.begin() + count};
}

uint32_t default_vlan_off(uint32_t gport)
{
    const chip::Port port = chip::ports.value_or(gport);
    const auto found = port.properties.find(CTC_PORT_PROP_ADD_DEFAULT_VLAN_DIS);
    return found != port.properties.end() ? found->second : 0;
}

uint32_t stag_off(uint32_t gport)
{
    return chip::table_fields.value_or({"dsdestport", "stagOperationDisable", lport_of(gport)});
}

class Vlan0Mode : public Card {};

TEST_F(Vlan0Mode, OneVoltsInternalPortsTakeItAndGiveItBack)
{
    const std::vector<uint32_t> volt3 = reach(3, kSlot);
    ASSERT_EQ(volt3.size(), 2U);
    EXPECT_EQ(switch_ctc_set_port_pvlan_opration(0, 3, kSlot, SWITCH_VLAN0_ON), 0);
    for (const uint32_t gport : volt3) {
        EXPECT_EQ(default_vlan_off(gport), 1U) << gport;
        EXPECT_EQ(stag_off(gport), 1U) << gport;
    }
    // vOLT 2 shares the slot port but has internal gports of its own, so the mode of vOLT 3 must
    // not show there.
    for (const uint32_t gport : reach(2, kSlot)) {
        EXPECT_EQ(default_vlan_off(gport), 0U) << gport;
    }

    EXPECT_EQ(switch_ctc_set_port_pvlan_opration(0, 3, kSlot, SWITCH_VLAN0_OFF), 0);
    for (const uint32_t gport : volt3) {
        EXPECT_EQ(default_vlan_off(gport), 0U) << gport;
        EXPECT_EQ(stag_off(gport), 0U) << gport;
    }
}

TEST_F(Vlan0Mode, AGportThatRefusesDoesNotStopTheOthers)
{
    // The armed failure hits one call: the property write on the first gport. Its table field is
    // still written and the second gport still gets the property, so the loop goes on and the call
    // returns 0.
    chip::fail("ctc_port_set_property");
    EXPECT_EQ(switch_ctc_set_port_pvlan_opration(0, 0, kSlot, SWITCH_VLAN0_ON), 0);
    const std::vector<uint32_t> volt0 = reach(0, kSlot);
    EXPECT_EQ(default_vlan_off(volt0[0]), 0U);
    EXPECT_EQ(stag_off(volt0[0]), 1U);
    EXPECT_EQ(default_vlan_off(volt0[1]), 1U);
}

TEST_F(Vlan0Mode, BadArgumentsAndTheOtherCardsUplinksChangeNothing)
{
    constexpr uint32_t kPeerGport = 0x0210;
    // The remote port gets a gport first, so that an unchanged chip shows the port being passed
    // over and not an empty gport list.
    ASSERT_EQ(switch_log_port_tab_phy_port_set(kRemote, kPeerGport), 0);
    ASSERT_EQ(switch_log_port_tab_used_phy_ports_cnt_set(kRemote, 1), 0);
    const chip::Snapshot before = chip::snapshot();
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_THAT(
        console_of([] { EXPECT_EQ(switch_ctc_set_port_pvlan_opration(0, 9, kSlot, SWITCH_VLAN0_ON), SWITCH_E_PARAM); }),
        HasSubstr("volt_id(9)>8(8)\r\n"));
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_port_pvlan_opration(0, 0, kSlot, 2), SWITCH_E_PARAM); }),
                HasSubstr("mode(2)>1(1)\r\n"));
    EXPECT_EQ(switch_ctc_set_port_pvlan_opration(0, 0, kRemote, SWITCH_VLAN0_ON), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // The extended vOLT is the last that the check lets through.
    EXPECT_THAT(console_of([] { switch_ctc_set_port_pvlan_opration(0, 8, kSlot, SWITCH_VLAN0_OFF); }),
                Not(HasSubstr("volt_id(")));
}

} // namespace
