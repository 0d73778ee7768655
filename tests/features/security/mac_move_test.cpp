/*
 * Covers three protections that are set through the driver and read back from the chip state: MAC
 * move detection, the discarding of packets typical of denial-of-service attacks, and VLAN
 * filtering per port. MAC move settings fan out over uplinks, trunks and slot ports, and the kind
 * of card in a slot decides which of two mechanisms its ports use. Invalid settings have to be
 * refused before the chip or the driver's globals change. Ports 18 and 37 need a physical port
 * count first, since they have no gport to configure without one.
 */
#include "chip/gate.h"
#include "chip/global_ctl.h"
#include "chip/mac.h"
#include "chip/port.h"
#include "chip/qos.h"
#include "chip/security.h"
#include "core/model/card_types.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "features/security/mac_move.h"
#include "features/security/vlan_filter.h"
#include "support/card.h"

#include <oltswitch/card.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/security.h>

namespace {

using MacMove = Card;

constexpr uint32_t kUplinkGport = 0x8000; // logical port 18 of device type 15, chip 0
constexpr LogPort kLastOwnPort = 37;      // uplink card B's last port

// Reads with at(), which expects the property to exist, so a result of 0 means that 0 was written
// and not that the port was skipped. A port that must stay untouched is checked with contains()
// instead.
uint32_t property(uint32_t gport, uint32_t number)
{
    return chip::ports.at(gport).properties.at(number);
}

TEST_F(MacMove, UplinksAndTrunksDetectByPropertyAndSlotPortsDropByPortSecurity)
{
    switch_log_port_tab_used_phy_ports_cnt_set(18, 1);
    // Port 37 belongs to the second uplink card, so that slot needs a card type before the port
    // can be given a gport. Its gport is then looked up, and the assertion on the count guards the
    // use of last_gports[0].
    ASSERT_EQ(hw_driver_card_type_set(switch_ctc_get_uplink_slotid(2), SWITCH_CARD_TYPE_GT3K), 0);
    switch_log_port_tab_used_phy_ports_cnt_set(kLastOwnPort, 1);
    uint32_t last_gports[kMaxPortGports] = {};
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_port_physical_list(0, kLastOwnPort, last_gports, &count), 0);
    ASSERT_EQ(count, 1U);
    // The arguments are enable, drop and a rate limit. On uplinks and trunks property 83 follows
    // enable and 84 follows drop. Slot ports get 0 and 2 there and have port security switched on
    // instead.
    ASSERT_EQ(hw_driver_l2_move_detect(1, 1, 50), 0);
    EXPECT_EQ(g_anti_macmove_enable, 1);
    EXPECT_EQ(g_anti_macmove_drop, 1);

    for (const uint32_t gport : {kUplinkGport, last_gports[0]}) { // the first uplink and the last own port
        EXPECT_EQ(property(gport, 83), 1U) << gport;
        EXPECT_EQ(property(gport, 84), 1U) << gport;
    }
    EXPECT_FALSE(chip::port_security.at(kUplinkGport));
    for (const uint32_t gport : {48U, 64U}) { // slot 1, vOLTs 0 and 7
        EXPECT_EQ(property(gport, 83), 0U);
        EXPECT_EQ(property(gport, 84), 2U);
        EXPECT_TRUE(chip::port_security.at(gport));
    }
    EXPECT_FALSE(chip::ports.at(56).properties.contains(83)); // vOLT 8 is the driver's own
    // The first and last trunk: 0x1F00 + 0 and 0x1F00 + 31.
    for (const uint32_t trunk : {0x1F00U, 0x1F1FU}) {
        EXPECT_EQ(property(trunk, 83), 1U);
        EXPECT_EQ(property(trunk, 84), 1U);
    }
    const auto& shape = chip::shapes.at({CTC_QOS_SHAPE_QUEUE, 76, 0}).shape.queue_shape;
    EXPECT_EQ(shape.pir, 50U);
    EXPECT_EQ(shape.pbs, 50U);

    // Switching off also has to clear the slot ports' value 2 in property 84 and their port
    // security, or they would go on dropping moved addresses.
    ASSERT_EQ(hw_driver_l2_move_detect(0, 0, 0), 0);
    EXPECT_EQ(property(kUplinkGport, 83), 0U);
    EXPECT_EQ(property(48, 84), 0U);
    EXPECT_FALSE(chip::port_security.at(48));
    EXPECT_EQ(property(0x1F00, 84), 0U);
    // A lambda, so that the rate is looked up anew after each call.
    const auto reason_rate = [] { return chip::shapes.at({CTC_QOS_SHAPE_QUEUE, 76, 0}).shape.queue_shape.pir; };
    EXPECT_EQ(reason_rate(), 50U) << "a limit of 0 leaves the rate alone";
    ASSERT_EQ(hw_driver_l2_move_detect(0, 0, 1), 0);
    EXPECT_EQ(reason_rate(), 1U) << "any other limit is the rate";
}

