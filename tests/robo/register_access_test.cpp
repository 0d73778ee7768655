#include "robo/switch_fixture.h"

#include <oltswitch/debug.h>
#include <oltswitch/robo.h>

#include <algorithm>

namespace {

using spi::Frame;
using RegisterAccess = RoboSwitch;

const Frame kStatusRead{{0x60, 0xFE}, 1};

bool fetched_data(const std::vector<Frame>& frames)
{
    return std::ranges::any_of(frames,
                               [](const Frame& frame) { return frame.sent == std::vector<uint8_t>{0x60, 0xF0}; });
}

TEST_F(RegisterAccess, AReadSelectsThePageAsksForTheRegisterAndFetchesItsBytes)
{
    chip.set(0x34, 0x40, 0x1234, 2);
    uint8_t bytes[2] = {};
    EXPECT_EQ(robo_rreg(0, 0x34, 0x40, bytes, 2), 0);
    EXPECT_THAT(bytes, ElementsAre(0x34, 0x12));
    EXPECT_THAT(spi::device().frames, ElementsAre(kStatusRead, Frame{{0x61, 0xFF, 0x34}, 0}, Frame{{0x60, 0x40}, 1},
                                                  kStatusRead, Frame{{0x60, 0xF0}, 2}));
    EXPECT_EQ(spi::device().mode, 1U);
    EXPECT_EQ(spi::device().clock_hz, 2000000U);
    EXPECT_EQ(spi::device().slept_us, 5000U);
}

TEST_F(RegisterAccess, AWriteSendsCommandOffsetAndBytesAndAnEmptyOneOnlyTheFirstTwo)
{
    uint8_t bytes[] = {0x34, 0x12};
    EXPECT_EQ(robo_wreg(0, 0x34, 0x40, bytes, 2), 0);
    EXPECT_EQ(chip.get(0x34, 0x40, 2), 0x1234U);
    EXPECT_EQ(robo_wreg(0, 0x34, 0x42, nullptr, 0), 0);
    EXPECT_THAT(spi::device().frames,
                ElementsAre(kStatusRead, Frame{{0x61, 0xFF, 0x34}, 0}, Frame{{0x61, 0x40, 0x34, 0x12}, 0}, kStatusRead,
                            Frame{{0x61, 0xFF, 0x34}, 0}, Frame{{0x61, 0x42}, 0}));
    EXPECT_EQ(spi::device().opens, 2); // the device is reopened for every access
}

TEST_F(RegisterAccess, TheChipIdTakesThreeBitsOfTheCommand)
{
    uint8_t byte = 0x5A;
    EXPECT_EQ(robo_wreg(9, 0x01, 0x28, &byte, 1), 0);
    EXPECT_THAT(spi::device().frames,
                ElementsAre(Frame{{0x62, 0xFE}, 1}, Frame{{0x63, 0xFF, 0x01}, 0}, Frame{{0x63, 0x28, 0x5A}, 0}));
    EXPECT_THAT(chip.writes, IsEmpty());
}

TEST_F(RegisterAccess, APermanentlyBusySwitchTimesOutAfterFiftyMillisecondsWithoutATransfer)
{
    chip.busy_status_reads = spi::kForever;
    g_switch_debug_flags = 0;
    uint8_t byte = 0xEE;
    EXPECT_EQ(console_of([&] { EXPECT_EQ(robo_rreg(0, 0x02, 0x10, &byte, 1), -1); }), "robo_poll_for_SPIF: timeout");
    EXPECT_EQ(byte, 0xEE);
    EXPECT_EQ(spi::device().slept_us, 10 * 5000U + 5000U); // ten polls, then the page select
    EXPECT_EQ(spi::device().frames.size(), 11U);
    EXPECT_EQ(spi::device().frames.back(), (Frame{{0x61, 0xFF, 0x02}, 0}));
}

TEST_F(RegisterAccess, ABusyInterfaceThatClearsInTimeIsWaitedFor)
{
    chip.busy_status_reads = 9;
    uint8_t byte = 0;
    EXPECT_EQ(robo_wreg(0, 0x01, 0x28, &byte, 1), 0);
    EXPECT_EQ(spi::device().slept_us, 9 * 5000U + 5000U);
}

TEST_F(RegisterAccess, ReadDataThatNeverComesTimesOut)
{
    chip.read_never_ready = true;
    uint8_t byte = 0xEE;
    EXPECT_EQ(console_of([&] { EXPECT_EQ(robo_rreg(0, 0x02, 0x10, &byte, 1), -1); }),
              "Error: robo_poll_for_rack line,N\r\nrobo_poll_for_rack: timeout");
    EXPECT_EQ(byte, 0xEE);
    EXPECT_FALSE(fetched_data(spi::device().frames));
}

TEST_F(RegisterAccess, AFailedStepEndsTheReadBeforeItsDataAndLeavesTheBuffer)
{
    chip.set(0x02, 0x10, 0xA5, 1);
    g_switch_debug_flags = 0;
    testing::internal::CaptureStderr();
    for (const char* call : {"open", "ioctl", "read", "write"}) {
        int failures = 0;
        for (int nth = 1; nth <= 8; ++nth) {
            spi::device().frames.clear();
            spi::fail(call, nth);
            uint8_t byte = 0xEE;
            const int status = robo_rreg(0, 0x02, 0x10, &byte, 1);
            const bool failed_here = !spi::cancel_failures();
            if (status < 0) {
                ++failures;
                EXPECT_TRUE(failed_here) << call << " " << nth;
                EXPECT_EQ(byte, 0xEE) << call << " " << nth;
                const auto& frames = spi::device().frames;
                EXPECT_TRUE(frames.empty() || frames.back() != (Frame{{0x60, 0xF0}, 1})) << call << " " << nth;
            } else {
                EXPECT_EQ(byte, 0xA5) << call << " " << nth;
            }
        }
        EXPECT_GT(failures, 0) << call;
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(RegisterAccess, EveryCallOfAReadThatFailsEndsItExceptAReadyPollThatIsRetried)
{
    chip.set(0x02, 0x10, 0xA5, 1);
    g_switch_debug_flags = 0;
    // The reads of an access: the idle poll, the register request, the ready poll, the data.
    const int expected[] = {-1, -1, 0, -1};
    for (int nth = 1; nth <= 4; ++nth) {
        spi::fail("read", nth);
        uint8_t byte = 0xEE;
        EXPECT_EQ(robo_rreg(0, 0x02, 0x10, &byte, 1), expected[nth - 1]) << nth;
        EXPECT_FALSE(spi::cancel_failures());
    }
}

TEST_F(RegisterAccess, AFailedDeviceSetUpOrPageSelectEndsTheAccessBeforeItsData)
{
    g_switch_debug_flags = 0;
    // The requests of an access: mode, clock, then the write count of each transfer.
    for (int nth = 1; nth <= 2; ++nth) {
        spi::device().frames.clear();
        spi::fail("ioctl", nth);
        uint8_t byte = 0x11;
        EXPECT_EQ(robo_wreg(0, 0x01, 0x28, &byte, 1), -1) << nth;
        EXPECT_THAT(spi::device().frames, IsEmpty()) << nth;
    }
    testing::internal::CaptureStderr();
    spi::fail("write"); // the page select
    uint8_t byte = 0x11;
    EXPECT_EQ(robo_wreg(0, 0x01, 0x28, &byte, 1), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(chip.writes, IsEmpty());
}

} // namespace
