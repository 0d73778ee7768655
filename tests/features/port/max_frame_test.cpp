#include "base/debug.h"
#include "chip/gate.h"
#include "chip/mac.h"
#include "features/port/max_frame.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

namespace {

constexpr uint32_t kUnit = 0;
constexpr uint32_t kLogic = SWITCH_PORT_TYPE_LOGIC;
// On type 15, revision R2A: slot port 3 is bound to chip ports 35 to 32, slot port 4 to S40 to S43.
constexpr uint32_t kPortA = 3;
constexpr uint32_t kPortB = 4;

uint32_t frame_of(uint32_t port)
{
    uint32_t length = 0;
    EXPECT_EQ(hw_driver_get_port_max_frame(kUnit, port, &length), 0);
    return length;
}

class FrameSizes : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kPortA, kLogic, SWITCH_WORK_MODE_XAUI, 4), 0);
        ASSERT_EQ(hw_driver_set_port_work_mode(kUnit, kPortB, kLogic, SWITCH_WORK_MODE_XAUI, 4), 0);
    }
};

TEST_F(FrameSizes, PortsOfOneLengthShareAProfile)
{
    EXPECT_EQ(g_max_frame_size[0].enabled, 1);
    EXPECT_EQ(g_max_frame_size[0].max_frame_size, chip::kDefaultFrameSize);
    chip::start_journal();
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, chip::kDefaultFrameSize), 0);
    EXPECT_THAT(chip::journal(), Not(Contains("ctc_set_max_frame_size")));

    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 9600), 0);
    EXPECT_EQ(chip::frame_sizes[1], 9600);
    chip::start_journal();
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortB, 9600), 0);
    EXPECT_THAT(chip::journal(), Not(Contains("ctc_set_max_frame_size")));
    EXPECT_EQ(frame_of(kPortA), 9600U);
    EXPECT_EQ(frame_of(kPortB), 9600U);
    EXPECT_EQ(chip::macs.at(32).frame_profile, 1U);
}

TEST_F(FrameSizes, AnEqualLengthWinsOverAnEarlierFreeProfile)
{
    g_max_frame_size[2] = {.enabled = 1, .max_frame_size = 2000};
    chip::frame_sizes[2] = 2000;
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 2000), 0);
    EXPECT_EQ(g_max_frame_size[1].enabled, 0);
    EXPECT_EQ(chip::macs.at(35).frame_profile, 2U);
}

TEST_F(FrameSizes, EightLengthsFillTheProfilesAndANinthIsRefused)
{
    for (uint32_t length = 2001; length <= 2007; ++length) {
        ASSERT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, length), 0) << length;
    }
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortB, 2008), SWITCH_E_FULL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(frame_of(kPortB), chip::kDefaultFrameSize);
    // Known lengths keep working.
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortB, 2003), 0);
    EXPECT_EQ(frame_of(kPortB), 2003U);
}

TEST_F(FrameSizes, ChipRefusalsAreReportedInTheNameOfTheSetting)
{
    g_switch_debug_flags |= debug_mask(Report::warning);
    chip::fail("ctc_set_max_frame_size");
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 9600), CTC_E_HW_FAIL); }),
                HasSubstr("Error: switch_ctc_set_port_max_frame line,N\r\nError! ctc_set_max_frame_size() rv=-29000 "
                          "idx=1 maxlen=9600\r\n"));
    EXPECT_EQ(g_max_frame_size[1].enabled, 0);

    // A gport that refuses the profile is only warned of; the others still take it.
    chip::fail("ctc_port_set_max_frame", CTC_E_HW_FAIL, 2);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 9600), 0); }),
                HasSubstr("Waring: switch_ctc_set_port_max_frame line,N\r\nError! ctc_port_set_max_frame() rv=-29000 "
                          "gport=0x0022 maxlen=9600\r\n"));
    EXPECT_EQ(chip::macs.at(35).frame_profile, 1U);
    EXPECT_EQ(chip::macs.at(33).frame_profile, 1U);
}

TEST_F(FrameSizes, ALengthBeyondSixteenBitsTakesNoProfile)
{
    const chip::Snapshot before = chip::snapshot();
    for (const uint32_t length : {0x10000U, 0x10000U + 1536}) {
        EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, length), SWITCH_E_PARAM) << length;
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(g_max_frame_size[1].enabled, 0);
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 0xFFFF), 0) << "the longest that a profile holds";
    EXPECT_EQ(chip::frame_sizes[1], 0xFFFF);
    EXPECT_EQ(frame_of(kPortA), 0xFFFFU);
}

TEST_F(FrameSizes, AProfileThatCannotBeWrittenStaysFree)
{
    chip::fail("ctc_set_max_frame_size");
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 9000), CTC_E_HW_FAIL);
    EXPECT_EQ(g_max_frame_size[1].enabled, 0);
    EXPECT_EQ(frame_of(kPortA), chip::kDefaultFrameSize);

    // A gport that refuses its length leaves the others set.
    chip::fail("ctc_port_set_max_frame", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 9000), 0);
    EXPECT_EQ(chip::macs.at(35).frame_profile, 1U);
    EXPECT_EQ(chip::macs.at(34).frame_profile, 0U);
    EXPECT_EQ(chip::macs.at(33).frame_profile, 1U);
}

TEST_F(FrameSizes, PortsOutOfReachAndNullOutputs)
{
    uint32_t length = 7;
    EXPECT_EQ(hw_driver_get_port_max_frame(kUnit, kPortA, nullptr), SWITCH_E_PARAM);
    for (const uint32_t port : {38U, 42U}) { // the other card's, and the first beyond the chassis
        EXPECT_EQ(hw_driver_get_port_max_frame(kUnit, port, &length), 0) << port;
        EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, port, 9000), 0) << port;
    }
    EXPECT_EQ(hw_driver_get_port_max_frame(kUnit, 5, &length), SWITCH_E_NOT_FOUND); // no work mode yet
    EXPECT_EQ(length, 7U);
    EXPECT_EQ(hw_driver_set_port_max_frame(kUnit, 5, 9000), 0);
    EXPECT_EQ(g_max_frame_size[1].enabled, 0);
}

TEST_F(FrameSizes, TheListingShowsEveryProfile)
{
    ASSERT_EQ(hw_driver_set_port_max_frame(kUnit, kPortA, 9600), 0);
    const std::string listing = terminal_of([](cl_terminal* vty) { switch_ctc_max_frame_size_show(vty); });
    EXPECT_THAT(listing,
                HasSubstr("index0 max_frame_size=  1536 enabled=1\r\nindex1 max_frame_size=  9600 enabled=1\r\n"));
    EXPECT_THAT(listing, HasSubstr("index7 max_frame_size=     0 enabled=0\r\n"));
}

TEST(FrameSizeStartup, AnUnreadableDefaultLeavesProfileZeroFree)
{
    chip::fail("ctc_get_max_frame_size");
    boot();
    EXPECT_EQ(g_max_frame_size[0].enabled, 0);
}

} // namespace
