#include "base/lock.h"
#include "chip/linkagg.h"
#include "core/model/card_types.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "features/port/card_slots.h"
#include "features/port/link_poll.h"
#include "support/card.h"
#include "support/volt.h"

#include <oltswitch/card.h>
#include <oltswitch/link.h>
#include <oltswitch/port.h>
#include <oltswitch/trunk.h>
#include <oltswitch/volt.h>

#include <string>
#include <vector>

namespace {

using Gports = std::vector<uint32_t>;

Gports bound_gports(LogPort port)
{
    uint32_t* gports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(port, &gports, &count);
    return {gports, gports + count};
}

std::vector<std::string> s_reports;

int record_link(int unit, int log_port, int link_status)
{
    s_reports.push_back(std::to_string(unit) + " " + std::to_string(log_port) + " " + std::to_string(link_status));
    return 0;
}

// Type 17 on chip 0: uplink slot A is slot 6, whose line-card port is 6; uplink card A's ports are 16 to 23.
class CardsOf17 : public testing::Test {
protected:
    void SetUp() override { boot({.device_type = 17}); }
};

TEST_F(CardsOf17, AnUplinkCardReplacesTheLineCardOfItsSlot)
{
    ASSERT_EQ(bound_gports(6).size(), 8U);
    ASSERT_EQ(hw_driver_set_port_work_mode(0, 6, 0, SWITCH_WORK_MODE_10GKR, 8), 0);
    ASSERT_EQ(switch_volt_tab_port_is_member(0, 6), 1);

    EXPECT_EQ(hw_driver_card_type_set(6, SWITCH_CARD_TYPE_GT3K), 0);
    EXPECT_EQ(g_switch_card_type[6], SWITCH_CARD_TYPE_GT3K);
    EXPECT_THAT(bound_gports(6), IsEmpty());
    EXPECT_EQ(switch_log_port_tab_work_mode_get(6), SWITCH_WORK_MODE_NONE);
    EXPECT_EQ(switch_volt_tab_port_is_member(0, 6), 0);
    const uint32_t chip_ports[] = {44, 45, 46, 47, 0x800C, 0x800D, 0x800E, 0x800F};
    for (int n = 1; n <= 8; ++n) {
        const LogPort port = SWITCH_LOG_PORT_UPLINK_A_1 + n - 1;
        EXPECT_EQ(bound_gports(port), Gports{chip_ports[n - 1]}) << port;
        EXPECT_EQ(switch_log_port_tab_work_mode_get(port), SWITCH_WORK_MODE_XFI) << port;
    }

    // The same type again changes nothing.
    const chip::Snapshot before = chip::snapshot();
    switch_debug_control(debug_mask(Report::volt), true);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_card_type_set(6, SWITCH_CARD_TYPE_GT3K), 0); }),
                HasSubstr("Exit! New card_type is equal to old card_type(2).\r\n"));
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(CardsOf17, AFivePortCardGivesItsFirstPortFourChipPorts)
{
    EXPECT_EQ(hw_driver_card_type_set(7, SWITCH_CARD_TYPE_DW5N), 0);
    EXPECT_EQ(bound_gports(SWITCH_LOG_PORT_UPLINK_B_1), (Gports{36, 37, 38, 39}));
    EXPECT_EQ(bound_gports(SWITCH_LOG_PORT_UPLINK_B_2), Gports{0x8004});
    EXPECT_EQ(bound_gports(SWITCH_LOG_PORT_UPLINK_B_5), Gports{0x8007});
    EXPECT_THAT(bound_gports(SWITCH_LOG_PORT_UPLINK_B_6), IsEmpty());
    EXPECT_EQ(switch_log_port_tab_work_mode_get(SWITCH_LOG_PORT_UPLINK_B_1), SWITCH_WORK_MODE_NONE);

    // Back to a line card: the five ports are unbound and the slot port takes the chip ports again.
    EXPECT_EQ(hw_driver_card_type_set(7, SWITCH_CARD_TYPE_MV2R_V51), 0);
    EXPECT_THAT(bound_gports(SWITCH_LOG_PORT_UPLINK_B_1), IsEmpty());
    EXPECT_EQ(bound_gports(7), (Gports{0x8004, 0x8005, 0x8006, 0x8007, 39, 38, 37, 36}));
}

