#include "chip/gate.h"
#include "features/port/lane_toggle.h"
#include "support/card.h"

#include <ctc/error.h>

namespace {

class LaneToggle : public Card {};

TEST_F(LaneToggle, TheFirstRefusalEndsTheRunAndNamesTheDiagnostic)
{
    const struct {
        const char* call;
        int nth;
        size_t calls; ///< the journal's length when the run ends
        const char* report;
    } cases[] = {
        {"ctc_port_set_mac_en", 1, 1, "[mac_change:N]ctc_port_set_mac_en(gport , 0) ret=-29000 Hardware failure\r\n"},
        {"ctc_chip_set_serdes_mode", 1, 2,
         "[mac_change:N]ctc_chip_set_serdes_mode(0, &serdes_info) ret=-29000 Hardware failure\r\n"},
    };
    for (const auto& c : cases) {
        chip::fail(c.call, CTC_E_HW_FAIL, c.nth);
        chip::start_journal();
        const std::string console = console_of([] { EXPECT_EQ(mac_change(18, 3), CTC_E_HW_FAIL); });
        EXPECT_EQ(chip::journal().size(), c.calls) << c.call << " " << c.nth;
        EXPECT_THAT(console, HasSubstr(std::string("Error: mac_change line,N\r\n") + c.report))
            << c.call << " " << c.nth;
        chip::cancel_failures();
    }
}

} // namespace
