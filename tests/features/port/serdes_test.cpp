#include "chip/gate.h"
#include "chip/serdes.h"
#include "features/port/serdes.h"
#include "features/port/serdes_groups.h"
#include "support/card.h"

#include <oltswitch/port.h>

namespace {

class Lanes : public Card {};

TEST(SerdesStartup, EveryFrontLaneIsResetInChipPortOrderUntilOneRefuses)
{
    // The thirteenth lane is that of chip port index 20.
    chip::fail("ctc_chip_set_serdes_mode", CTC_E_HW_FAIL, 13);
    boot();
    EXPECT_EQ(chip::serdes_modes.size(), 12U);
    EXPECT_TRUE(chip::serdes_modes.contains(19));
    EXPECT_FALSE(chip::serdes_modes.contains(20));
}

TEST_F(Lanes, EveryFrontLaneIsNoneAfterStartup)
{
    EXPECT_EQ(chip::serdes_modes.size(), 88U);
    EXPECT_FALSE(chip::serdes_modes.contains(7));
    for (const auto& [lane, mode] : chip::serdes_modes) {
        EXPECT_EQ(mode, SWITCH_SERDES_MODE_NONE) << int{lane};
    }
}

TEST_F(Lanes, TheEqualiserTakesItsCoefficientsInOrder)
{
    EXPECT_EQ(switch_ctc_serdes_ffe_set(40, 0, 9, 55, 0), 0);
    const chip::Ffe& ffe = chip::serdes_ffes.at(40);
    EXPECT_TRUE(ffe.enabled);
    EXPECT_THAT(ffe.coefficients, ElementsAre(0, 9, 55, 0));
    EXPECT_EQ(switch_ctc_serdes_mode_set(96, SWITCH_SERDES_MODE_XFI), CTC_E_INVALID_PARAM);
}

TEST(SerdesModes, LaneModesReadAsWorkModes)
{
    const std::pair<uint8_t, uint8_t> cases[] = {
        {0, SWITCH_WORK_MODE_NONE},
        {1, SWITCH_WORK_MODE_XFI},
        {2, SWITCH_WORK_MODE_SGMII},
        {3, SWITCH_WORK_MODE_SGMII},
        {5, SWITCH_WORK_MODE_XAUI},
        {6, SWITCH_WORK_MODE_DXAUI},
        {4, 77},
        {7, 77},
        {9, 77},
    };
    for (const auto& [serdes_mode, work_mode] : cases) {
        uint8_t mode = 77;
        EXPECT_EQ(switch_port_ctcmode_to_mode(serdes_mode, &mode), 0);
        EXPECT_EQ(mode, work_mode) << int{serdes_mode};
    }
}

TEST(SerdesGroups, TheDumpShowsTheMarkedClasses)
{
    switch_ctc_serdes_mode_mark();
    const std::string dump = console_of([] { switch_ctc_serdes_mode_mark_dump(); });
    EXPECT_THAT(dump, HasSubstr("group[0] class1 = SGMII\ngroup[0] class2 = XAUI\n"));
    EXPECT_THAT(dump, HasSubstr("group[3] class1 = XLG\n"));
    EXPECT_THAT(dump, HasSubstr("group[6] class1 = XAUI\ngroup[6] class2 = XLG\n"));
    EXPECT_THAT(dump, HasSubstr("port:28  work mode: SERDES\n************************\n"));
}

} // namespace
