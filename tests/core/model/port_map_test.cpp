/*
 * Checks which gports each logical port is bound to after boot, for several device types, chips
 * and board revisions. Boot fills the logical port table, the gport records and the role table
 * together, and the helpers bound() and owner() read that link from its two ends. Further tests
 * cover what unbinding leaves behind, how many serdes lanes a slot has, and the starting card
 * types. The order within a binding matters, because work modes later pick gports by position.
 */
#include "base/debug.h"
#include "chip/port.h"
#include "core/model/board.h"
#include "core/model/card_types.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/port_conversion.h"
#include "core/model/port_map.h"
#include "support/card.h"

#include <oltswitch/debug.h>

#include <vector>

namespace {

// Copies the list into a vector, so the result stays as it was when the port is bound or unbound
// afterwards. An unbound port has a count of 0 and gives an empty vector.
std::vector<uint32_t> bound(int32_t log_port)
{
    uint32_t* ports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(log_port, &ports, &count);
    return {ports, ports + count};
}

// The answer -1 means that the gport has no record. That differs from 0, which a record holds once
// its port has been unbound.
int32_t owner(uint32_t gport)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    return switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry) == 0
               ? static_cast<int32_t>(entry->log_port_id)
               : -1;
}

TEST(PortMap, Type17OnChip0BindsEverySlotAndTheMasterUplinks)
{
    boot({.device_type = 17, .chip = 0});
    EXPECT_THAT(bound(0), ElementsAre(0x0001));
    // Lanes are listed from the highest gport down in two runs of four, 35 to 32 and 27 to 24. The
    // first entry is the one a one-port work mode uses.
    EXPECT_THAT(bound(1), ElementsAre(35, 34, 33, 32, 27, 26, 25, 24));
    // A slot can span both slices: the first four lanes carry bit 15 and the last four do not.
    EXPECT_THAT(bound(4), ElementsAre(0x802F, 0x802E, 0x802D, 0x802C, 15, 14, 13, 12));
    EXPECT_THAT(bound(6), ElementsAre(0x800C, 0x800D, 0x800E, 0x800F, 44, 45, 46, 47));
    EXPECT_THAT(bound(8), ElementsAre(0x8000));
    EXPECT_THAT(bound(11), ElementsAre(0x8003));
    EXPECT_THAT(bound(12), ElementsAre(0x8200)); // the other main card's, on its chip
    // Ports of uplink cards are not bound at boot. They stay empty until a card's gports are bound
    // to them.
    EXPECT_THAT(bound(16), IsEmpty());
    EXPECT_EQ(owner(0x802F), 4);
    EXPECT_EQ(owner(0x8003), 11);

    EXPECT_EQ(g_switch_lport_type[35], SWITCH_LPORT_TYPE_SLOT);
    // Roles of the second slice start at index 256, so gport 0x802F is found at 256 + 47.
    EXPECT_EQ(g_switch_lport_type[256 + 47], SWITCH_LPORT_TYPE_SLOT);
    EXPECT_EQ(g_switch_lport_type[256 + 3], SWITCH_LPORT_TYPE_UPLINK);
    EXPECT_EQ(g_switch_lport_type[1], SWITCH_LPORT_TYPE_NONE); // logical port 0

    // Own uplinks drop what no SCL entry takes and start in no vOLT; slot ports are classified elsewhere.
    chip::Port& uplink = chip::ports.at(0x8000);
    EXPECT_TRUE(uplink.scl_default_discard);
    ASSERT_TRUE(uplink.scl[CTC_INGRESS][1].has_value());
    // The class is enabled although its number is 0. Enable and number are separate settings, and
    // 0 here is a set class rather than a missing one.
    EXPECT_EQ(uplink.scl[CTC_INGRESS][1]->class_id_en, 1);
    EXPECT_EQ(uplink.scl[CTC_INGRESS][1]->class_id, 0);
    EXPECT_EQ(uplink.scl[CTC_INGRESS][1]->hash_type, CTC_PORT_IGS_SCL_HASH_TYPE_PORT_SVLAN);
    EXPECT_FALSE(chip::ports.value_or(35).scl[CTC_INGRESS][1].has_value());
    EXPECT_FALSE(chip::ports.value_or(0x0001).scl_default_discard);
}