TEST_F(CardsOf17, RemovingAnUplinkCardTakesItsPortsOutOfEverything)
{
    ASSERT_EQ(hw_driver_card_type_set(6, SWITCH_CARD_TYPE_GT3K), 0);
    const LogPort uplink = SWITCH_LOG_PORT_UPLINK_A_1;
    ASSERT_EQ(hw_driver_create_trunk(0, 4), 0);
    ASSERT_EQ(hw_driver_add_trunk_port(0, 4, static_cast<uint32_t>(uplink)), 0);

    // The uplink lends VLAN 200 to vOLT 3, where a line-card port keeps the FID alive.
    ASSERT_EQ(hw_driver_volt_port_vlan_map_obj_add(3, uplink, 200), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(uplink, 200), 0);
    give_work_mode(1, 2);
    ASSERT_EQ(hw_driver_volt_obj_add(3, 1), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(1, 200), 0);
    ASSERT_EQ(switch_volt_is_port_in_vlan(3, 200, uplink), 1);
    const auto fid = static_cast<uint16_t>(fid_of(3, 200));
    ASSERT_THAT(*flood_of(fid), Contains(bound_gports(uplink).at(0)));

    EXPECT_EQ(hw_driver_card_type_del(6), 0);
    EXPECT_EQ(g_switch_card_type[6], SWITCH_CARD_TYPE_NONE);
    EXPECT_THAT(chip::trunks.at(4), IsEmpty());
    EXPECT_EQ(switch_volt_tab_port_is_member(0, uplink), 0);
    EXPECT_EQ(switch_volt_is_port_in_vlan(3, 200, uplink), 0);
    EXPECT_EQ(flood_of(fid)->size(), 2U); // the line-card port's two gports
    uint32_t share_entry = 99;
    switch_log_port_tab_vlan_map_volt_scl_entry_id_get(uplink, 200, &share_entry);
    EXPECT_EQ(share_entry, 0U);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(uplink, 200, 3), 1); // the loan waits for the next card
    for (LogPort port = uplink; port <= SWITCH_LOG_PORT_UPLINK_A_8; ++port) {
        EXPECT_THAT(bound_gports(port), IsEmpty()) << port;
        EXPECT_EQ(switch_log_port_tab_work_mode_get(port), SWITCH_WORK_MODE_NONE) << port;
    }
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(CardsOf17, RemovingALineCardReportsItsPortDown)
{
    ASSERT_EQ(hw_driver_register_link_handler(0, record_link, 1), 0);
    ASSERT_EQ(hw_driver_set_port_work_mode(0, 3, 0, SWITCH_WORK_MODE_10GKR, 2), 0);
    ASSERT_EQ(switch_ctc_link_handle_manually(0, 3, 1), 0);
    ASSERT_EQ(hw_driver_volt_obj_add(7, 3), 0); // the last vOLT
    s_reports.clear();

    EXPECT_EQ(hw_driver_card_type_del(3), 0);
    EXPECT_THAT(s_reports, ElementsAre("0 3 0"));
    EXPECT_EQ(g_switch_card_type[3], SWITCH_CARD_TYPE_NONE);
    EXPECT_EQ(switch_log_port_tab_work_mode_get(3), SWITCH_WORK_MODE_NONE);
    EXPECT_EQ(switch_volt_tab_port_is_member(0, 3), 0);
    EXPECT_EQ(switch_volt_tab_port_is_member(7, 3), 0);
    EXPECT_EQ(bound_gports(3).size(), 8U); // a line-card slot keeps its chip ports

    // Its next card sets the port up from the start.
    EXPECT_EQ(hw_driver_card_type_set(3, SWITCH_CARD_TYPE_MV2R_V402), 0);
    EXPECT_EQ(hw_driver_set_port_work_mode(0, 3, 0, SWITCH_WORK_MODE_40GKR4, 2), 0);
    EXPECT_EQ(switch_volt_tab_port_is_member(0, 3), 1);
}

TEST_F(CardsOf17, BadSlotsAreRefused)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_card_type_set(20, 1), -4); }), HasSubstr("slot_id(20)>19(19)"));
    EXPECT_EQ(hw_driver_card_type_set(0, 1), -4);
    for (const uint32_t slot : {0U, 8U, 20U}) { // 8 is a main slot
        EXPECT_EQ(hw_driver_card_type_del(slot), -4) << slot;
    }
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(g_switch_card_type[8], SWITCH_CARD_TYPE_MV2R_V402); // the default, kept

    EXPECT_EQ(hw_driver_card_type_set(1, SWITCH_CARD_TYPE_MV2R_V51), 0) << "the first slot";
    EXPECT_EQ(g_switch_card_type[1], SWITCH_CARD_TYPE_MV2R_V51);
}

// Type 18: uplink slots 16 and 17 hold line cards from the start, but their chip ports are bound only when the
// host sets the card.
TEST(CardsOf18, ALineCardInAnUplinkSlotIsBoundWhenTheHostSetsIt)
{
    boot({.device_type = 18});
    const LogPort slot_port = SWITCH_LOG_PORT_SLOT_18;
    ASSERT_EQ(g_switch_card_type[16], SWITCH_CARD_TYPE_MV2R_V402);
    ASSERT_THAT(bound_gports(slot_port), IsEmpty());
    EXPECT_EQ(hw_driver_card_type_set(16, SWITCH_CARD_TYPE_MV2R_V402), 0);
    EXPECT_EQ(bound_gports(slot_port), (Gports{31, 30, 29, 28, 39, 38, 37, 36}));
    EXPECT_EQ(hw_driver_set_port_work_mode(0, slot_port, 0, SWITCH_WORK_MODE_10GKR, 8), 0);

    // Bound now: the same type again is the same card.
    EXPECT_EQ(hw_driver_card_type_set(16, SWITCH_CARD_TYPE_MV2R_V402), 0);
    EXPECT_EQ(bound_gports(slot_port).size(), 8U);
    EXPECT_EQ(switch_log_port_tab_work_mode_get(slot_port), SWITCH_WORK_MODE_10GKR);
}

// Type 15: uplink slot A (18) holds no card from the start.
TEST(CardsOf15, AnEmptyUplinkSlotHasNothingToRemove)
{
    boot();
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_card_type_del(18), 0);
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(hw_driver_card_type_set(19, SWITCH_CARD_TYPE_GT3K), 0);
    EXPECT_EQ(bound_gports(SWITCH_LOG_PORT_UPLINK_B_1), Gports{44});
    EXPECT_EQ(bound_gports(SWITCH_LOG_PORT_UPLINK_B_8), Gports{8});
}

} // namespace
