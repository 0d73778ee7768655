/*
 * Checks that port separation reaches the chip as two things: an isolation id on each gport
 * concerned, and bitmaps saying which destination ids a source id is cut off from, per packet
 * kind. Requests go in through the hw_driver and switch_ctc functions, and the tests read the
 * outcome back from the chip namespace, where restrictions holds the ids and isolations the
 * bitmaps. Start-up already separates the slot ports, so the lifting test begins with set bits,
 * while the uplink pair test begins with clear ones. Where a request must change nothing, a
 * journal or snapshot is started beforehand and examined afterwards.
 */
#include "base/debug.h"
#include "chip/gate.h"
#include "chip/isolation.h"
#include "core/model/card_types.h"
#include "core/model/inject_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/port_translation.h"
#include "features/security/isolation.h"
#include "support/card.h"

#include <oltswitch/debug.h>
#include <oltswitch/security.h>

#include <vector>

namespace {

using Isolation = Card;

// On device type 15, chip 0: slot 1's vOLT v internal gports are 48 + v and 57 + v; logical ports 18 and 19 are
// this card's first two uplinks.
constexpr uint32_t kSlot1Volt3[] = {51, 60};
constexpr LogPort kUplink1 = 18;
constexpr LogPort kUplink2 = 19;
constexpr LogPort kLastSlotPort = 17;
constexpr LogPort kOtherCardsUplink = 38;

// Tells whether source id `src` is separated from destination id `dst` for one packet kind. The
// bitmap is an array of 32-bit words, so dst 19 is bit 19 of word 0 and dst 40 would be bit 8 of
// word 1. A source and kind without a record fall back to value_or's default instead of failing
// the lookup.
bool bit_set(uint32_t src, uint8_t kind, uint32_t dst)
{
    const chip::IsolationBitmap bitmap = chip::isolations.value_or({chip::kByIsolationId, src, kind});
    return (bitmap[dst / 32] >> (dst % 32) & 1U) != 0;
}

/// The internal gports through which `volt` reaches `port`.
std::vector<uint32_t> volt_gports(uint32_t volt, LogPort port)
{
    // The buffer must hold kMaxPortGports entries because the call receives no size, only the
    // place to report how many it filled in. EXPECT_EQ does not stop on failure, so callers that
    // loop over the result should first assert that it is not empty.
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    EXPECT_EQ(switch_volt_port_logical_to_gport(volt, port, gports, &count), 0);
    return {gports, gports + count};
}

// A physical port count of 1 gives each uplink a gport to work on. Without it a separation request
// is accepted but writes nothing, as port 20 shows further down.
void give_uplinks_a_work_mode()
{
    switch_log_port_tab_used_phy_ports_cnt_set(kUplink1, 1);
    switch_log_port_tab_used_phy_ports_cnt_set(kUplink2, 1);
}

TEST_F(Isolation, EachGportHasTheIdOfItsChip)
{
    const struct {
        uint32_t gport;
        int id;
    } cases[] = {
        {0x8000, 3},  // a physical port of this card's chip
        {0x8200, 4},  // the same port on the other main card's chip
        {0x8100, -1}, // a chip that is neither
        {48, 0},      // an internal port is no physical port
    };
    for (const auto& c : cases) {
        EXPECT_EQ(switch_ctc_gport_to_isolated_id(c.gport), c.id) << std::hex << c.gport;
    }
}

TEST_F(Isolation, StartUpSeparatesTheSlotPortsOfEveryVoltOnBothChips)
{
    EXPECT_EQ(chip::restrictions.size(), 88U + 8U) << "the chip ports and the CPU injection ports";
    EXPECT_EQ(chip::restrictions.at(0x8000).isolated_id, 3);
    // The ASSERT ends the test on a zero port number before it is used as a key into the
    // restrictions.
    for (const uint16_t inject : g_cpu_send_packet_inter_ports) {
        ASSERT_NE(inject, 0U);
        EXPECT_EQ(chip::restrictions.at(inject).isolated_id, 5) << inject;
    }
    // The two id ranges lie side by side: vOLTs 0 to 8 take 7 to 15 on the master and 16 to 24 on
    // the slave. vOLT 3, which later tests use, therefore has ids 10 and 19.
    for (uint32_t volt = 0; volt <= 8; ++volt) {
        SCOPED_TRACE(volt);
        const uint32_t master = 7 + volt;
        const uint32_t slave = 16 + volt;
        // Each vOLT needs four bits per kind, master and slave each toward itself and toward the
        // other, because ports of one slot or vOLT can sit on either chip. Ids 5 and 6 belong to
        // the CPU injection ports, and each is cut off from the slot ports' ids on the opposite
        // chip.
        for (const uint8_t kind : {uint8_t{0x01}, uint8_t{0x02}, uint8_t{0x10}}) {
            EXPECT_TRUE(bit_set(master, kind, master));
            EXPECT_TRUE(bit_set(master, kind, slave));
            EXPECT_TRUE(bit_set(slave, kind, slave));
            EXPECT_TRUE(bit_set(slave, kind, master));
            EXPECT_TRUE(bit_set(5, kind, slave));
            EXPECT_TRUE(bit_set(6, kind, master));
        }
        EXPECT_FALSE(bit_set(master, 0x08, master)); // broadcast is not separated
        EXPECT_EQ(g_switch_volt_slot_isolate_en[volt], 1U);
    }
    EXPECT_TRUE(chip::reflective_nexthops);
}

TEST(IsolationOnChip2, TheCpuInjectionPortsCarryTheSlaveId)
{
    // A plain TEST without the Card fixture, because the driver has to be started as chip 2. The
    // injection ports then carry id 6 where chip 0 gives them 5.
    boot({.device_type = 15, .chip = 2});
    for (const uint16_t inject : g_cpu_send_packet_inter_ports) {
        EXPECT_EQ(chip::restrictions.at(inject).isolated_id, 6) << inject;
    }
}

TEST_F(Isolation, LiftingAVoltsSlotSeparationClearsItsFourBitsAndLetsItsSlotPortsReflect)
{
    // vOLT 3 is master id 10 and slave id 19, so the four bits cleared for each kind are 10-10,
    // 10-19, 19-19 and 19-10. Bits whose source is an injection id, such as 5-19, are not part of
    // the vOLT's own separation and have to survive.
    ASSERT_EQ(hw_driver_set_volt_slot_separate(0, 3, 0), 0);
    for (const uint8_t kind : {uint8_t{0x01}, uint8_t{0x02}, uint8_t{0x10}}) {
        EXPECT_FALSE(bit_set(10, kind, 10));
        EXPECT_FALSE(bit_set(10, kind, 19));
        EXPECT_FALSE(bit_set(19, kind, 19));
        EXPECT_FALSE(bit_set(19, kind, 10));
        EXPECT_TRUE(bit_set(5, kind, 19)); // the CPU injection ports stay apart
    }
    EXPECT_TRUE(bit_set(9, 0x01, 9)); // other vOLTs keep theirs
    // The last slot's gports are asked from the driver, which shows that the change covers the
    // slots up to the end and not just slot 1. The assertion keeps the loops below from passing on
    // an empty list.
    const std::vector<uint32_t> last_slot = volt_gports(3, kLastSlotPort);
    ASSERT_FALSE(last_slot.empty());
    for (const uint32_t gport : kSlot1Volt3) {
        EXPECT_TRUE(chip::reflective_ports.at(gport));
    }
    for (const uint32_t gport : last_slot) {
        EXPECT_TRUE(chip::reflective_ports.at(gport)) << gport;
    }

    // The journal starts only after the first lift, so it records the repeated request alone.
    // Asking for the state already in force must succeed without a single chip write.
    chip::start_journal();
    EXPECT_EQ(hw_driver_set_volt_slot_separate(0, 3, 0), 0);
    EXPECT_THAT(chip::journal(), IsEmpty());

    // Separating again has to undo both halves of the lift: the bits come back and the slot ports
    // stop reflecting. Separated ports that still reflected would leave the two settings
    // contradicting each other.
    ASSERT_EQ(hw_driver_set_volt_slot_separate(0, 3, 1), 0);
    EXPECT_TRUE(bit_set(10, 0x02, 19));
    EXPECT_TRUE(bit_set(19, 0x10, 19));
    for (const uint32_t gport : kSlot1Volt3) {
        EXPECT_FALSE(chip::reflective_ports.at(gport));
    }
    for (const uint32_t gport : last_slot) {
        EXPECT_FALSE(chip::reflective_ports.at(gport)) << gport;
    }
}

TEST_F(Isolation, AVoltSeparationRefusesAVoltOrStateOutOfRange)
{
    chip::start_journal();
    // vOLT 8 is refused here even though start-up gives it ids and bits, as the host may only
    // change vOLTs 0 to 7. The inner function reports the range first, then the outer one reports
    // the code it passes on.
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_set_volt_slot_separate(0, 8, 0), -4); }),
              "Error: switch_set_volt_slot_separate line,N\r\nvolt(8)>7(7)\r\n"
              "Error: hw_driver_set_volt_slot_separate line,N\r\nrv=-4 Invalid parameter\r\n");
    EXPECT_EQ(hw_driver_set_volt_slot_separate(0, 1, 2), -4);
    EXPECT_THAT(chip::journal(), IsEmpty());
    EXPECT_EQ(hw_driver_set_volt_slot_separate(0, 7, 1), 0) << "the last vOLT, already separated";
}

