/*
 * Drives the spanning tree calls for one uplink and for whole instances, and compares the result
 * with the state kept by the chip model. The tests cover the translation between host and chip
 * states, the order of the argument checks, refusals by the chip, and the binding of VLANs to
 * instances. Set-up gives the four own uplinks one chip port each, on which the later lookups
 * build. Snapshots taken before a refused call show that it changed nothing, and an output preset
 * to 77 shows that it was not written.
 */
#include "base/debug.h"
#include "chip/stp.h"
#include "chip/vlan.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_translation.h"
#include "features/port/stp.h"
#include "support/card.h"

#include <ctc/stp.h>
#include <ctc/vlan.h>
#include <oltswitch/stp.h>

#include <cstdio>
#include <string>

namespace {

/// Chip 0 of a device type 15: its first uplink is logical port 18, and port 38 is the other main card's.
class Stp : public Card {
protected:
    // The base set-up comes first, as the used count is written into the port table. The gport of
    // port 18 is looked up last, once its count is one.
    void SetUp() override
    {
        Card::SetUp();
        for (LogPort port = SWITCH_LOG_PORT_MASTER_MAIN_1; port <= SWITCH_LOG_PORT_MASTER_MAIN_4; ++port) {
            switch_log_port_tab_used_phy_ports_cnt_set(port, 1);
        }
        uplink = gport_of_port(kUplink);
    }

    // An empty list gives 0 after a reported failure, because front() on an empty vector is
    // undefined. The check is an EXPECT since a fatal assertion cannot be used in a function that
    // returns a value.
    static Gport gport_of_port(LogPort port)
    {
        PortGports gports;
        EXPECT_EQ(switch_port_gports(port, &gports), 0);
        return gports.empty() ? 0 : gports.front();
    }

    // 0xFF stands for no recorded state. A default of 0 would not do, because 0 is
    // CTC_STP_FORWARDING.
    static uint8_t state(Gport gport, uint8_t instance) { return chip::stp_states.value_or({gport, instance}, 0xFF); }

    static constexpr LogPort kUplink = 18;
    static constexpr LogPort kSlot = 3;
    static constexpr LogPort kRemote = 38;
    Gport uplink = 0;
};

// The two setters differ only for host state 3: the CIST becomes learning while a numbered
// instance becomes blocking. The CIST state is read back as instance 0.
TEST_F(Stp, HostStatesMapOntoTheChipsThreeStates)
{
    const struct {
        uint32_t host;
        uint8_t cist;
        uint8_t instance;
    } cases[] = {
        {1, CTC_STP_BLOCKING, CTC_STP_BLOCKING},
        {2, CTC_STP_LEARNING, CTC_STP_LEARNING},
        {3, CTC_STP_LEARNING, CTC_STP_BLOCKING},
        {4, CTC_STP_FORWARDING, CTC_STP_FORWARDING},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hw_driver_set_port_stp(0, kUplink, c.host), 0);
        EXPECT_EQ(hw_driver_set_port_inst_state(0, kUplink, 7, c.host), 0);
        EXPECT_EQ(state(uplink, 0), c.cist) << c.host;
        EXPECT_EQ(state(uplink, 7), c.instance) << c.host;
    }

    for (const uint32_t instance : {0U, 127U}) { // the first and the last instance
        ASSERT_EQ(hw_driver_set_port_inst_state(0, kUplink, instance, 1), 0) << instance;
        EXPECT_EQ(state(uplink, static_cast<uint8_t>(instance)), CTC_STP_BLOCKING) << instance;
    }

