#include "chip/gate.h"
#include "features/port/lane_toggle.h"
#include "support/card.h"

#include <ctc/error.h>

namespace {

class LaneToggle : public Card {};

TEST_F(LaneToggle, TheFirstRefusalEndsTheRun)
{
    chip::fail("ctc_port_set_mac_en");
    chip::start_journal();
    const std::string console = console_of([] { EXPECT_EQ(mac_change(18, 3), CTC_E_HW_FAIL); });
    EXPECT_THAT(chip::journal(), ElementsAre("ctc_port_set_mac_en"));
    EXPECT_THAT(console, HasSubstr("ctc_port_set_mac_en(gport , 0) ret=-29000 Hardware failure\r\n"));
}

} // namespace
