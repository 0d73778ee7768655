#include "chip/led.h"
#include "features/port/led.h"
#include "support/card.h"

#include <oltswitch/link.h>

#include <algorithm>

namespace {

using Leds = std::vector<uint8_t>;

std::vector<ctc_chip_led_mode_t> modes_of(uint8_t slice, const Leds& macs)
{
    std::vector<ctc_chip_led_mode_t> modes;
    for (const uint8_t mac : macs) {
        modes.push_back(chip::led_modes.value_or({slice, mac}, 0xFF));
    }
    return modes;
}

long calls_of(const std::vector<std::string>& journal, const std::string& name)
{
    return std::ranges::count(journal, name);
}

TEST(Led, TheSevenSlotChassisMapsBothSlices)
{
    chip::start_journal();
    boot({.device_type = 17});
    const std::vector<std::string> journal = chip::journal();
    EXPECT_EQ(calls_of(journal, "ctc_chip_set_mac_led_mode"), 32);
    EXPECT_EQ(calls_of(journal, "ctc_chip_set_mac_led_mapping"), 2);
    EXPECT_EQ(calls_of(journal, "ctc_chip_set_property"), 1);
    EXPECT_TRUE(chip::mac_leds_running);

    const Leds slice0 = {44, 45, 46, 47, 39, 38, 37, 36, 16, 17, 18, 19, 20, 21, 22, 23};
    const Leds slice1 = {12, 13, 14, 15, 4, 5, 6, 7, 24, 25, 26, 27, 0, 1, 2, 3};
    EXPECT_EQ(chip::led_mappings.at(0), slice0);
    EXPECT_EQ(chip::led_mappings.at(1), slice1);
    EXPECT_EQ(modes_of(0, slice0), std::vector<ctc_chip_led_mode_t>(16, 9));
    EXPECT_EQ(modes_of(1, slice1), (std::vector<ctc_chip_led_mode_t>{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 2, 2, 2, 2}));
    for (const auto& [slice, macs] : {std::pair(0, slice0), std::pair(1, slice1)}) {
        for (const uint8_t mac : macs) {
            EXPECT_EQ(chip::led_polarities.value_or({static_cast<uint8_t>(slice), mac}, 0), 1U) << mac;
        }
    }
}

TEST(Led, OtherChassisMapTheSwitchingCardAndTheUplinkCard)
{
    chip::start_journal();
    boot({.device_type = 18});
    const std::vector<std::string> journal = chip::journal();
    EXPECT_EQ(calls_of(journal, "ctc_chip_set_mac_led_mode"), 20);
    EXPECT_EQ(calls_of(journal, "ctc_chip_set_property"), 2); // each set-up starts the controllers
    EXPECT_TRUE(chip::mac_leds_running);
    const Leds own = {0, 1, 2, 3};
    const Leds gt3k = {39, 38, 37, 36, 31, 30, 29, 28, 52, 53, 54, 55, 11, 10, 9, 8};
    EXPECT_EQ(chip::led_mappings.at(1), own);
    EXPECT_EQ(chip::led_mappings.at(0), gt3k);
    EXPECT_EQ(modes_of(1, own), std::vector<ctc_chip_led_mode_t>(4, 2));
    EXPECT_EQ(modes_of(0, gt3k), std::vector<ctc_chip_led_mode_t>(16, 6));

    // The DW5N set-up is offered, though no chassis starts with it.
    EXPECT_EQ(switch_ctc_dw5n_led_init(), 0);
    EXPECT_EQ(chip::led_mappings.at(0), (Leds{36, 31, 30, 29, 28, 52, 11, 10, 9, 8}));
}

class GportLeds : public Card {};

TEST_F(GportLeds, AGportsLedFollowsItsSliceAndMac)
{
    // Local port 260 is chip port 52: MAC 4 of the second slice. Local port 10 is MAC 10 of the first.
    const struct {
        uint32_t gport;
        uint8_t mode;
        uint8_t slice;
        uint16_t mac;
        ctc_chip_led_mode_t shown;
    } cases[] = {
        {0x8004, SWITCH_LED_MODE_LINK, 1, 4, 2},
        {0x8004, SWITCH_LED_MODE_OFF, 1, 4, 9},
        {0x000A, SWITCH_LED_MODE_ON, 0, 10, 8},
        {0x000A, 3, 0, 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(switch_ctc_set_gport_led_mode(c.gport, c.mode), 0);
        EXPECT_EQ(chip::led_modes.value_or({c.slice, c.mac}, 0xFF), c.shown) << c.gport << " " << int{c.mode};
    }
}

TEST_F(GportLeds, TheHostsLedSetterChangesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_led_mode(0, 18, SWITCH_LED_MODE_ON), 0);
    EXPECT_EQ(hw_driver_set_port_led_mode(7, 99, 99), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

} // namespace
