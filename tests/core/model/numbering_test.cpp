/*
 * Checks the arithmetic between slots, logical ports and named ports for chassis types 15 to 18,
 * and the reading of the board revision. The numbering tests boot nothing: number() sets the
 * device type and recomputes the base, and the conversions then depend on those globals. Tables of
 * cases switch the type from row to row, so the base has to be recomputed before each check.
 */
#include "core/model/board.h"
#include "core/model/numbering.h"
#include "support/card.h"

namespace {

void number(int device_type)
{
    // The type must be set first, because the base is worked out from it.
    g_device_type = device_type;
    switch_ctc_set_portno_base();
}

struct SlotCase {
    int device_type;
    uint32_t slot;
    int32_t log_port;        ///< switch_ctc_slot2logport
    int32_t strict_log_port; ///< switch_slot_id_to_log_port_id
};

TEST(Numbering, SlotsBecomeLogicalPortsByChassisType)
{
    // The two conversions differ on slots without a line-card port. The strict one answers -1,
    // while the other falls back to the uplink base, as with type 17 slot 8, which gives 7. Where
    // main slots lie between the line cards the number shifts by two: type 18 slot 10 is port 8.
    const SlotCase cases[] = {
        {17, 1, 1, 1},    {17, 7, 7, 7},   {17, 8, 7, -1},  {17, 18, 6, -1},  {17, 19, 7, -1},  {17, 10, 7, -1},
        {18, 7, 7, 7},    {18, 8, 15, -1}, {18, 9, 15, -1}, {18, 10, 8, 8},   {18, 17, 15, 15}, {18, 18, 14, -1},
        {18, 19, 15, -1}, {15, 8, 8, 8},   {15, 9, 17, -1}, {15, 10, 17, -1}, {15, 11, 9, 9},   {15, 19, 17, 17},
        {15, 18, 16, 16}, {15, 0, 17, -1}, {16, 1, 0, -1},
    };
    for (const SlotCase& c : cases) {
        number(c.device_type);
        EXPECT_EQ(switch_ctc_slot2logport(c.slot), c.log_port) << c.device_type << " slot " << c.slot;
        EXPECT_EQ(switch_slot_id_to_log_port_id(static_cast<int32_t>(c.slot)), c.strict_log_port)
            << c.device_type << " slot " << c.slot;
    }
}

struct NamedPorts {
    int device_type;
    int32_t base, master_1, slave_1, uplink_a_1, uplink_b_8;
    uint32_t uplink_slot_a, uplink_slot_b, main_slot_a, main_slot_b;
};

TEST(Numbering, NamedPortsAndSlotsFollowTheBase)
{
    // For types 17 and 18 the main ports start at base + 1 and base + 5 and the uplink cards at
    // base + 9, so base 15 gives 16, 20 and 24. Type 15 puts the uplink cards right after the
    // first main ports, at 22, and the second main ports last, at 38.
    const NamedPorts cases[] = {
        {17, 7, 8, 12, 16, 31, 6, 7, 8, 9},
        {18, 15, 16, 20, 24, 39, 16, 17, 8, 9},
        {15, 17, 18, 38, 22, 37, 18, 19, 9, 10},
        {16, 0, 1, 5, 9, 24, 0, 0, 0, 0},
    };
    for (const NamedPorts& c : cases) {
        number(c.device_type);
        EXPECT_EQ(g_uplink_base, c.base) << c.device_type;
        EXPECT_EQ(SWITCH_LOG_PORT_MASTER_MAIN_1, c.master_1) << c.device_type;
        EXPECT_EQ(SWITCH_LOG_PORT_SLAVE_MAIN_1, c.slave_1) << c.device_type;
        EXPECT_EQ(SWITCH_LOG_PORT_UPLINK_A_1, c.uplink_a_1) << c.device_type;
        EXPECT_EQ(SWITCH_LOG_PORT_UPLINK_B_8, c.uplink_b_8) << c.device_type;
        EXPECT_EQ(SWITCH_UPLINK_SLOTID_A, c.uplink_slot_a) << c.device_type;
        EXPECT_EQ(SWITCH_UPLINK_SLOTID_B, c.uplink_slot_b) << c.device_type;
        EXPECT_EQ(SWITCH_MAIN_SLOT_A, c.main_slot_a) << c.device_type;
        EXPECT_EQ(SWITCH_MAIN_SLOT_B, c.main_slot_b) << c.device_type;
    }
}

struct PortSlotCase {
    int device_type;
    int32_t log_port;
    int32_t slot;
};

TEST(Numbering, LogicalPortsGoBackToTheirSlots)
{
    // An uplink slot owns its own port and a block of eight: on type 17, slot 6 has port 6 and
    // also 16 to 23. Main-card ports belong to no slot here and give -1, as do numbers outside the
    // range.
    const PortSlotCase cases[] = {
        {17, 7, 7},   {17, 8, -1},  {17, 15, -1}, {17, 16, 6},  {17, 23, 6},  {17, 24, 7},  {17, 31, 7},  {18, 7, 7},
        {18, 8, 10},  {18, 15, 17}, {18, 16, -1}, {18, 23, -1}, {18, 24, 16}, {18, 39, 17}, {15, 8, 8},   {15, 9, 11},
        {15, 17, 19}, {15, 21, -1}, {15, 22, 18}, {15, 37, 19}, {15, 38, -1}, {15, 0, -1},  {15, 42, -1},
    };
    for (const PortSlotCase& c : cases) {
        number(c.device_type);
        EXPECT_EQ(switch_log_port_id_to_slot_id(c.log_port), c.slot) << c.device_type << " port " << c.log_port;
    }
}

struct SlotPortCase {
    int device_type;
    int32_t slot, port, log_port;
};

TEST(Numbering, SlotAndPortPairsNameOneLogicalPort)
{
    // The port number is ignored on a plain line-card slot, so type 15 slot 3 port 99 is still 3.
    // On an uplink slot 0 means the slot's own port and 1 to 8 the card's ports: slot 18 port 8 is
    // 22 + 7 = 29. Main slots count from 1 to 4, so 0 and 5 give -1.
    const SlotPortCase cases[] = {
        {15, 3, 99, 3},  {15, 12, 0, 10}, {15, 9, 1, 18},  {15, 9, 0, -1},  {15, 10, 4, 41},
        {15, 18, 0, 16}, {15, 18, 8, 29}, {15, 19, 1, 30}, {15, 19, 9, -1}, {15, 18, 0, 16},
        {18, 15, 2, 13}, {18, 16, 0, 14}, {18, 16, 1, 24}, {18, 17, 8, 39}, {18, 9, 4, 23},
        {18, 8, 5, -1},  {17, 5, 1, 5},   {17, 6, 0, 6},   {17, 7, 8, 31},  {17, 8, 0, -1},
        {17, 8, 5, -1},  {17, 9, 1, 12},  {17, 10, 1, -1}, {17, 19, 1, -1}, {16, 1, 1, -1},
    };
    for (const SlotPortCase& c : cases) {
        number(c.device_type);
        EXPECT_EQ(switch_slot_port_to_log_port_id(c.slot, c.port), c.log_port)
            << c.device_type << " slot " << c.slot << " port " << c.port;
    }
}

TEST(Numbering, PrintListsEveryNameInItsOrder)
{
    number(17);
    const std::string text = console_of([] { EXPECT_EQ(switch_ctc_print(), 0); });
    // 84 characters are the 80 stars, the space, the line end and the first sign of the next line,
    // which shows that nothing stands between them.
    EXPECT_EQ(text.substr(0, 84), std::string(80, '*') + " \r\n=");
    EXPECT_THAT(text, HasSubstr("====SWITCH_LOG_PORT_SLOT_19 : 7 \r\n====SWITCH_LOG_PORT_MASTER_MAIN_1 : 8 \r\n"));
    // The order is fixed by name and not by number, since 12 follows 31.
    EXPECT_THAT(text, HasSubstr("====SWITCH_LOG_PORT_UPLINK_B_8 : 31 \r\n====SWITCH_LOG_PORT_SLAVE_MAIN_1 : 12 \r\n"));
    EXPECT_THAT(text, HasSubstr("====SWITCH_MAIN_SLOT_B : 9 \r\n" + std::string(80, '*') + " \r\n"));
}

struct RevisionCase {
    const char* text;
    uint32_t hardver;
    uint32_t ex_hardver;
};

TEST(BoardRevision, IsReadWholeFromTheHostsText)
{
    // The whole text has to match: one extra letter after R1B gives the fallback 2 instead of 1.
    // The TR2B board is also revision 2, and only the second number, 3, sets it apart.
    const RevisionCase cases[] = {
        {"PLM7.414.526R1B", 1, 0},
        {"PLM7.414.526R2A", 2, 0},
        {"PLM7.414.526TR2B", 2, 3},
        {"PLM7.414.526R1BX", 2, 0},
        {"", 2, 0},
    };
    for (const RevisionCase& c : cases) {
        host::chassis.hardware_version = c.text;
        // Cleared for each row, so that a value left from the row before cannot pass as a fresh
        // result.
        g_olt_hardver = 0;
        g_olt_ex_hardver = 0;
        EXPECT_EQ(switch_get_olt_hardver(), 0);
        EXPECT_EQ(g_olt_hardver, c.hardver) << c.text;
        EXPECT_EQ(g_olt_ex_hardver, c.ex_hardver) << c.text;
    }
}

} // namespace