TEST_F(Isolation, TwoPortsAreSeparatedInOneDirectionForOnePacketKind)
{
    give_uplinks_a_work_mode();
    // Packet type 4 appears in the chip as kind 0x08. The request that clears it passes 0 instead
    // of 1 as its fifth argument and still reaches the same record, so that argument does not
    // select a different one.
    ASSERT_EQ(hw_driver_set_port_separate_by_pkt_type(0, kUplink1, 0, kUplink2, 1, 4, 1), 0);
    EXPECT_TRUE(bit_set(3, 0x08, 3)); // both carry id 3, so the whole id is separated
    EXPECT_FALSE(bit_set(3, 0x10, 3));
    ASSERT_EQ(hw_driver_set_port_separate_by_pkt_type(0, kUplink1, 0, kUplink2, 0, 4, 0), 0);
    EXPECT_FALSE(bit_set(3, 0x08, 3));

    // Toward the other main card's uplink, id 4: from the source's id to the destination's only.
    switch_log_port_tab_used_phy_ports_cnt_set(kOtherCardsUplink, 1);
    ASSERT_EQ(hw_driver_set_port_separate_by_pkt_type(0, kUplink1, 0, kOtherCardsUplink, 0, 4, 1), 0);
    EXPECT_TRUE(bit_set(3, 0x08, 4));
    EXPECT_FALSE(bit_set(4, 0x08, 3));
    ASSERT_EQ(hw_driver_set_port_separate_by_pkt_type(0, kUplink1, 0, kOtherCardsUplink, 0, 4, 0), 0);
    EXPECT_FALSE(bit_set(3, 0x08, 4));

    // A type outside 1 to 5 is every kind; all five types together are the same.
    ASSERT_EQ(hw_driver_set_port_separate_by_pkt_type(0, kUplink1, 0, kUplink2, 0, 6, 1), 0);
    for (const uint8_t kind : chip::kIsolationKinds) {
        EXPECT_TRUE(bit_set(3, kind, 3)) << int{kind};
    }
    // The call without a packet type clears the five kinds together, undoing what type 6 has set
    // above.
    ASSERT_EQ(hw_driver_set_port_separate(0, kUplink1, 1, kUplink2, 1, 0), 0);
    for (const uint8_t kind : chip::kIsolationKinds) {
        EXPECT_FALSE(bit_set(3, kind, 3)) << int{kind};
    }
}

