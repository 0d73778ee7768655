/*
 * Exercises the SPI layer under the switch calls against the model behind spi::device(). Each test
 * sets a condition, such as an absent device or a system call that fails, makes the call, and then
 * checks the status, the printed text and the model's descriptor, counters and recorded frames.
 * The counts are absolute, so a test expects a model that starts from zero.
 */
#include "robo/switch_fixture.h"

#include <oltswitch/robo.h>

namespace {

using spi::Frame;

TEST(SpiDevice, AnAbsentDeviceFailsAndIsTriedAgainByTheNextCall)
{
    spi::device().present = false;
    EXPECT_EQ(console_of([] { EXPECT_EQ(qx_bsp_dev_open(), -1); }),
              "Error: qx_bsp_dev_open line,N\r\n\nOpen  /dev/spidev-1 fail.\n");
    EXPECT_EQ(spi::device().descriptor, -1);

    spi::device().present = true;
    EXPECT_EQ(qx_bsp_dev_open(), 0);
    EXPECT_EQ(qx_bsp_dev_open(), 0);
    // The failed attempt is not counted, and the second successful call finds the device open and
    // opens nothing.
    EXPECT_EQ(spi::device().opens, 1);
    EXPECT_EQ(qx_bsp_dev_close(), 0);
    EXPECT_EQ(spi::device().descriptor, -1);
}

TEST(SpiDevice, InitOpensTheDeviceOfTheBusAndKeepsTheCurrentOneForAnUnknownBus)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(qx_bsp_spi_init(0), -1); // only the switch's bus has a device
    EXPECT_EQ(qx_bsp_spi_init(7), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(qx_bsp_spi_init(1), 0);
    // The same call was refused above; after a successful init of bus 1 it falls back on the
    // device in use.
    EXPECT_EQ(qx_bsp_spi_init(7), 0);
    EXPECT_EQ(spi::device().opens, 2);
}

TEST(SpiDevice, WriteThenReadIsOneTransaction)
{
    // A switch that stays busy answers 0x80, which cannot be mistaken for a reply left at its
    // initial 0.
    spi::device().chip.busy_status_reads = spi::kForever;
    uint8_t command[] = {0x60, 0xFE};
    uint8_t status = 0;
    EXPECT_EQ(qx_spi_wr(command, sizeof command, &status, sizeof status), 0);
    EXPECT_EQ(status, 0x80);

    uint8_t untouched = 0xEE;
    EXPECT_EQ(qx_spi_wr(command, sizeof command, &untouched, 0), 0);
    EXPECT_EQ(untouched, 0xEE);
    EXPECT_THAT(spi::device().frames, ElementsAre(Frame{{0x60, 0xFE}, 1}, Frame{{0x60, 0xFE}, 0}));
    EXPECT_EQ(spi::device().write_count, 2U);
}

TEST(SpiDevice, RefusesBuffersThatCannotHoldTheTransfer)
{
    uint8_t bytes[4] = {};
    const struct {
        void* wbuf;
        uint32_t wlen;
        void* rbuf;
        uint32_t rlen;
        int status;
    } cases[] = {
        {nullptr, 2, bytes, 1, -1},        {bytes, 2, nullptr, 1, -1},  {bytes, 0xFFFFFFFF, bytes, 2, -1},
        {bytes, 2, bytes, 0xFFFFFFFF, -1}, {nullptr, 0, nullptr, 0, 0},
    };
    // In the third and fourth rows the lengths add up to 1 in 32 bits (0xFFFFFFFF + 2), so a check
    // on the wrapped sum would accept them.
    for (const auto& c : cases) {
        EXPECT_EQ(qx_spi_wr(c.wbuf, c.wlen, c.rbuf, c.rlen), c.status) << c.wlen << " " << c.rlen;
    }
    EXPECT_EQ(qx_spi_write(nullptr, 3), -1);
    EXPECT_EQ(qx_spi_read(nullptr, 3), -1);
    // Of these calls only the empty transfer reached the device, as an empty frame.
    EXPECT_THAT(spi::device().frames, ElementsAre(Frame{{}, 0}));
}

TEST(SpiDevice, ByteOperationsSendTheirThreeByteFrame)
{
    spi::device().chip.busy_status_reads = spi::kForever;
    uint8_t status = 0;
    EXPECT_EQ(qx_bsp_spi_read_byte(0xFE, &status), 0);
    EXPECT_EQ(status, 0x80);
    // The byte read counts two writes for the frame that qx_spi_wr sends with one.
    EXPECT_EQ(spi::device().write_count, 2U);

    EXPECT_EQ(qx_bsp_spi_write_byte(0x10, 0xAB), 0);
    EXPECT_THAT(spi::device().frames, ElementsAre(Frame{{0x60, 0xFE}, 1}, Frame{{0x60, 0x10, 0xAB}, 0}));
    spi::device().chip.faults.clear(); // a read command on a write: the switch does not take it
}

TEST(SpiDevice, AByteReadWithoutAnOutputTouchesNothing)
{
    testing::internal::CaptureStderr();
    // The null check comes before the device is opened on demand.
    EXPECT_EQ(qx_bsp_spi_read_byte(0x10, nullptr), -4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qx_bsp_spi_read_byte, invalid input, pVal is NULL.\n");
    EXPECT_EQ(spi::device().opens, 0);
}

TEST(SpiDevice, ARefusedRequestClosesTheDeviceAndTheNextCallReopensIt)
{
    spi::fail("ioctl");
    EXPECT_EQ(console_of([] { EXPECT_EQ(qx_bsp_spi_set_speed(2000000), -1); }),
              "Error: qx_bsp_spi_set_speed line,N\r\n"
              "qx_bsp_spi_set_speed:Can not unlocked_ioctl SPI /dev/spidev-1, unlocked_ioctl errno: 5\n");
    EXPECT_EQ(spi::device().descriptor, -1);

    spi::fail("ioctl");
    EXPECT_EQ(qx_bsp_spi_set_mode(3), -1);
    EXPECT_EQ(spi::device().descriptor, -1);

    EXPECT_EQ(qx_bsp_spi_set_mode(3), 0);
    EXPECT_EQ(qx_bsp_spi_set_speed(1000000), 0);
    // The refused set_speed opened the device once, the refused set_mode opened it again, and the
    // set_mode that succeeded made the third open. The last set_speed used that descriptor.
    EXPECT_EQ(spi::device().opens, 3);
    EXPECT_EQ(spi::device().mode, 3U);
    EXPECT_EQ(spi::device().clock_hz, 1000000U);
}

TEST(SpiDevice, AFailedTransferLeavesTheReplyAsItWas)
{
    uint8_t command[] = {0x60, 0xFE};
    uint8_t reply = 0xEE;
    spi::fail("read");
    EXPECT_EQ(console_of([&] { EXPECT_EQ(qx_spi_wr(command, sizeof command, &reply, 1), -1); }),
              "Error: qx_spi_wr line,N\r\n\r\nqx_spi_wr read errno: 5");
    EXPECT_EQ(reply, 0xEE);

    testing::internal::CaptureStderr();
    spi::fail("write");
    EXPECT_EQ(qx_spi_write(command, sizeof command), -1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("qx_spi_write write: QX_BSP_DEV_SPI_WRITE,        len: 0x2\n"));
    // Neither the transfer whose read failed nor the failed write leaves a frame.
    EXPECT_THAT(spi::device().frames, IsEmpty());
}

} // namespace
