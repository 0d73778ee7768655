#include "core/model/card_types.h"
#include "support/ported_card.h"

#include <ctc/linkagg.h>
#include <oltswitch/port.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/types.h>

namespace {

using TrunkAndCardCommands = PortedCard;

TEST_F(TrunkAndCardCommands, ATrunkListsItsMembersOneALine)
{
    ctc_linkagg_group_t group{.tid = 3};
    ASSERT_EQ(ctc_linkagg_create(&group), 0);
    EXPECT_EQ(command("show trunk 3"), "ports:\r\n");
    ASSERT_EQ(hw_driver_set_port_work_mode(0, 19, SWITCH_PORT_TYPE_LOGIC, SWITCH_WORK_MODE_SGMII, 1), 0);
    // In the chip's member order, which the driver's own adds would keep ascending.
    ASSERT_EQ(ctc_linkagg_add_port(3, gports_of(19)[0]), 0);
    ASSERT_EQ(ctc_linkagg_add_port(3, gports_of(kUplink)[0]), 0);
    EXPECT_EQ(command("show trunk 3"), "ports:\r\n19 \r\n18 \r\n");
}

TEST_F(TrunkAndCardCommands, ASlotWithATypeBeyondTheNamesIsShownAsAnError)
{
    const struct {
        uint32_t type;
        const char* line;
    } cases[] = {
        {0, "12      NONE\r\n"},
        {5, "12      RVTE-UPLINK\r\n"},
        {6, "error card type 6\n\r"},
        {UINT32_MAX, "error card type -1\n\r"},
    };
    for (const auto& c : cases) {
        g_switch_card_type[12] = c.type;
        EXPECT_THAT(command("show card-type"),
                    HasSubstr(std::string("11      4.0.2-MV2R\r\n") + c.line + "13      4.0.2-MV2R\r\n"))
            << c.type;
    }
}

TEST_F(TrunkAndCardCommands, The120gTestRebindsASlotPairAndGivesItsDefaultChipPortsBack)
{
    // On type 15 slot n's port is n for slots 1 to 8 and n - 2 for slots 11 to 17: slot 13 is port 11.
    constexpr uint32_t kFirst = 1;
    constexpr uint32_t kSecond = 11;
    EXPECT_EQ(command("set switch_120g_test slot 1 enable"), "return OK!\r\n");
    EXPECT_EQ(switch_card_type_get(1), 4);
    EXPECT_EQ(switch_card_type_get(13), 4);
    EXPECT_EQ(gports_of(kFirst).size(), 8U);
    EXPECT_THAT(gports_of(kSecond), ElementsAre(0x8008, 0x800A, 0x8009, 0x800B)) << "local ports 264 to 267";

    EXPECT_EQ(command("set switch_120g_test slot 1 disable"), "return OK!\r\n");
    EXPECT_EQ(switch_card_type_get(1), 0);
    EXPECT_EQ(switch_card_type_get(13), 0);
    uint32_t gports[12] = {};
    uint32_t count = 0;
    EXPECT_EQ(hw_driver_get_port_physical_list(0, kFirst, gports, &count), -7) << "no work mode is left";
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