TEST(PortMap, Type18OnChip2BindsWithItsChipAndTheSlaveUplinks)
{
    boot({.device_type = 18, .chip = 2});
    // On chip 2 the bound gports carry the chip field: 0x8228 is port 0x28 of the second slice
    // with 0x0200 added.
    EXPECT_THAT(bound(3), ElementsAre(0x8228, 0x8229, 0x822A, 0x822B, 0x020F, 0x020E, 0x020D, 0x020C));
    EXPECT_THAT(bound(8), ElementsAre(0x8224, 0x8225, 0x8226, 0x8227));
    EXPECT_THAT(bound(9), ElementsAre(0x822F, 0x822E, 0x822D, 0x822C));
    EXPECT_THAT(bound(12), ElementsAre(0x8220, 0x8221, 0x8222, 0x8223));
    EXPECT_THAT(bound(13), ElementsAre(0x022B, 0x022A, 0x0229, 0x0228));
    EXPECT_THAT(bound(14), IsEmpty()); // uplink slots 16 and 17 wait for their card type
    EXPECT_THAT(bound(15), IsEmpty());
    EXPECT_THAT(bound(16), ElementsAre(0x8000)); // the other main card's, on its chip
    // Ports 16 to 19 belong to the other main card, which has chip 0, so their gports lack the
    // 0x0200 that this card's uplinks on 20 to 23 have.
    EXPECT_THAT(bound(20), ElementsAre(0x8200));
    EXPECT_THAT(bound(23), ElementsAre(0x8203));
    EXPECT_THAT(bound(0), ElementsAre(0x0201));
    EXPECT_EQ(owner(0x8224), 8);
    EXPECT_EQ(owner(0x0024), -1);
    EXPECT_TRUE(chip::ports.at(0x8203).scl_default_discard);
}

TEST(PortMap, Type15FollowsTheBoardRevision)
{
    boot({.device_type = 15, .chip = 0, .hardware_version = "PLM7.414.526R1B"});
    EXPECT_THAT(bound(1), ElementsAre(19, 18, 17, 16));
    EXPECT_THAT(bound(2), ElementsAre(27, 26, 25, 24));
    // Slots 9 and 10 have no lanes on type 15, so from slot 11 on the logical port is the slot
    // less two: 11 gives 9, and 17 gives 15.
    EXPECT_THAT(bound(9), ElementsAre(0x8024, 0x8025, 0x8026, 0x8027)); // slot 11
    EXPECT_THAT(bound(14), ElementsAre(0x8020, 0x8021, 0x8022, 0x8023, 15, 14, 13, 12));
    EXPECT_THAT(bound(15), ElementsAre(43, 42, 41, 40, 23, 22, 21, 20));
    EXPECT_THAT(bound(16), IsEmpty());
    EXPECT_THAT(bound(18), ElementsAre(0x8000));
    EXPECT_THAT(bound(38), ElementsAre(0x8200)); // the other main card's, on its chip
}

TEST(PortMap, Type15Revision2GivesTheFirstSlotsEightLanes)
{
    boot({.device_type = 15, .chip = 2});
    // The second four lanes, 0x14 to 0x17, belong to port 15 on revision 1. Port 2 likewise gains
    // 0x0C to 0x0F from port 14, which leaves ports 14 and 15 with four lanes each.
    EXPECT_THAT(bound(1), ElementsAre(0x0213, 0x0212, 0x0211, 0x0210, 0x0217, 0x0216, 0x0215, 0x0214));
    EXPECT_THAT(bound(2), ElementsAre(0x021B, 0x021A, 0x0219, 0x0218, 0x020F, 0x020E, 0x020D, 0x020C));
    EXPECT_THAT(bound(14), ElementsAre(0x8220, 0x8221, 0x8222, 0x8223));
    EXPECT_THAT(bound(15), ElementsAre(0x022B, 0x022A, 0x0229, 0x0228));
    EXPECT_THAT(bound(38), ElementsAre(0x8200));
    EXPECT_THAT(bound(18), ElementsAre(0x8000)); // the other main card's, on its chip
}