    // State 0, and an instance state outside 1 to 4, program nothing.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_stp(0, kUplink, 0), 0);
    EXPECT_EQ(hw_driver_set_port_inst_state(0, kUplink, 7, 0), 0);
    EXPECT_EQ(hw_driver_set_port_inst_state(0, kUplink, 7, 9), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(Stp, GettersReadTheFirstGport)
{
    uint32_t host = 0;
    chip::stp_states.set({uplink, 0}, CTC_STP_LEARNING);
    EXPECT_EQ(hw_driver_get_port_stp(0, kUplink, &host), 0);
    EXPECT_EQ(host, 2U);
    // Chip value 3 matches none of the three named states. The CIST getter turns it into host
    // state 5, while the instance getter further down succeeds and leaves the output as it was.
    chip::stp_states.set({uplink, 0}, 3);
    EXPECT_EQ(hw_driver_get_port_stp(0, kUplink, &host), 0);
    EXPECT_EQ(host, 5U);

    chip::stp_states.set({uplink, 9}, CTC_STP_BLOCKING);
    EXPECT_EQ(hw_driver_get_port_inst_state(0, kUplink, 9, &host), 0);
    EXPECT_EQ(host, 1U);
    chip::stp_states.set({uplink, 9}, 3);
    host = 77;
    EXPECT_EQ(hw_driver_get_port_inst_state(0, kUplink, 9, &host), 0);
    EXPECT_EQ(host, 77U);
}

TEST_F(Stp, BadArgumentsChangeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    // The CIST state is tested before the port; an uplink test follows the reach test.
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_set_port_stp(0, kSlot, 5), -4); }),
              "Error: switch_ctc_set_port_stp line,N\r\nstp_state(5)>4(4)\r\n");
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_port_stp(0, kSlot, -1), -4); }),
                HasSubstr("stp_state(-1)<CTC_STP_FORWARDING(0)\r\n"));
    // State 2 is in range, so this refusal comes from the port: slot port 3 is no uplink, and
    // nothing is printed.
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_set_port_stp(0, kSlot, 2), -4); }), "");
    EXPECT_EQ(hw_driver_set_port_stp(0, 42, 1), 0);
    EXPECT_EQ(hw_driver_set_port_stp(0, kRemote, 1), 0);
    // Instance 300 would be refused on an own uplink, yet this returns 0, so the test of whether
    // the port is in reach comes before the range test.
    EXPECT_EQ(hw_driver_set_port_inst_state(0, kRemote, 300, 1), 0);

    // An instance beyond the chip's would be cut to its low eight bits: 300 would set instance 44.
    EXPECT_THAT(console_of([this] { EXPECT_EQ(hw_driver_set_port_inst_state(0, kUplink, 300, 1), -4); }),
                HasSubstr("instance(300)>127(127)\r\n"));
    uint32_t host = 77;
    // Cut to eight bits, 256 would read instance 0, and -1U, which is 0xFFFFFFFF, would read 255.
    // Both must be refused on the full value, with the output untouched.
    EXPECT_EQ(hw_driver_get_port_inst_state(0, kUplink, 256, &host), -4);
    EXPECT_EQ(host, 77U);
    EXPECT_EQ(hw_driver_get_port_inst_state(0, kUplink, -1U, &host), -4);
    EXPECT_EQ(hw_driver_get_port_stp(0, 42, &host), 0);
    EXPECT_EQ(host, 77U);

    // A null output is refused before anything else.
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_get_port_stp(0, 42, nullptr), -4); }),
                HasSubstr("stp_state(0)==NULL(0)\r\n"));
    EXPECT_EQ(switch_ctc_get_port_inst_state(0, 42, 1, nullptr), -4);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(Stp, ChipRefusalsAreReportedAndReturned)
{
    // The refusal is armed again before each call that should meet it. Host state 3 also shows
    // which branch ran, as the text names learning for the CIST and blocking for an instance.
    chip::fail("ctc_stp_set_state", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_port_stp(0, kUplink, 3), -29000); }),
                HasSubstr("ctc_stp_set_state(phy_port, 0 ,CTC_STP_LEARNING) ret=-29000"));
    chip::fail("ctc_stp_set_state", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_port_inst_state(0, kUplink, 4, 3), -29000); }),
                HasSubstr("ctc_stp_set_state(phy_port, instance ,CTC_STP_BLOCKING) ret=-29000"));
    uint32_t host = 77;
    chip::fail("ctc_stp_get_state", -29000);
    char refusal[64] = {};
    // The gport is known only at run time, so the expected text is built here.
    std::snprintf(refusal, sizeof refusal, "get port 18 phyport 0x%x stp err -29000\n\r", uplink);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_get_port_stp(0, kUplink, &host), -29000); }),
                HasSubstr(std::string("Error: switch_ctc_get_port_stp line,N\r\n") + refusal));
    chip::fail("ctc_stp_get_state", -29000);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_get_port_inst_state(0, kUplink, 4, &host), -29000); }),
                HasSubstr("ctc_stp_get_state(phy_port, instance, &ctc_state) ret=-29000"));
    EXPECT_EQ(host, 77U);
}

