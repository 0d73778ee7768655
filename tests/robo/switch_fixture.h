// The fixture of the auxiliary switch's tests: the port tables built, and the model of the switch at hand.
#pragma once

#include "spi/device.h"
#include "support/card.h"

#include <oltswitch/robo.h>

/// The bit of physical port `phy` in the switch's port maps.
constexpr uint64_t on_port(int phy)
{
    return uint64_t{1} << (24 + phy);
}

class RoboSwitch : public testing::Test {
protected:
    void SetUp() override { switch_bcm_init(); }
    void TearDown() override { EXPECT_THAT(chip.faults, IsEmpty()); }

    spi::Switch& chip = spi::device().chip;
};