TEST(PortMap, UnbindingKeepsRecordsAndRoles)
{
    boot({.device_type = 17, .chip = 0});
    // A count is set first so that the reset to 0 by the unbinding can be seen.
    switch_log_port_tab_used_phy_ports_cnt_set(5, 8);
    g_switch_debug_flags |= debug_mask(Report::volt);
    const std::string text = console_of([] { EXPECT_EQ(switch_port_map_del(5), 0); });
    EXPECT_THAT(text, HasSubstr("VOLT: switch_port_map_del line,N\r\nlog port 5\n\r"));
    EXPECT_THAT(text, HasSubstr("del phy port 0x8024\n\r"));
    EXPECT_THAT(bound(5), IsEmpty());
    uint32_t used = 9;
    switch_log_port_tab_used_phy_ports_cnt_get(5, &used);
    EXPECT_EQ(used, 0U);
    // The record itself survives with logical port 0, so owner() gives 0 and not -1.
    EXPECT_EQ(owner(0x8024), 0);
    EXPECT_EQ(g_switch_lport_type[256 + 36], SWITCH_LPORT_TYPE_SLOT);

    // The list starts afresh after the unbinding: gport 8 is the only entry and does not follow
    // the eight old ones.
    EXPECT_EQ(switch_port_map_set(5, 8), 0);
    EXPECT_THAT(bound(5), ElementsAre(8));
    EXPECT_EQ(owner(8), 5);
}

struct LaneCase {
    int device_type;
    const char* revision;
    std::vector<uint32_t> lanes; ///< slots 0 to 20
};

TEST(PortMap, SerdesLanesPerSlot)
{
    // The index in each list is the slot number. Slots 0, 9 and 20 have no lanes on any of these
    // boards, whereas slot 10 has four on type 18 and none on the others.
    const LaneCase cases[] = {
        {15, "PLM7.414.526R2A", {0, 8, 8, 4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4, 4, 4, 8, 8, 0}},
        {15, "PLM7.414.526R1B", {0, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4, 8, 8, 8, 8, 0}},
        {17, "PLM7.414.526R2A", {0, 8, 8, 8, 8, 8, 8, 8, 4, 0, 0, 4, 4, 4, 4, 4, 4, 4, 8, 8, 0}},
        {18, "PLM7.414.526R1B", {0, 8, 8, 8, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 8, 8, 8, 8, 0}},
    };
    for (const LaneCase& c : cases) {
        g_device_type = c.device_type;
        host::chassis.hardware_version = c.revision;
        // Called for its effect, since the result is dropped. The new version string has to be
        // taken in before lanes are counted, or the previous case's revision could still apply.
        switch_get_olt_hardver();
        for (uint32_t slot = 0; slot < c.lanes.size(); ++slot) {
            EXPECT_EQ(switch_slot_serdes_cnt_get(slot), c.lanes[slot]) << c.device_type << " slot " << slot;
        }
    }
}

TEST(CardTypes, StartAsLineCardsInTheLineCardSlots)
{
    g_device_type = 18;
    switch_card_type_init();
    EXPECT_EQ(switch_card_type_get(7), 1);
    EXPECT_EQ(switch_card_type_get(8), 0);
    EXPECT_EQ(switch_card_type_get(17), 1);
    EXPECT_EQ(switch_card_type_get(18), 0);
    EXPECT_EQ(switch_card_type_get(0), -1);
    EXPECT_EQ(switch_card_type_get(20), -1);
    // The second start must replace what the first one left: slot 8 was 0 for type 18 and has to
    // become 1 for type 15.
    g_device_type = 15;
    switch_card_type_init();
    EXPECT_EQ(switch_card_type_get(8), 1);
    EXPECT_EQ(switch_card_type_get(10), 0);
    EXPECT_EQ(switch_card_type_get(17), 1);
    EXPECT_EQ(switch_card_type_get(19), 0);
}

} // namespace
