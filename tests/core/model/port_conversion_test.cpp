/*
 * Checks the conversions between logical ports, gports, serdes, MACs and slices. Fixed tables
 * cover the chip ports, while the logical conversions work either from local tables, filled by
 * switch_ctc_port_map_init, or from the host's wiring, chosen by
 * g_switch_ctc_default_port_conversion. The remaining tests cover port roles, the master card's
 * chip and the slots behind multiplex gports.
 */
#include "core/model/port_conversion.h"
#include "support/card.h"

#include <oltswitch/status.h>

namespace {

TEST(ChipPortTables, ExchangeTheMiddleRunsOfEachSlice)
{
    EXPECT_EQ(g_switch_gport_id[35], 35U);
    // Ports 36 to 39 and 40 to 43 change places, so 36 gives 40 and 43 gives 39, while 35 and 47
    // stay put.
    EXPECT_EQ(g_switch_gport_id[36], 40U);
    EXPECT_EQ(g_switch_gport_id[43], 39U);
    EXPECT_EQ(g_switch_gport_id[47], 47U);
    EXPECT_EQ(g_switch_gport_id[48], 0x8000U);
    // Index 84 is port 36 of the second slice (84 - 48), which is exchanged to 40, or 0x28, with
    // bit 15 marking the slice.
    EXPECT_EQ(g_switch_gport_id[84], 0x8028U);
    EXPECT_EQ(g_switch_serdes_id[84], 88U);
    EXPECT_EQ(g_switch_serdes_id[91], 87U);
    EXPECT_EQ(g_switch_mac_id[40], 48U);
    EXPECT_EQ(g_switch_mac_id[87], 39U);
    EXPECT_EQ(g_switch_mac_id[95], 55U);
}

TEST(ChipPortTables, GportsOfEitherChipFindTheirSerdesAndMac)
{
    EXPECT_EQ(switch_gport_id_to_serdes_id(36), 40U);
    EXPECT_EQ(switch_gport_id_to_serdes_id(0x8000 | 36), 88U);
    // The chip field 0x0200 is ignored, so the answer equals that for 0x8000 | 36: 48 + 40 = 88.
    EXPECT_EQ(switch_gport_id_to_serdes_id(0x8200 | 36), 88U);
    // For serdes 255 means no such port, whereas the MAC lookup below says so with -1.
    EXPECT_EQ(switch_gport_id_to_serdes_id(0x10000000), 255U);
    EXPECT_EQ(switch_gport_id_to_serdes_id(48), 255U);
    EXPECT_EQ(switch_gport_id_to_mac_id(0x0228), 48);
    EXPECT_EQ(switch_gport_id_to_mac_id(0x8030), -1);
}

TEST(LportRoles, OnlyTheLowSixteenBitsCount)
{
    EXPECT_EQ(switch_get_lport_type(512), SWITCH_E_PARAM);
    EXPECT_EQ(switch_set_lport_type(512, SWITCH_LPORT_TYPE_SLOT), SWITCH_E_PARAM);
    // The upper half is cut off before the range check: 65536 + 5 becomes 5 and is accepted, while
    // 512 is one past the last role.
    EXPECT_EQ(switch_set_lport_type(65536 + 5, SWITCH_LPORT_TYPE_UPLINK), 0);
    EXPECT_EQ(switch_get_lport_type(5), SWITCH_LPORT_TYPE_UPLINK);
    EXPECT_EQ(g_switch_lport_type[5], SWITCH_LPORT_TYPE_UPLINK);
}

TEST(PortConversion, TableModeAnswersZeroUntilTheLocalTablesAreFilled)
{
    // Before the fill a 0 says nothing about the port. It is not an error status either, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(switch_ctc_gport_to_logic_map(0x3031), 0);
    EXPECT_EQ(switch_ctc_logic_to_serdes_map(1), 0);

    EXPECT_EQ(switch_ctc_port_map_init(), 0);
    EXPECT_EQ(switch_ctc_gport_to_logic_map(50), 30);
    EXPECT_EQ(switch_ctc_logic_to_serdes_map(30), 26);
    EXPECT_EQ(switch_ctc_logic_to_mac_map(34), 19);
    EXPECT_EQ(switch_ctc_logic_to_serdes_map(-1), SWITCH_E_PARAM);
    // 0x3031 names no chip port, so its row is left out.
    EXPECT_EQ(switch_ctc_logic_to_serdes_map(1), 0);
    EXPECT_EQ(switch_ctc_logic_to_serdes_map(200), 0);

    uint32_t unit = 9;
    uint32_t gport = 7;
    EXPECT_EQ(switch_ctc_port_l2p(0, 32, &unit, &gport), 0);
    EXPECT_EQ(unit, 0U);
    EXPECT_EQ(gport, 16U);
    // A failed conversion still writes the output: gport becomes UINT32_MAX and does not keep its
    // earlier 16.
    EXPECT_EQ(switch_ctc_port_l2p(0, -2, &unit, &gport), SWITCH_E_INTERNAL);
    EXPECT_EQ(gport, UINT32_MAX);
}

TEST(PortConversion, HostModeAsksTheHostsWiring)
{
    // The wiring maps logical port to gport. Port 5 sits on the second slice through bit 15, which
    // is why its slice is 1 below.
    host::chassis.wiring = {{5, 0x8000 | 7}, {6, 40}};
    g_switch_ctc_default_port_conversion = 1;
    EXPECT_EQ(switch_ctc_gport_to_logic_map(40), 6);
    EXPECT_EQ(switch_ctc_gport_to_logic_map(41), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_ctc_logic_to_slice_map(5), 1);
    EXPECT_EQ(switch_ctc_logic_to_slice_map(7), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_ctc_logic_to_serdes_map(6), 0); // the chip-port tables are still empty
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_gport_to_logic_map(-3), 0); }),
                testing::MatchesRegex("switch_ctc_gport_to_logic_map,[0-9]+,gport = -3\n"));
}

TEST(PortConversion, TheMasterCardsChipStandsForTheLineCards)
{
    g_switch_gchip_id = 2;
    host::is_master = true;
    EXPECT_EQ(switch_ctc_get_master_ghip_id(), 2);
    host::is_master = false;
    // The main cards use chips 0 and 2. A card that is not master therefore answers with the other
    // number: 0 from chip 2, and 2 from chip 0.
    EXPECT_EQ(switch_ctc_get_master_ghip_id(), 0);
    g_switch_gchip_id = 0;
    EXPECT_EQ(switch_ctc_get_master_ghip_id(), 2);
}

TEST(PortConversion, MultiplexPortsLeadToUplinkSlotsHoldingUplinkCards)
{
    // Both slots hold a card, but only code 2100 counts as an uplink card. Gport 12 thus finds
    // slot 19 and still fails the uplink check.
    host::chassis.card_codes = {{18, 2100}, {19, 2007}};
    host::chassis.uplink_card_codes = {2100};
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_get_slot_by_multiplex_gport(20), 18); }), "\r\n");
    EXPECT_EQ(switch_get_slot_by_multiplex_gport(12), 19);
    EXPECT_EQ(switch_get_slot_by_multiplex_gport(13), 0);
    EXPECT_EQ(switch_check_multiplex_gport_is_uplink_port(20), 0);
    EXPECT_EQ(switch_check_multiplex_gport_is_uplink_port(12), -1);
    EXPECT_EQ(switch_check_multiplex_gport_is_uplink_port(13), -1);
}

} // namespace