TEST_F(MacMove, ASlotThatCarriesAnUplinkCardDetectsLikeAnUplink)
{
    // The table entry alone decides the mechanism: gport 48 now gets property 83 and no port
    // security, as an uplink does.
    g_switch_card_type[1] = SWITCH_CARD_TYPE_RVTE_UPLINK;
    ASSERT_EQ(hw_driver_l2_move_detect(1, 0, 0), 0);
    EXPECT_EQ(property(48, 83), 1U);
    EXPECT_EQ(property(48, 84), 0U);
    EXPECT_FALSE(chip::port_security.at(48));
}

TEST_F(MacMove, SettingsOutOfRangeChangeNothing)
{
    // Starting from enable 1 and drop 0 makes a partly applied request visible. The call with 0
    // and 2 has a valid enable, so storing it before checking drop would turn
    // g_anti_macmove_enable to 0.
    ASSERT_EQ(hw_driver_l2_move_detect(1, 0, 0), 0);
    chip::start_journal();
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_l2_move_detect(2, 1, 0), -4); }),
                HasSubstr("anti_macmove_enable(2)>1(1)\r\n"));
    EXPECT_EQ(hw_driver_l2_move_detect(0, 2, 0), -4);
    EXPECT_THAT(chip::journal(), IsEmpty());
    EXPECT_EQ(g_anti_macmove_enable, 1);
    EXPECT_EQ(g_anti_macmove_drop, 0);

    EXPECT_EQ(switch_ctc_port_l2_move_detect(32, 1), -4);
    EXPECT_EQ(switch_ctc_port_l2_move_detect(1, 2), -4);
    EXPECT_EQ(switch_ctc_port_l2_move_detect(42, 0), -4);
}

using DosProtection = Card;

TEST_F(DosProtection, TheSixDiscardRulesAreSetInOrderUntilOneFails)
{
    // The third control is made to fail. The two before it stay set, since nothing is rolled back,
    // and the one that failed is absent. The failure is used up by that call, so the second run
    // sets all six.
    chip::fail("ctc_global_ctl_set", CTC_E_HW_FAIL, 3);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_dos_attack_protect(0, 1), CTC_E_HW_FAIL); }),
                HasSubstr("ctc_global_ctl_set(CTC_GLOBAL_DISCARD_TCP_XMAS_PKT, &enable) ret=-29000"));
    EXPECT_EQ(chip::global_controls.at(CTC_GLOBAL_DISCARD_SAME_IPDASA_PKT), 1U);
    EXPECT_EQ(chip::global_controls.at(CTC_GLOBAL_DISCARD_SAME_MACDASA_PKT), 1U);
    EXPECT_FALSE(chip::global_controls.contains(CTC_GLOBAL_DISCARD_TCP_XMAS_PKT));

    ASSERT_EQ(hw_driver_set_dos_attack_protect(0, 1), 0);
    EXPECT_EQ(chip::global_controls.size(), 6U);
    for (const auto& [control, value] : chip::global_controls) {
        EXPECT_EQ(value, 1U) << control;
    }
}

} // namespace

namespace {

using VlanFilter = Card;

TEST_F(VlanFilter, EachGportOfThePortFiltersInTheDirectionsAsked)
{
    switch_log_port_tab_used_phy_ports_cnt_set(18, 1);
    // The cases build on each other, as a call changes only the directions it names: 0 is in, 1 is
    // out, 2 is both. After both are cleared, out is switched on, then in; the last case clears in
    // and must leave out on.
    const struct {
        uint32_t dir;
        uint32_t enable;
        bool in;
        bool out;
    } cases[] = {{2, 0, false, false}, {1, 1, false, true}, {0, 1, true, true}, {0, 0, false, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(switch_ctc_set_port_vlan_filter(18, c.dir, c.enable), 0) << c.dir;
        EXPECT_EQ(chip::macs.at(0x8000).filter_in, c.in) << c.dir;
        EXPECT_EQ(chip::macs.at(0x8000).filter_out, c.out) << c.dir;
    }

    chip::start_journal();
    EXPECT_EQ(switch_ctc_set_port_vlan_filter(18, 3, 1), -4);
    EXPECT_EQ(switch_ctc_set_port_vlan_filter(18, 0, 2), -4);
    EXPECT_EQ(switch_ctc_set_port_vlan_filter(19, 0, 1), -7); // no work mode
    EXPECT_THAT(chip::journal(), IsEmpty());
}

} // namespace