TEST_F(Stp, UnbindingAVlanOpensItsInstanceOnEveryUplink)
{
    for (LogPort port = SWITCH_LOG_PORT_MASTER_MAIN_1; port <= SWITCH_LOG_PORT_MASTER_MAIN_4; ++port) {
        // All four uplinks start blocked in instance 5, so each forwarding state found later must
        // come from the unbinding.
        chip::stp_states.set({gport_of_port(port), 5}, CTC_STP_BLOCKING);
    }
    chip::vlan_stp_instances.set(100, 5);
    EXPECT_EQ(hw_driver_remove_inst_vlan(0, 5, 100), 0);
    // The VLAN falls back to instance 0. The 0xFF default keeps a lost mapping from passing as
    // that.
    EXPECT_EQ(chip::vlan_stp_instances.value_or(100, 0xFF), 0);
    for (LogPort port = SWITCH_LOG_PORT_MASTER_MAIN_1; port <= SWITCH_LOG_PORT_MASTER_MAIN_4; ++port) {
        EXPECT_EQ(state(gport_of_port(port), 5), CTC_STP_FORWARDING) << port;
    }

    // The first refusal ends the walk: the ports after it keep their state.
    chip::stp_states.set({gport_of_port(20), 5}, CTC_STP_BLOCKING);
    chip::stp_states.set({gport_of_port(21), 5}, CTC_STP_BLOCKING);
    // The walk goes from port 18 upwards, so the third state call is the one for port 20. Port 21
    // is then not reached and must still be blocked.
    chip::fail("ctc_stp_set_state", -29000, 3);
    EXPECT_THAT(
        console_of([] { EXPECT_EQ(switch_ctc_remove_inst_vlan(0, 5, 100), -29000); }),
        HasSubstr("Error: switch_ctc_remove_inst_vlan line,N\r\n[switch_ctc_remove_inst_vlan:N]ctc_stp_set_state("
                  "phy_port, instance, CTC_STP_FORWARDING) ret=-29000"));
    EXPECT_EQ(state(gport_of_port(21), 5), CTC_STP_BLOCKING);

    // 128 and 4096 are each one above the highest value accepted for an instance and a VLAN.
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_remove_inst_vlan(0, 128, 100), -4); }),
                HasSubstr("instance(128)>127(127)\r\n"));
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_remove_inst_vlan(0, 1, 4096), -4); }),
                HasSubstr("vid(4096)>4095(4095)\r\n"));
}

TEST_F(Stp, BindingAVlanCreatesItFirst)
{
    // VLAN 100 is removed beforehand, so the first binding has to create it. The second finds it
    // there and changes only its instance.
    ASSERT_EQ(ctc_vlan_destroy_vlan(100), 0);
    EXPECT_EQ(hw_driver_add_inst_vlan(0, 5, 100), 0);
    EXPECT_TRUE(chip::vlans.contains(100));
    EXPECT_EQ(chip::vlan_stp_instances.value_or(100, 0xFF), 5);
    EXPECT_EQ(hw_driver_add_inst_vlan(0, 6, 100), 0); // the VLAN exists: it only moves
    EXPECT_EQ(chip::vlan_stp_instances.value_or(100, 0xFF), 6);

    EXPECT_EQ(hw_driver_add_inst_vlan(0, 127, 4095), 0); // the last instance and VLAN
    EXPECT_EQ(chip::vlan_stp_instances.value_or(4095, 0xFF), 127);

    ASSERT_EQ(ctc_vlan_destroy_vlan(101), 0);
    // Taken once VLAN 101 is gone: had a bad argument been noticed only after the creation, the
    // VLAN would show up in the comparison. A refused creation must leave the same state.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_add_inst_vlan(0, 128, 101), -4); }),
                HasSubstr("instance(128)>127(127)\r\n"));
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_add_inst_vlan(0, 1, 4096), -4); }),
                HasSubstr("vid(4096)>4095(4095)\r\n"));
    chip::fail("ctc_vlan_create_vlan", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_add_inst_vlan(0, 1, 101), -29000); }),
                HasSubstr("switch_ctc_create_vlan(unit, vid) ret=-29000"));
    EXPECT_EQ(chip::snapshot(), before);
    // VLAN 100 still exists, so the call gets past the creation and meets the refusal when it sets
    // the instance.
    chip::fail("ctc_stp_set_vlan_stpid", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_add_inst_vlan(0, 1, 100), -29000); }),
                HasSubstr("ctc_stp_set_vlan_stpid(vid, instance) ret=-29000"));
}

} // namespace
