/*
 * Checks the lookups that take a slot and a PON to a lane, from a lane back to its PONs, and
 * onward to chip and internal gports. The answers hang on two pieces of shared state, the slot's
 * entry in g_switch_card_type and the card code held by the host chassis, so put_card runs before
 * the lookups that need a card. Tables of cases pair these inputs with the expected results, and a
 * refused input shows as a negative number.
 */
#include "core/model/card_types.h"
#include "core/model/log_port_table.h"
#include "core/model/pon_map.h"
#include "support/card.h"

#include <oltswitch/port_identity.h>
#include <oltswitch/status.h>

#include <vector>

namespace {

/// Type 15 on a revision-2 board: slot 1 has eight lanes, slot 3 four.
class PonMap : public Card {
protected:
    // Type and code are stored in different places and both must agree with the case under test. A
    // slot beyond kLastSlot gets a code but no type, because the type table has no entry for it.
    static void put_card(uint32_t slot, uint32_t type, int code)
    {
        if (slot <= kLastSlot) {
            g_switch_card_type[slot] = type;
        }
        host::chassis.card_codes[static_cast<int>(slot)] = code;
    }
};

struct SeqCase {
    uint32_t slot;
    uint32_t type;
    int code;
    int32_t pon;
    int seq;
};

TEST_F(PonMap, PonsFindTheirLaneByCardCode)
{
    // The lane depends on the slot as well as on the code: PON 16 of code 2100 is lane 7 on slot 1
    // but lane 3 on slot 3. A PON past the end gives -4 for code 2100 and -1 for codes 2007, 2008
    // and 2014. With code 2100 on slot 3, types 4 and 5 are accepted while 1 and 2 give -1.
    const SeqCase cases[] = {
        {3, 4, 2007, 3, 0},  {3, 4, 2007, 1, 1},   {3, 4, 2009, 8, 2},   {3, 4, 2007, 5, 3},  {3, 4, 2007, 9, -1},
        {1, 4, 2008, 4, 0},  {1, 4, 2008, 1, 3},   {1, 4, 2008, 5, 7},   {1, 4, 2008, 9, -1}, {3, 4, 2014, 16, 0},
        {3, 4, 2014, 13, 3}, {3, 4, 2014, 17, -1}, {3, 4, 2024, 24, 0},  {1, 4, 2100, 16, 7}, {1, 4, 2100, 17, -4},
        {3, 4, 2100, 16, 3}, {3, 4, 2100, 0, 0},   {3, 4, 2100, 25, -4}, {3, 5, 2100, 9, 0},  {3, 2, 2100, 9, -1},
        {3, 1, 2100, 9, -1}, {3, 4, 0, 9, -1},     {9, 4, 2100, 9, -1},
    };
    for (const SeqCase& c : cases) {
        put_card(c.slot, c.type, c.code);
        EXPECT_EQ(switch_pon_to_phy_gport_seq_id(c.slot, c.pon), c.seq)
            << "slot " << c.slot << " type " << c.type << " code " << c.code << " pon " << c.pon;
    }
    put_card(3, 1, 2100);
    EXPECT_EQ(console_of([] { switch_pon_to_phy_gport_seq_id(3, 1); }),
              "Error: switch_pon_to_phy_gport_seq_id line,N\r\nError: Not support V4.0.2.\r");
}

struct LaneCase {
    uint32_t slot;
    int code;
    int32_t seq;
    int status;
    std::vector<uint32_t> pons;
};

TEST_F(PonMap, LanesListTheirPons)
{
    // Status 0 with an empty list means that the card is known but the lane carries nothing, as
    // for lane 4 on slot 3. Status -1 means that the slot or card itself is refused, as for slots
    // 0, 9 and 20 or card code 0.
    const LaneCase cases[] = {
        {3, 2007, 2, 0, {7, 8}}, {1, 2008, 6, 0, {6}}, {3, 2014, 1, 0, {3, 7, 11, 15}},
        {3, 2007, 4, 0, {}},     {1, 2014, -1, 0, {}}, {9, 2007, 0, -1, {}},
        {1, 2008, 7, 0, {5}},    {1, 2008, 8, 0, {}},  {3, 2014, 4, 0, {}},
        {20, 2007, 0, -1, {}},   {0, 2007, 0, -1, {}}, {3, 0, 0, -1, {}},
    };
    for (const LaneCase& c : cases) {
        put_card(c.slot, 4, c.code);
        uint32_t pons[4] = {};
        uint32_t count = 99;
        EXPECT_EQ(hw_driver_get_slot_subport_pon_list(0, static_cast<int32_t>(c.slot), c.seq, pons, &count), c.status)
            << "slot " << c.slot << " seq " << c.seq;
        // After a refusal the list and count carry no meaning, so they are compared on success
        // alone.
        if (c.status == 0) {
            EXPECT_EQ(std::vector<uint32_t>(pons, pons + count), c.pons) << "slot " << c.slot << " seq " << c.seq;
        }
    }
    // A card without a known layout answers 0 and writes nothing.
    put_card(3, 4, 2024);
    uint32_t count = 99;
    uint32_t pons[4] = {};
    EXPECT_EQ(hw_driver_get_slot_subport_pon_list(0, 3, 0, pons, &count), 0);
    EXPECT_EQ(count, 99U);
    // A null cell is refused only where the PONs would be written.
    EXPECT_EQ(hw_driver_get_slot_subport_pon_list(0, 3, 0, nullptr, nullptr), 0);
    // Slot 0 is turned down before the pointers matter, hence -1 and not SWITCH_E_PARAM.
    EXPECT_EQ(hw_driver_get_slot_subport_pon_list(0, 0, 0, nullptr, nullptr), -1);
    put_card(3, 4, 2007);
    EXPECT_EQ(hw_driver_get_slot_subport_pon_list(0, 3, 0, nullptr, &count), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_slot_subport_pon_list(0, 3, 0, pons, nullptr), SWITCH_E_PARAM);
}

TEST_F(PonMap, PonsReachTheirChipPortAndTheirVoltsInternalPort)
{
    put_card(1, 4, 2008);
    switch_log_port_tab_used_phy_ports_cnt_set(1, 8);
    EXPECT_EQ(switch_slot_pon_to_phy_gport_id(1, 5), 20); // lane 7, the last of the bound list
    // PON 4 is lane 0, which is the first gport bound to slot 1: 0x13, or 19.
    EXPECT_EQ(switch_slot_pon_to_phy_gport_id(1, 4), 19);
    EXPECT_EQ(switch_slot_pon_to_phy_gport_id(1, 9), -1);
    EXPECT_EQ(switch_slot_pon_to_phy_gport_id(9, 1), -1);

    // Slot 1 has two internal ranges, starting at 0x30 and 0x39, and the vOLT number is the
    // offset. PON 6 belongs to the second, so vOLT 2 gives 0x39 + 2 = 0x3B, while PON 3 gives 0x30
    // + 2 = 0x32.
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 2, 1, 6), 0x003B);
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 2, 1, 3), 0x0032);
    put_card(1, 4, 2014);
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 2, 1, 3), 0x0032);
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 2, 1, 5), 0x003B);
    put_card(1, 4, 2100);
    // vOLT 8 is the highest accepted and fills the last place of a range: 0x39 + 8 = 0x41. vOLT 9
    // is refused below.
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 8, 1, 9), 0x0041);
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 8, 1, 17), 0x0038);
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 9, 1, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_pon_to_int_gport_id(0, 0, 9, 1), SWITCH_E_PARAM);
}

TEST_F(PonMap, TheSubportLookupAlwaysFails)
{
    // Both outputs start at 7 so that a write by the failing lookup would show.
    uint8_t port = 7;
    uint8_t subport = 7;
    EXPECT_EQ(hw_driver_get_phyport_subport_idx(0, 0x13, &port, &subport), -1);
    EXPECT_EQ(port, 7);
    EXPECT_EQ(subport, 7);
    EXPECT_EQ(hw_driver_get_phyport_subport_idx(0, 0x13, &port, nullptr), SWITCH_E_PARAM);
}

} // namespace