TEST_F(Isolation, ASeparationThatCannotApplyChangesNothing)
{
    give_uplinks_a_work_mode();
    chip::start_journal();
    // Port 42 is one past the last port, 41. Like port 20 it is passed over with a result of 0,
    // whereas the bad arguments below are answered with an error; none of them may write to the
    // chip.
    EXPECT_EQ(hw_driver_set_port_separate(0, kUplink1, 0, 42, 0, 1), 0);
    EXPECT_EQ(hw_driver_set_port_separate_by_pkt_type(0, kUplink1, 0, 20, 0, 1, 1), 0); // 20 has no work mode
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_set_port_separate(0, kUplink1, 0, kUplink2, 2, 1), -16); }),
              "Error: hw_driver_set_port_separate line,N\r\nrv=-16 Feature unavailable\r\n");
    // An enable other than 0 or 1 would write an empty record.
    EXPECT_EQ(
        console_of([] { EXPECT_EQ(hw_driver_set_port_separate_by_pkt_type(0, kUplink1, 0, kUplink2, 0, 1, 2), -4); }),
        "Error: switch_ctc_set_p2p_separate_by_pkt_type line,N\r\nenable(2)>1(1)\r\n"
        "Error: hw_driver_set_port_separate_by_pkt_type line,N\r\nrv=-4 Invalid parameter\r\n");
    EXPECT_THAT(chip::journal(), IsEmpty());
}

TEST_F(Isolation, ASlotPortsInternalGportsTakeTheirVoltsIdsOrThePhysicalOneOnAnUplinkCard)
{
    // Removing sets the id back to 0 and adding derives it from the vOLT, as 7 + v on both of its
    // gports. For example 60 is 57 + 3, so it gets id 10, and 56 is 48 + 8, so it gets 15.
    ASSERT_EQ(switch_ctc_log_port_remove_isolation_id(0, 1), 0);
    EXPECT_EQ(chip::restrictions.at(51).isolated_id, 0);
    ASSERT_EQ(switch_ctc_log_port_add_isolation_id(0, 1), 0);
    EXPECT_EQ(chip::restrictions.at(48).isolated_id, 7);
    EXPECT_EQ(chip::restrictions.at(60).isolated_id, 10);
    EXPECT_EQ(chip::restrictions.at(56).isolated_id, 15); // vOLT 8

    // The card type is written straight into the table, so no card change runs and the ids stay as
    // they were until the next add. That add replaces the vOLT ids with the physical ports' id 3
    // for vOLT 8 as well.
    g_switch_card_type[1] = SWITCH_CARD_TYPE_RVTE_UPLINK;
    ASSERT_EQ(switch_ctc_log_port_add_isolation_id(0, 1), 0);
    for (const uint32_t gport : {48U, 51U, 56U, 65U}) {
        EXPECT_EQ(chip::restrictions.at(gport).isolated_id, 3) << gport;
    }
}

TEST_F(Isolation, AGportThatRefusesItsIdIsReportedAndTheWalkGoesOn)
{
    // The third argument picks the second call as the one to fail. Its gport is 0x39, or 57, the
    // second gport of vOLT 0, so the walk takes both gports of a vOLT before the next vOLT. Gport
    // 65 belongs to vOLT 8 and proves that the walk went on to the end.
    chip::fail("ctc_port_set_restriction", CTC_E_HW_FAIL, 2);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_log_port_add_isolation_id(0, 1), 0); }),
                HasSubstr("internal gport 0x39 add to isolation id 7 failed\n\r"));
    EXPECT_EQ(chip::restrictions.at(65).isolated_id, 15);
}

TEST_F(Isolation, AnUplinkWithoutGportsRefusesItsIdsWithTheTranslationsCode)
{
    constexpr LogPort kNoWorkMode = 20;
    // The message is a warning, so its report bit is switched on to make it visible on the
    // console.
    g_switch_debug_flags |= debug_mask(Report::warning);
    const chip::Snapshot before = chip::snapshot();
    // Adding and removing share one signature, so one loop covers both. The snapshot afterwards
    // confirms that neither touched the chip before giving up.
    for (const auto change : {switch_ctc_log_port_add_isolation_id, switch_ctc_log_port_remove_isolation_id}) {
        EXPECT_THAT(console_of([change] { EXPECT_LT(change(0, kNoWorkMode), 0); }),
                    testing::EndsWith("logic_port 20 to phy failed\n\r"));
    }
    EXPECT_EQ(chip::snapshot(), before);
}

} // namespace

namespace {

TEST_F(Isolation, TheListingShowsTheFrontPanelPortsWithTheirIds)
{
    const std::string listing = console_of([] { EXPECT_EQ(switch_ctc_gport_to_isolated_id_show(), 0); });
    // The expected text follows front panel order, in which index 0 is gport 0x801c. The closing
    // rule directly after index 27 shows that the listing stops at 28 ports.
    const std::string rule(40, '*');
    EXPECT_THAT(listing, testing::StartsWith("\n" + rule + "\nphy_port[0]:0x801c --> isolated_id:3\n"));
    EXPECT_THAT(listing, HasSubstr("phy_port[27]:0x800a --> isolated_id:3\n" + rule + "\n"));
}

} // namespace
